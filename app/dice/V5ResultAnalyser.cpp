#include "app/dice/V5ResultAnalyser.h"

#include "app/dice/Simple2DV5NormalDice.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <array>
#include <string>

namespace NoctavisTools {

namespace {

using Strategy = V5WillPowerStrategy;
constexpr std::size_t MAX_TAKEN = V5ResultAnalyser::MAX_DICE_PER_STRATEGY;

// A list of positions of one class: strategies only ever take its first few
// positions, so those are kept and the rest is counted.
struct PositionList {
    int32_t count = 0;
    std::array<int32_t, MAX_TAKEN> first{};

    void Append(int32_t position) {
        if (static_cast<std::size_t>(count) < MAX_TAKEN) first[static_cast<std::size_t>(count)] = position;
        ++count;
    }
};

struct PoolLists {
    PositionList normalFailure, hungerFailure, bestial, normalSucess, hungerSucess, hungerTen, normalTen;
};

class StrategyBuilder {
public:
    explicit StrategyBuilder(std::span<IDice* const> dice) : _dice(dice) {}

    // Appends positions from the front of the list until the strategy holds the most it may.
    void Take(const PositionList& list) {
        const auto available = std::min(static_cast<std::size_t>(list.count), MAX_TAKEN);
        for (std::size_t i = 0; i < available && _dices.size() < MAX_TAKEN; ++i) {
            // Only normal dice can be rerolled; a die that merely reports the normal type is left out.
            if (auto* normal = dynamic_cast<Simple2DV5NormalDice*>(_dice[static_cast<std::size_t>(list.first[i])]))
                _dices.push_back(normal);
        }
    }

    void Offer(Strategy strategy, std::vector<V5WillPowerStrategyData>& offered) {
        if (!_dices.empty()) offered.emplace_back(strategy, std::move(_dices));
        _dices = {};
    }

private:
    std::span<IDice* const> _dice;
    std::vector<Simple2DV5NormalDice*> _dices;
};

std::unique_ptr<DiceResultData> EmptyReading() {
    return std::make_unique<V5DiceResultData>(std::vector<V5WillPowerStrategyData>{}, 0, 0, 0, 0, 0, 0, 0);
}

}  // namespace

std::unique_ptr<DiceResultData> V5ResultAnalyser::CheckResult(std::span<IDice* const> diceRolled,
                                                              std::span<const int32_t> diceResults) const {
    if (diceResults.size() < diceRolled.size()) {
        Engine::Log::Error("V5ResultAnalyser.CheckResult : " + std::to_string(diceResults.size()) + " values for " +
                           std::to_string(diceRolled.size()) + " dice, nothing read");
        return EmptyReading();
    }

    PoolLists lists;
    for (std::size_t i = 0; i < diceRolled.size(); ++i) {
        const auto* dice = dynamic_cast<const Simple2DV5Dice*>(diceRolled[i]);
        if (!dice) {
            Engine::Log::Error("V5ResultAnalyser.CheckResult : die " + std::to_string(i) +
                               " is missing or not a V5 die, nothing read");
            return EmptyReading();
        }
        const bool normal = dice->v5DiceType() == Simple2DV5Dice::V5DiceType::Normal;
        const auto position = static_cast<int32_t>(i);
        switch (dice->GetDiceV5Results(diceResults[i])) {
            case DiceV5Results::Failure: (normal ? lists.normalFailure : lists.hungerFailure).Append(position); break;
            case DiceV5Results::FailureBestial: lists.bestial.Append(position); break;
            case DiceV5Results::Sucess: (normal ? lists.normalSucess : lists.hungerSucess).Append(position); break;
            case DiceV5Results::SucessMessy: lists.hungerTen.Append(position); break;
            case DiceV5Results::SucessCritical: lists.normalTen.Append(position); break;
            case DiceV5Results::Unknown: break;
        }
    }

    std::vector<V5WillPowerStrategyData> offered;
    StrategyBuilder builder(diceRolled);

    if (lists.normalFailure.count > 0) {
        builder.Take(lists.normalFailure);
        builder.Offer(Strategy::MaximiseSucess, offered);
    }

    // A single candidate is worth rerolling only when a 10 waits for a partner.
    const int32_t candidates = lists.normalFailure.count + lists.normalSucess.count;
    const bool oddTens = (lists.hungerTen.count + lists.normalTen.count) % 2 == 1;
    if (candidates > 1 || (candidates == 1 && oddTens)) {
        builder.Take(lists.normalFailure);
        builder.Take(lists.normalSucess);
        builder.Offer(Strategy::SeekCritical, offered);
    }

    // Rerolling the normal 10s helps only when they turn hunger 10s into messy pairs.
    if (lists.hungerTen.count > 0 && lists.normalTen.count >= 1 &&
        lists.normalTen.count <= MAX_DICE_PER_STRATEGY &&
        MatchMessyAndCrit(lists.hungerTen.count, 0).nbMessyResult <
            MatchMessyAndCrit(lists.hungerTen.count, lists.normalTen.count).nbMessyResult) {
        builder.Take(lists.normalTen);
        builder.Offer(Strategy::AvoidMessy, offered);
    }

    return std::make_unique<V5DiceResultData>(std::move(offered), lists.bestial.count, lists.hungerTen.count,
                                              lists.hungerFailure.count, lists.normalFailure.count,
                                              lists.hungerSucess.count, lists.normalSucess.count,
                                              lists.normalTen.count);
}

V5ResultAnalyser::MessyAndCritMatch V5ResultAnalyser::MatchMessyAndCrit(int32_t avalableMessy, int32_t avalableCrit) {
    if (avalableMessy <= 0) return {0, avalableCrit};
    // Each hunger 10 takes a normal 10 while one remains, then the rest pair among themselves.
    const int32_t mixedPairs = std::min(avalableMessy, std::max(avalableCrit, 0));
    const int32_t hungerPairs = (avalableMessy - mixedPairs) / 2;
    return {mixedPairs + hungerPairs, avalableCrit - mixedPairs};
}

}  // namespace NoctavisTools
