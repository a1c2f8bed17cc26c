/*
 * Runs the roller from the command line: arguments become an Options value, which leads either to
 * the odds lines or to dice that are rolled, read and printed. Run drives it all and ParseOptions
 * decides first whether anything happens. The pool and its values are parallel lists: values[i]
 * belongs to pool[i] in each function that takes both. A reroll overwrites some values in place,
 * then the whole pool is read and printed a second time.
 */
#include "app/dice/DiceCommandLine.h"

#include "app/dice/DiceExtensions.h"
#include "app/dice/RollData.h"
#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "app/dice/V5OddsCalculator.h"
#include "app/dice/V5OutcomeRules.h"
#include "app/dice/V5ResultAnalyser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace NoctavisTools {

namespace {

// Caps both --pool and --hunger. USAGE spells out the same 0 to 50 by hand, so change the two
// together.
constexpr int32_t MAX_POOL = 50;
constexpr const char* USAGE =
    "Usage: noctavis --roll [--pool N] [--hunger H] [--difficulty D] [--reroll]\n"
    "       noctavis --roll --odds [--pool N] [--hunger H] [--difficulty D]\n"
    "  --pool N        dice in the pool, hunger dice included (0 to 50, default 5)\n"
    "  --hunger H      how many of them are hunger dice (0 to 50, default 1;\n"
    "                  more than the pool makes every die a hunger die)\n"
    "  --difficulty D  successes needed to win (1 to 10): the reading then says win or\n"
    "                  failure, the margin, critical win, messy critical, bestial or\n"
    "                  total failure\n"
    "  --reroll        apply the first willpower reroll offered and read the pool again\n"
    "  --odds          print the exact odds instead of rolling, one per line:\n"
    "                  with a difficulty win, critical, messy, bestial, total failure;\n"
    "                  without one expected successes, critical, messy, hunger 1,\n"
    "                  total failure\n"
    "  --help          show this text\n";

// The defaults for options left out, also quoted in USAGE. An empty difficulty means the pool is
// read without a win or a failure.
struct Options {
    int32_t pool = 5;
    int32_t hunger = 1;
    std::optional<int32_t> difficulty;
    bool reroll = false;
    bool odds = false;
};

// A whole number from min to max, or nothing.
std::optional<int32_t> ParseNumber(std::string_view text, int32_t min, int32_t max) {
    int32_t value = 0;
    // from_chars skips no spaces and takes no plus sign, so " 5" and "+5" are refused. For "5x" it
    // stops at the x, which the end test catches; a number too large for 32 bits comes back as an
    // error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

// Gives the options, or nothing after writing the help (exitCode OK) or why not (USAGE_ERROR).
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                                    int& exitCode) {
    Options options;
    exitCode = DiceCommandLine::OK;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Arguments are handled left to right and the first one that ends parsing decides: "--help
        // --bogus" prints the help, while "--bogus --help" is a usage error.
        if (arg == "--help" || arg == "-h") {
            out << USAGE;
            return std::nullopt;
        }
        // Already used by IsRollCommand to pick this mode, so it is skipped wherever it stands.
        if (arg == "--roll") continue;
        if (arg == "--reroll" || arg == "--odds") {
            (arg == "--reroll" ? options.reroll : options.odds) = true;
            continue;
        }
        if (arg != "--pool" && arg != "--hunger" && arg != "--difficulty") {
            err << "noctavis: unknown option '" << arg << "'\n" << USAGE;
            exitCode = DiceCommandLine::USAGE_ERROR;
            return std::nullopt;
        }
        const bool difficulty = arg == "--difficulty";
        const int32_t min = difficulty ? 1 : 0;
        const int32_t max = difficulty ? V5OutcomeRules::MAX_DIFFICULTY : MAX_POOL;
        // The next argument is taken as the value whatever it looks like: "--pool --odds" is
        // refused because "--odds" is not a number. The bound on i + 1 covers an option that ends
        // the line.
        const auto value = i + 1 < args.size() ? ParseNumber(args[i + 1], min, max) : std::nullopt;
        if (!value) {
            err << "noctavis: " << arg << " needs a whole number from " << min << " to " << max << ", got "
                << (i + 1 < args.size() ? "'" + args[i + 1] + "'" : std::string("nothing")) << "\n";
            exitCode = DiceCommandLine::USAGE_ERROR;
            return std::nullopt;
        }
        // A repeated option overwrites the earlier value, so the last one counts.
        if (difficulty) options.difficulty = *value;
        else (arg == "--pool" ? options.pool : options.hunger) = *value;
        // Steps over the value just used; otherwise the loop would read it as an unknown option.
        ++i;
    }
    // Tested after the loop so that the two flags conflict in either order.
    if (options.odds && options.reroll) {
        err << "noctavis: --odds rolls nothing, so it takes no --reroll\n";
        exitCode = DiceCommandLine::USAGE_ERROR;
        return std::nullopt;
    }
    return options;
}

