// The exact odds of a pool and the reroll advisor. Goals: a 50-die pool's odds ≤ 1 ms
// and a 20-die pool's ≤ 50 µs, whatever the hunger and the difficulty; the advisor over
// every selection of up to 3 of 20 normal dice ≤ 5 ms. The floor is counting one rolled
// pool of the same size (what reading a roll costs at the least); the peer is what odds
// tools do instead: sampling 10^4 random rolls of the pool, which still leaves about a
// percent of error on each chance.

#include "app/dice/V5Die.h"
#include "app/dice/V5OddsCalculator.h"
#include "app/dice/V5OutcomeRules.h"
#include "app/dice/V5RerollAdvisor.h"

#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

using namespace NoctavisTools;

namespace {

constexpr int SAMPLED_ROLLS = 10000;

// Args: pool, hunger, difficulty (0 for none).
void BM_ExactOdds(benchmark::State& state) {
    const auto pool = static_cast<int32_t>(state.range(0));
    const auto hunger = static_cast<int32_t>(state.range(1));
    const std::optional<int32_t> difficulty =
        state.range(2) > 0 ? std::optional<int32_t>(static_cast<int32_t>(state.range(2))) : std::nullopt;
    for (auto _ : state) benchmark::DoNotOptimize(V5OddsCalculator::Exact(pool, hunger, difficulty));
}

std::vector<V5Die> RandomPool(int32_t size, int32_t hunger, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int32_t> face(0, 9);
    std::vector<V5Die> dice(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < dice.size(); ++i) dice[i] = {static_cast<int32_t>(i) < hunger, face(generator)};
    return dice;
}

// Args: pool, hunger.
void BM_Floor_CountOneRoll(benchmark::State& state) {
    const auto dice = RandomPool(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), 3);
    for (auto _ : state) benchmark::DoNotOptimize(V5RollCounts::Of(dice));
}

// Args: pool, hunger, difficulty.
void BM_Peer_SampledOdds(benchmark::State& state) {
    std::vector<V5Die> dice = RandomPool(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)), 5);
    const auto difficulty = static_cast<int32_t>(state.range(2));
    std::mt19937 generator(11);
    std::uniform_int_distribution<int32_t> face(0, 9);
    for (auto _ : state) {
        int wins = 0;
        for (int roll = 0; roll < SAMPLED_ROLLS; ++roll) {
            for (V5Die& die : dice) die.value = face(generator);
            wins += V5OutcomeRules::Read(V5RollCounts::Of(dice), difficulty).win;
        }
        benchmark::DoNotOptimize(wins);
    }
}

// 20 normal dice as rolled; args: difficulty (0 for none). 1351 selections.
void BM_AdvisorBestPick(benchmark::State& state) {
    const auto dice = RandomPool(20, 0, 17);
    const std::optional<int32_t> difficulty =
        state.range(0) > 0 ? std::optional<int32_t>(static_cast<int32_t>(state.range(0))) : std::nullopt;
    for (auto _ : state) benchmark::DoNotOptimize(V5RerollAdvisor::BestPick(dice, difficulty));
}

}  // namespace

BENCHMARK(BM_ExactOdds)
    ->Args({50, 0, 10})
    ->Args({50, 5, 10})
    ->Args({50, 50, 10})
    ->Args({50, 50, 0})
    ->Args({20, 0, 6})
    ->Args({20, 5, 6})
    ->Args({20, 20, 6})
    ->Args({20, 20, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_CountOneRoll)->Args({50, 5})->Args({20, 5})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Peer_SampledOdds)->Args({50, 5, 10})->Args({20, 5, 6})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdvisorBestPick)->Arg(6)->Arg(0)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nExact odds over their peer, 10^4 sampled rolls (medians, wall / CPU time):\n");
    for (const char* pool : {"50/5/10", "20/5/6"}) {
        const auto run = reporter.Medians(std::string("BM_ExactOdds/") + pool);
        const auto peer = reporter.Medians(std::string("BM_Peer_SampledOdds/") + pool);
        if (run && peer)
            std::printf("  %-8s %.4fx / %.4fx\n", pool, run->first / peer->first, run->second / peer->second);
    }
    benchmark::Shutdown();
    return 0;
}
