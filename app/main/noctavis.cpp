// Command-line roller: rolls a V5 pool with the app's rules and prints its reading.

#include "app/dice/DiceExtensions.h"
#include "app/dice/RollData.h"
#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "app/dice/V5ResultAnalyser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace NoctavisTools;

namespace {

constexpr int32_t MAX_POOL = 50;
constexpr const char* USAGE =
    "Usage: noctavis [--pool N] [--hunger H] [--reroll]\n"
    "  --pool N     dice in the pool, hunger dice included (0 to 50, default 5)\n"
    "  --hunger H   how many of them are hunger dice (0 to 50, default 1;\n"
    "               more than the pool makes every die a hunger die)\n"
    "  --reroll     apply the first willpower reroll offered and read the pool again\n"
    "  --help       show this text\n";

struct Options {
    int32_t pool = 5;
    int32_t hunger = 1;
    bool reroll = false;
};

// A whole number from 0 to max, or -1.
int32_t ParseCount(std::string_view text, int32_t max) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0 || value > max) return -1;
    return value;
}

// Gives the options, or nothing after printing why (or the help) to the right stream.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
    Options options;
    exitCode = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            return std::nullopt;
        }
        if (arg == "--reroll") {
            options.reroll = true;
            continue;
        }
        if (arg != "--pool" && arg != "--hunger") {
            std::fprintf(stderr, "noctavis: unknown option '%s'\n%s", argv[i], USAGE);
            exitCode = 2;
            return std::nullopt;
        }
        const int32_t value = i + 1 < argc ? ParseCount(argv[i + 1], MAX_POOL) : -1;
        if (value < 0) {
            std::fprintf(stderr, "noctavis: %s needs a whole number from 0 to %d, got %s%s%s\n", argv[i], MAX_POOL,
                         i + 1 < argc ? "'" : "nothing", i + 1 < argc ? argv[i + 1] : "", i + 1 < argc ? "'" : "");
            exitCode = 2;
            return std::nullopt;
        }
        (arg == "--pool" ? options.pool : options.hunger) = value;
        ++i;
    }
    return options;
}

const char* ClassName(DiceV5Results result) {
    switch (result) {
        case DiceV5Results::Failure: return "failure";
        case DiceV5Results::FailureBestial: return "bestial failure";
        case DiceV5Results::Sucess: return "success";
        case DiceV5Results::SucessMessy: return "messy 10";
        case DiceV5Results::SucessCritical: return "critical 10";
        case DiceV5Results::Unknown: break;
    }
    return "not rolled";
}

const char* StrategyName(V5WillPowerStrategy strategy) {
    switch (strategy) {
        case V5WillPowerStrategy::MaximiseSucess: return "MaximiseSucess (reroll failures)";
        case V5WillPowerStrategy::SeekCritical: return "SeekCritical (reroll non-10s for a critical pair)";
        case V5WillPowerStrategy::AvoidMessy: return "AvoidMessy (reroll normal 10s)";
    }
    return "unknown strategy";
}

int DiceNumber(const std::vector<IDice*>& pool, const IDice* dice) {
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i] == dice) return static_cast<int>(i) + 1;
    return 0;
}

V5DiceResultData Read(const std::vector<IDice*>& pool, const std::vector<int32_t>& values) {
    const auto reading = V5ResultAnalyser().CheckResult(pool, values);
    return dynamic_cast<const V5DiceResultData&>(*reading);
}

void Print(const std::vector<IDice*>& pool, const std::vector<int32_t>& values, const V5DiceResultData& reading) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const auto& dice = dynamic_cast<const Simple2DV5Dice&>(*pool[i]);
        const bool hunger = dice.v5DiceType() == Simple2DV5Dice::V5DiceType::Hunger;
        std::printf("  die %2zu  %-6s  %2d  %s\n", i + 1, hunger ? "hunger" : "normal", values[i] + 1,
                    ClassName(dice.GetDiceV5Results(values[i])));
    }
    std::printf("Successes: %d   messy criticals: %d   bestial failures: %d   criticals: %d\n",
                reading.nbTotalSucess, reading.nbMessyCrit, reading.nbBestial, reading.nbCrit);
    if (reading.v5WillPowerAvalablesStrategies.empty()) std::printf("No willpower reroll worth offering.\n");
    for (const auto& strategy : reading.v5WillPowerAvalablesStrategies) {
        std::printf("  %s: dice", StrategyName(strategy.v5WillPowerStrategy));
        for (const auto* dice : strategy.dicesToRool) std::printf(" %d", DiceNumber(pool, dice));
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options = ParseOptions(argc, argv, exitCode);
    if (!options) return exitCode;

    // The pool as the roll screen lays it out: hunger dice first (at most the pool), then normal dice.
    const RollData request(options->pool, options->hunger);
    const int32_t hunger = std::min(request.nbHunger(), request.nbDice());
    std::vector<std::unique_ptr<Simple2DV5Dice>> owned;
    for (int32_t i = 0; i < request.nbDice(); ++i) {
        if (i < hunger) owned.push_back(std::make_unique<Simple2DV5HungerDice>());
        else owned.push_back(std::make_unique<Simple2DV5NormalDice>());
    }
    std::vector<IDice*> pool;
    for (const auto& dice : owned) pool.push_back(dice.get());

    auto values = DiceExtensions::RollDices(pool);
    auto reading = Read(pool, values);
    std::printf("Rolled %d dice, %d of them hunger dice:\n", request.nbDice(), hunger);
    Print(pool, values, reading);

    if (!options->reroll) return 0;
    if (reading.v5WillPowerAvalablesStrategies.empty()) {
        std::printf("\nNothing to reroll.\n");
        return 0;
    }
    const auto strategy = reading.v5WillPowerAvalablesStrategies.front();
    for (const auto* dice : strategy.dicesToRool) {
        const int number = DiceNumber(pool, dice);
        values[static_cast<std::size_t>(number - 1)] = DiceExtensions::RollDice(*dice);
    }
    reading = Read(pool, values);
    std::printf("\nAfter %s:\n", StrategyName(strategy.v5WillPowerStrategy));
    Print(pool, values, reading);
    return 0;
}