// The values pass through C varargs, so they must be numbers or C strings matching the format, not
// std::string. Text beyond 159 characters is cut.
std::string Format(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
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

// The outcome by the same rules as the roll screen's reading.
std::string OutcomeLine(const V5Outcome& outcome) {
    std::string line;
    if (!outcome.difficulty) {
        line = Format("Outcome: %d success%s", outcome.successes, outcome.successes == 1 ? "" : "es");
        // Messy is tested first, so an outcome flagged both messy and critical prints only as
        // messy.
        if (outcome.messyCritical) line += ", messy critical";
        else if (outcome.critical) line += ", critical";
        if (outcome.hungerOne) line += ", a 1 on a hunger die: bestial if the roll fails";
        return line + "\n";
    }
    line = Format("Outcome against difficulty %d: ", *outcome.difficulty);
    if (outcome.win) {
        line += Format("win, margin %d", outcome.margin);
        if (outcome.messyCritical) line += ", messy critical";
        else if (outcome.critical) line += ", critical win";
    } else {
        // The margin is negated for display: -2 reads "2 short". A total failure replaces that
        // count, but the bestial note can still follow either wording.
        line += outcome.totalFailure ? "total failure" : Format("failure, %d short", -outcome.margin);
        if (outcome.bestialFailure) line += ", bestial failure";
    }
    return line + "\n";
}

// Finds the die by address, not by value, and counts from 1 to match the numbers Print gives; 0
// means it is not in this pool.
int DiceNumber(const std::vector<IDice*>& pool, const IDice* dice) {
    for (std::size_t i = 0; i < pool.size(); ++i)
        if (pool[i] == dice) return static_cast<int>(i) + 1;
    return 0;
}

// The cast to a reference throws std::bad_cast if the analyser returns another kind of result. The
// data is copied out, because the returned object is released when this function ends.
V5DiceResultData Read(const std::vector<IDice*>& pool, const std::vector<int32_t>& values) {
    const auto reading = V5ResultAnalyser().CheckResult(pool, values);
    return dynamic_cast<const V5DiceResultData&>(*reading);
}

void Print(const std::vector<IDice*>& pool, const std::vector<int32_t>& values, const V5DiceResultData& reading,
           std::optional<int32_t> difficulty, std::ostream& out) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const auto& dice = dynamic_cast<const Simple2DV5Dice&>(*pool[i]);
        const bool hunger = dice.v5DiceType() == Simple2DV5Dice::V5DiceType::Hunger;
        // Values count from 0, so a stored 9 prints as 10. The classification below takes the
        // stored value, without the added 1.
        out << Format("  die %2zu  %-6s  %2d  %s\n", i + 1, hunger ? "hunger" : "normal", values[i] + 1,
                      ClassName(dice.GetDiceV5Results(values[i])));
    }
    out << Format("Successes: %d   messy criticals: %d   bestial failures: %d   criticals: %d\n",
                  reading.nbTotalSucess, reading.nbMessyCrit, reading.nbBestial, reading.nbCrit);
    out << OutcomeLine(V5OutcomeRules::Read(V5RollCounts::Of(reading), difficulty));
    if (reading.v5WillPowerAvalablesStrategies.empty()) out << "No willpower reroll worth offering.\n";
    for (const auto& strategy : reading.v5WillPowerAvalablesStrategies) {
        out << "  " << StrategyName(strategy.v5WillPowerStrategy) << ": dice";
        // Prints the same numbers as the die lines above, so the reader can see which dice would
        // be rolled again.
        for (const auto* dice : strategy.dicesToRool) out << " " << DiceNumber(pool, dice);
        out << "\n";
    }
}

