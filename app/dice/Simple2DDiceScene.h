#pragma once
// The roll screen: one die per die of the pool (hunger dice first), a roll button, one
// button per willpower strategy and the roll's reading in words. The option panel gives
// the pool; after a result up to MAX_DICE_FOR_REROLL normal dice may be picked, by hand
// or by a strategy, and rerolled, and the whole pool is read again. While dice are picked
// the roll button says how many it will reroll and a clear control unpicks them; the dice
// the last reroll threw keep a mark, and the reading counts the rerolls, until the next
// full roll. Left and come back to in the same run, the screen shows again what it showed.

#include <map>
#include <optional>
#include <vector>

#include "app/dice/OptionPanel.h"
#include "app/dice/RectangularStrategyView.h"
#include "app/dice/RollViewLayout.h"
#include "app/dice/Simple2DDiceRoller.h"
#include "app/dice/Simple2DV5HungerDice.h"
#include "app/dice/Simple2DV5NormalDice.h"
#include "app/dice/V5DiceResultData.h"
#include "app/dice/V5ResultAnalyser.h"
#include "app/shell/BaseView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace NoctavisTools {

class Simple2DDiceScene : public BaseView {
public:
    static inline int32_t MAX_DICE_FOR_REROLL = 3;
    // The most dice one roll shows; a larger request is cut (and the pool label says so).
    static constexpr int32_t MAX_DICE_ON_SCREEN = 50;

    NoctavisView noctavisView() const override { return NoctavisView::V5Roll2D; }
    void SceneStart() override;
    // Leaves what the screen shows to the run's memory.
    void SceneEnd() override;

    void UpdateDiceNumber(const RollData& rollData);
    // The roll button: a full roll with no selection, else a reroll of the selection.
    void RollDice();
    void DiceRolled(const std::vector<int32_t>& values);
    void SetInARoll(bool value);
    void SetShowingAResult(bool value);

    int CountSelectedDices() const;
    std::vector<Simple2DV5NormalDice*> GetSelectedDices() const;
    // Positions in the pool by identity; -1 for a die that is not on the screen.
    std::vector<int32_t> GetDicesIndex(const std::vector<Simple2DV5Dice*>& dices) const;
    static std::vector<int32_t> GetProgressiveIntArray(int32_t count);
    void SetAllSimpleDiceInteractible(bool interactible);
    // Also the clear control's action.
    void UnselectAllSimpleDices();
    void ResetAllDices();
    void ResetDices(const std::vector<Simple2DV5Dice*>& dices);
    // Unselects a selected die; selects another while fewer than MAX_DICE_FOR_REROLL are.
    void OnSimple2DV5NormalDiceClicked(Simple2DV5NormalDice& dice);
    void SetAvalableStrategy(const std::vector<V5WillPowerStrategy>& strategies);
    void OnV5WillpowerStrategyClick(V5WillPowerStrategy strategy);
    void ApplyStrategyData(const V5WillPowerStrategyData& data);

    // What tests and the shell read.
    const std::vector<Simple2DV5Dice*>& sceneDices() const { return _sceneDices; }
    const std::vector<int32_t>& sceneDicesResults() const { return _sceneDicesResults; }
    const std::optional<V5DiceResultData>& lastResult() const { return _lastResult; }
    bool inARoll() const { return _inARoll; }
    bool showingAResult() const { return _showingAResult; }
    // Rerolls since the last full roll.
    int32_t rerollCount() const { return _rerollCount; }
    RectangularStrategyView* strategyButton(V5WillPowerStrategy strategy) const;

    // Editor fields.
    Engine::Handle<Simple2DDiceRoller> _simple2DDiceRoller;
    Engine::Handle<OptionPanel> _optionPanel;
    Engine::Handle<Engine::Element> _diceParent;
    Engine::Handle<Engine::Element> _strategyParent;
    Engine::Handle<Engine::Button> _rollDices;
    Engine::Handle<Engine::Label> _rollCaption;
    Engine::Handle<Engine::Button> _clearSelection;
    Engine::Handle<Engine::Label> _resultText;  // the reading in words
    Engine::Handle<Engine::Label> _poolLabel;   // shown when a request is cut
    Engine::Handle<RollViewLayout> _layout;     // told the longest reading, to keep room for it
    Engine::Template _simple2DV5NormalDicePrefab;
    Engine::Template _simple2DV5HungerDicePrefab;
    Engine::Template _v5StrategyButtonPrefab;

protected:
    void OnDestroy() override;

private:
    void ShowReading();
    // The roll button's caption for the dice picked, and the clear control while any is.
    void ShowSelection();
    void MarkRerolled(const std::vector<Simple2DV5NormalDice*>& rerolled);
    // Reads the values on the table and shows the result: reading, strategies, clickable dice.
    void ShowResult();
    // Gives the screen back what the run's memory holds of it.
    void Recall();
    // The roll button is usable while no roll runs and the pool holds dice.
    void RefreshRollButton();
    // The reading and the room the layout keeps for the longest one, in the current language.
    void ShowTexts();
    void ShowPoolCut(int32_t requested);
    // A full roll goes into the history as a new roll, a reroll under the roll it rerolls.
    void RecordInHistory() const;

    std::vector<Simple2DV5HungerDice*> _hungerDices;
    std::vector<Simple2DV5NormalDice*> _simpleDices;
    std::vector<Simple2DV5Dice*> _sceneDices;
    std::vector<int32_t> _sceneDicesResults;
    std::map<V5WillPowerStrategy, Engine::Handle<RectangularStrategyView>> _strategyToRectangularView;
    V5ResultAnalyser _v5ResultAnalyser;
    std::map<V5WillPowerStrategy, V5WillPowerStrategyData> _strategiesAvalables;
    std::optional<std::vector<int32_t>> _currentlyRollingDice;
    bool _inARoll = false;
    bool _showingAResult = false;
    int32_t _rerollCount = 0;
    std::optional<V5DiceResultData> _lastResult;
    Engine::ListenerId _rollListener = 0;
    Engine::ListenerId _clearListener = 0;
    Engine::Localization::Subscription _localeSubscription;
};

// The reading in words of a roll in the current language: the successes, then a messy
// critical, a critical and a bestial failure when the roll holds them, then the rerolls it
// has had.
std::string RollReading(const V5DiceResultData& result, int32_t rerolls = 0);
// The longest reading there can be: two-figure successes, a messy critical, a bestial
// failure and rerolls.
std::string LongestRollReading();

}  // namespace NoctavisTools
