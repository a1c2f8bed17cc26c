#pragma once
// The roll screen: one die per die of the pool (hunger dice first), a roll button, one
// button per willpower strategy and the roll's reading in words. The option panel gives
// the pool; after a result up to MAX_DICE_FOR_REROLL normal dice may be picked, by hand
// or by a strategy, and rerolled, and the whole pool is read again. While dice are picked
// the roll button says how many it will reroll and a clear control unpicks them; the dice
// the last reroll threw keep a mark, and the reading counts the rerolls, until the next
// full roll. Left and come back to in the same run, the screen shows again what it showed.
//
// The reading follows the shown tab's difficulty (a change of it reads the dice on the
// table again). Under the option panel one line gives the exact odds of the pool before
// it is rolled; a tap folds it (kept in the preferences). After a result each strategy
// button gives what rerolling its dice would do, and the best reroll of up to three normal
// dice is numbered on its dice and offered on a button that picks them in one tap.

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
#include "app/dice/V5RerollAdvisor.h"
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
    // Preference: 1 while the odds line is folded.
    static inline constexpr const char* ODDS_FOLDED = "ROLL_ODDS_FOLDED";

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
    // The shown tab's difficulty: none, or 1 to 10.
    std::optional<int32_t> difficulty() const;
    bool oddsFolded() const { return _oddsFolded; }
    // Also the odds line's tap; stored in the preferences.
    void SetOddsFolded(bool folded);
    // The best reroll's button: picks its dice (and only them), as taps on them would.
    void SelectBestPick();
    // Taps the die numbered `number` (1 to 3) of the best reroll; nothing without one.
    void ToggleBestPickDie(int number);
    // The best reroll's dice in pool order (empty when none beats standing, or no result).
    const std::vector<Simple2DV5NormalDice*>& bestPick() const { return _bestPick; }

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
    Engine::Handle<Engine::Button> _oddsButton;
    Engine::Handle<Engine::Label> _oddsText;
    Engine::Handle<Engine::Button> _adviceButton;
    Engine::Handle<Engine::Label> _adviceText;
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
    // The tab's difficulty changed: the reading, the odds and the advice follow it.
    void OnDifficultyChanged();
    void ShowOdds();
    // The strategies' figures and the best reroll, for the result on show (none cleared).
    void ShowAdvice();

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
    Engine::ListenerId _oddsListener = 0;
    Engine::ListenerId _adviceListener = 0;
    bool _oddsFolded = false;
    std::vector<Simple2DV5NormalDice*> _bestPick;
    Engine::Localization::Subscription _localeSubscription;
};

// The reading in words of a roll in the current language, by the outcome rules for the
// difficulty (V5OutcomeRules::ReadingParts), then the rerolls it has had.
std::string RollReading(const V5DiceResultData& result, std::optional<int32_t> difficulty = std::nullopt,
                        int32_t rerolls = 0);
// The longest reading there can be, with or without a difficulty, with two-figure
// successes and rerolls.
std::string LongestRollReading();
// The odds line of a pool (pool counts the hunger dice): with a difficulty the chances to
// win, of a critical win, a messy critical and a bestial failure; without one the expected
// successes and the chances of a critical, a messy critical and a hunger die on 1.
std::string OddsLine(int32_t pool, int32_t hunger, std::optional<int32_t> difficulty);
// The longest odds line there can be.
std::string LongestOddsLine();
// The longest text of the best reroll's button.
std::string LongestAdvice();
// What a reroll would do: the chance to win (or the expected successes) and of a messy
// critical.
std::string RerollFigures(const V5RerollOdds& odds, std::optional<int32_t> difficulty);

}  // namespace NoctavisTools