// Five lines either way: a difficulty puts win first and bestial fourth, where expected successes
// and hunger 1 stand without one. Expected successes is an average, so it alone is not printed as
// a percentage.
void PrintOdds(const RollData& request, std::optional<int32_t> difficulty, std::ostream& out) {
    const V5Odds odds = V5OddsCalculator::Exact(request.nbDice(), request.nbHunger(), difficulty);
    const auto line = [&](const char* name, double chance) {
        out << name << ": " << V5OddsCalculator::TwoDecimalPercent(chance) << "\n";
    };
    if (difficulty) line("win", odds.win);
    else out << Format("expected successes: %.2f\n", odds.expectedSuccesses);
    line("critical", odds.critical);
    line("messy", odds.messy);
    if (difficulty) line("bestial", odds.bestial);
    else line("hunger 1", odds.hungerOne);
    line("total failure", odds.totalFailure);
}

}  // namespace

// Matches the exact word at any position and checks nothing else; bad options are left for Run to
// report.
bool DiceCommandLine::IsRollCommand(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--roll") != args.end();
}

int DiceCommandLine::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int exitCode = OK;
    const auto options = ParseOptions(args, out, err, exitCode);
    // Empty options mean either help or a refusal; exitCode tells them apart.
    if (!options) return exitCode;

    const RollData request(options->pool, options->hunger);
    if (options->odds) {
        PrintOdds(request, options->difficulty, out);
        return OK;
    }

    // The pool as the roll screen lays it out: hunger dice first (at most the pool), then normal dice.
    const int32_t hunger = std::min(request.nbHunger(), request.nbDice());
    // Owns the dice until Run returns. The pool and the strategies' lists hold plain pointers to
    // them, so this must outlive both.
    std::vector<std::unique_ptr<Simple2DV5Dice>> owned;
    // With a pool of 5 and a hunger of 1, die 1 is a hunger die and dice 2 to 5 are normal. With a
    // pool of 3 and a hunger of 5, the cap makes all three hunger dice.
    for (int32_t i = 0; i < request.nbDice(); ++i) {
        if (i < hunger) owned.push_back(std::make_unique<Simple2DV5HungerDice>());
        else owned.push_back(std::make_unique<Simple2DV5NormalDice>());
    }
    std::vector<IDice*> pool;
    for (const auto& dice : owned) pool.push_back(dice.get());

    auto values = DiceExtensions::RollDices(pool);
    auto reading = Read(pool, values);
    out << Format("Rolled %d dice, %d of them hunger dice:\n", request.nbDice(), hunger);
    Print(pool, values, reading, options->difficulty, out);

    if (!options->reroll) return OK;
    if (reading.v5WillPowerAvalablesStrategies.empty()) {
        out << "\nNothing to reroll.\n";
        return OK;
    }
    // Copied, since reading is replaced below while the strategy's name is still to be printed.
    const auto strategy = reading.v5WillPowerAvalablesStrategies.front();
    for (const auto* dice : strategy.dicesToRool) {
        const int number = DiceNumber(pool, dice);
        // The number counts from 1, hence the minus 1. This relies on the strategy naming dice of
        // this very pool. Dice it does not name keep their first value.
        values[static_cast<std::size_t>(number - 1)] = DiceExtensions::RollDice(*dice);
    }
    reading = Read(pool, values);
    out << "\nAfter " << StrategyName(strategy.v5WillPowerStrategy) << ":\n";
    // May list further strategies for the new values, but only one reroll is ever applied.
    Print(pool, values, reading, options->difficulty, out);
    return OK;
}

}  // namespace NoctavisTools
