// Reading a 20-die pool (5 hunger + 15 normal dice) with V5ResultAnalyser::CheckResult.

#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "app/dice/V5ResultAnalyser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

using namespace NoctavisTools;

namespace {

constexpr int HUNGER = 5;
constexpr int NORMAL = 15;
constexpr int POOLS = 4096;

// Each iteration reads one prepared throw of all 20 dice, moving through the 4,096 throws so that
// no single combination decides the result.
void BM_CheckResult20Dice(benchmark::State& state) {
    std::vector<std::unique_ptr<Simple2DV5Dice>> owned;
    std::vector<IDice*> dice;
    for (int i = 0; i < HUNGER + NORMAL; ++i) {
        if (i < HUNGER) owned.push_back(std::make_unique<Simple2DV5HungerDice>());
        else owned.push_back(std::make_unique<Simple2DV5NormalDice>());
        // `owned` keeps the dice alive while `dice` borrows their addresses. These stay valid as
        // `owned` grows, because each die has its own heap allocation.
        dice.push_back(owned.back().get());
    }
    // Prepared beforehand so that only the reading is timed.
    std::mt19937 generator(7);
    // Both bounds are included, so a value is one of ten, 0 to 9.
    std::uniform_int_distribution<int32_t> value(0, 9);
    std::vector<std::vector<int32_t>> pools(POOLS, std::vector<int32_t>(dice.size()));
    for (auto& pool : pools)
        for (auto& v : pool) v = value(generator);

    const V5ResultAnalyser analyser;
    std::size_t next = 0;
    for (auto _ : state) {
        auto reading = analyser.CheckResult(dice, pools[next]);
        benchmark::DoNotOptimize(reading);
        // Wraps to the first throw after index 4095.
        next = (next + 1) % POOLS;
    }
    // One item is a whole pool, not a single die.
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_CheckResult20Dice);

BENCHMARK_MAIN();
