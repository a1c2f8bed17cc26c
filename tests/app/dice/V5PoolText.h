#pragma once
// Pools for the rules' tests: written as faces ("H10 N3", H a hunger die, N a normal one),
// counted by the analyser itself, and judged by the outcome rules as stated, so that the
// counts and odds under test are checked against the reading the roll screen shows.

#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "app/dice/V5DiceResultData.h"
#include "app/dice/V5Die.h"
#include "app/dice/V5OutcomeRules.h"
#include "app/dice/V5ResultAnalyser.h"

#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace NoctavisTools::Testing {

inline std::vector<V5Die> DiceOf(const std::string& faces) {
    std::vector<V5Die> dice;
    std::istringstream in(faces);
    std::string word;
    while (in >> word) dice.push_back({word[0] == 'H', std::stoi(word.substr(1)) - 1});
    return dice;
}

// Real dice of the given kinds, read by V5ResultAnalyser for any values.
class AnalysedPool {
public:
    explicit AnalysedPool(std::span<const V5Die> kinds) {
        for (const V5Die& die : kinds) {
            if (die.hunger) _owned.push_back(std::make_unique<Simple2DV5HungerDice>());
            else _owned.push_back(std::make_unique<Simple2DV5NormalDice>());
            _dice.push_back(_owned.back().get());
        }
    }

    V5RollCounts Counts(std::span<const int32_t> values) const {
        const auto reading = V5ResultAnalyser().CheckResult(_dice, values);
        return V5RollCounts::Of(dynamic_cast<const V5DiceResultData&>(*reading));
    }

    V5RollCounts Counts(std::span<const V5Die> dice) const {
        std::vector<int32_t> values;
        for (const V5Die& die : dice) values.push_back(die.value);
        return Counts(values);
    }

private:
    std::vector<std::unique_ptr<Simple2DV5Dice>> _owned;
    std::vector<IDice*> _dice;
};

// The events the odds give, straight from the rules' words: S >= D wins; a win with a pair
// of tens is critical, with a pair holding a hunger ten messy; a failure with a hunger 1 is
// bestial. Without a difficulty every roll counts as a win.
struct Events {
    bool win, critical, messy, bestial, totalFailure, hungerOne;
};

inline Events EventsOf(const V5RollCounts& counts, std::optional<int32_t> difficulty) {
    const bool win = !difficulty || counts.successes >= *difficulty;
    return {win,
            win && counts.pairsOfTens > 0,
            win && counts.messyPairs > 0,
            !win && counts.hungerOnes > 0,
            counts.successes == 0,
            counts.hungerOnes > 0};
}

// The difficulties the app offers, none first.
inline std::vector<std::optional<int32_t>> Difficulties() {
    std::vector<std::optional<int32_t>> all{std::nullopt};
    for (int32_t d = 1; d <= V5OutcomeRules::MAX_DIFFICULTY; ++d) all.push_back(d);
    return all;
}

}  // namespace NoctavisTools::Testing
