/*
 * Drives the roll screen from the pool asked for to the advice on the next reroll.
 * UpdateDiceNumber fits the dice to the pool, RollDice hands some or all of them to the roller,
 * and DiceRolled merges the values, records them and lets ShowResult read the table. Everything
 * rests on one numbering: _sceneDices lists hunger dice first, then normal ones, and
 * _sceneDicesResults, the history, the screen memory and the reroll advice use the same positions.
 * _showingAResult and _inARoll decide what can be clicked and whether advice is given. Changes of
 * language or difficulty only draw the texts again, from the stored result.
 */
#include "app/dice/Simple2DDiceScene.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "app/dice/DiceSeed.h"
#include "app/dice/RollHistoryEntries.h"
#include "app/dice/OptionView.h"
#include "app/dice/RollScreenMemory.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/V5OddsCalculator.h"
#include "app/dice/V5OutcomeRules.h"
#include "app/shell/ApplicationManager.h"
#include "app/texts/Wordings.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

namespace {
// Destroys the dice past `count` (from the end) and gives the others the pool's colours.
template <class Dice>
void KeepAndRecolour(std::vector<Dice*>& dices, int32_t count, const DiceData& diceData,
                     const OverridingSprites& sprites) {
    // Taking dice off the end leaves the positions of the remaining ones alone. The pointer is
    // popped right after its element is destroyed, so the list keeps no dangling entry.
    while (static_cast<int32_t>(dices.size()) > count) {
        Engine::DestroyImmediate(dices.back()->element());
        dices.pop_back();
    }
    for (Dice* dice : dices) dice->UpdateTheme(diceData, sprites);
}

// The reading of an outcome in words, then the rerolls it has had.
std::string ReadingText(const V5Outcome& outcome, int32_t rerolls) {
    const auto& txt = ApplicationManager::txt();
    std::string text;
    for (const V5ReadingPart& part : V5OutcomeRules::ReadingParts(outcome)) {
        if (!text.empty()) text += " · ";
        const Engine::LocalizedText entry{SOUITextLocalizeStringCollection::UI_TEXT_TABLE, std::string(part.key)};
        text += Wording(entry, {std::to_string(part.value)});
    }
    // Exactly one reroll has its own wording; 2 and more share the plural, and 0 adds nothing.
    if (rerolls > 0)
        text += " · " + Wording(rerolls == 1 ? txt.rollReroll() : txt.rollRerolls(), {std::to_string(rerolls)});
    return text;
}

// A number with one decimal, in the current language's way ("4.2", "4,2").
std::string OneDecimal(double value) {
    // Rounding happens once, on whole tenths, so a carry reaches the units: 3.96 gives 39.6,
    // rounds to 40 and is shown as 4 and 0. Splitting first and rounding the decimal alone could
    // give a 10. Negative input counts as 0.
    const long tenths = std::lround(std::max(value, 0.0) * 10.0);
    return Wording(ApplicationManager::txt().decimalNumber(),
                   {std::to_string(tenths / 10), std::to_string(tenths % 10)});
}

// The longest of the texts, by size.
std::string Longest(std::initializer_list<std::string> texts) {
    // size() counts bytes, not drawn width, so this is an estimate of the widest text. On a tie
    // the earlier one stays, and an empty list gives an empty string.
    std::string longest;
    for (const std::string& text : texts)
        if (text.size() > longest.size()) longest = text;
    return longest;
}
}  // namespace

std::string RollReading(const V5DiceResultData& result, std::optional<int32_t> difficulty, int32_t rerolls) {
    return ReadingText(V5OutcomeRules::Read(V5RollCounts::Of(result), difficulty), rerolls);
}

std::string LongestRollReading() {
    // Which wording is longest depends on the language, so sample readings are built through the
    // real rules and then compared. The 9 passed as rerolls selects the plural wording.
    const V5RollCounts wild{88, 1, 1, 1};
    return Longest({ReadingText(V5OutcomeRules::Read(wild, std::nullopt), 9),
                    ReadingText(V5OutcomeRules::Read(wild, OptionView::MAX_DIFFICULTY), 9),
                    ReadingText(V5OutcomeRules::Read({9, 0, 0, 1}, OptionView::MAX_DIFFICULTY), 9)});
}

std::string OddsLine(int32_t pool, int32_t hunger, std::optional<int32_t> difficulty) {
    const auto& txt = ApplicationManager::txt();
    const V5Odds odds = V5OddsCalculator::Exact(pool, hunger, difficulty);
    // Chances go in as fractions and WholePercent makes the text, so every percentage on the line
    // is written the same way.
    const auto percent = [](const Engine::LocalizedText& text, double p) {
        return Wording(text, {V5OddsCalculator::WholePercent(p)});
    };
    // The test is on whether a difficulty is present. Without one there is nothing to win against,
    // so the expected successes and the hunger die on 1 take the places of the win and the bestial
    // failure.
    if (difficulty)
        return percent(txt.oddsWin(), odds.win) + " · " + percent(txt.oddsCritical(), odds.critical) + " · " +
               percent(txt.oddsMessy(), odds.messy) + " · " + percent(txt.oddsBestial(), odds.bestial);
    return Wording(txt.oddsExpected(), {OneDecimal(odds.expectedSuccesses)}) + " · " +
           percent(txt.oddsCritical(), odds.critical) + " · " + percent(txt.oddsMessy(), odds.messy) + " · " +
           percent(txt.oddsHungerOne(), odds.hungerOne);
}

std::string LongestOddsLine() {
    const auto& txt = ApplicationManager::txt();
    // Four characters, as many as 100% and one more than 99%. The two candidates below must keep
    // the same parts as the two branches of OddsLine, or the room kept for the line no longer
    // matches what is shown.
    const std::string wide = ">99%";
    return Longest({Wording(txt.oddsWin(), {wide}) + " · " + Wording(txt.oddsCritical(), {wide}) + " · " +
                        Wording(txt.oddsMessy(), {wide}) + " · " + Wording(txt.oddsBestial(), {wide}),
                    Wording(txt.oddsExpected(), {"88.8"}) + " · " + Wording(txt.oddsCritical(), {wide}) + " · " +
                        Wording(txt.oddsMessy(), {wide}) + " · " + Wording(txt.oddsHungerOne(), {wide})});
}

std::string LongestAdvice() {
    const auto& txt = ApplicationManager::txt();
    // The figures pass through the same formatting as real ones: 88.8 becomes 888 tenths and is
    // written with two digits before the decimal. The difficulty of 1 below merely selects the
    // wording with a chance to win.
    const V5RerollOdds wide{0.995, 88.8, 0.995};
    return Longest({Wording(txt.advisorBestPick(), {RerollFigures(wide, 1)}),
                    Wording(txt.advisorBestPick(), {RerollFigures(wide, std::nullopt)}),
                    Wording(txt.advisorNothingBetter())});
}

// Only the presence of the difficulty matters here, as it picks the wording. Its value must
// already have been used to work out the odds passed in.
std::string RerollFigures(const V5RerollOdds& odds, std::optional<int32_t> difficulty) {
    const auto& txt = ApplicationManager::txt();
    const std::string messy = Wording(txt.oddsMessy(), {V5OddsCalculator::WholePercent(odds.messy)});
    if (difficulty) return Wording(txt.oddsWin(), {V5OddsCalculator::WholePercent(odds.win)}) + " · " + messy;
    return Wording(txt.oddsExpected(), {OneDecimal(odds.expectedSuccesses)}) + " · " + messy;
}

void Simple2DDiceScene::SceneStart() {
    BaseView::SceneStart();
    DiceSeed::ApplyFromEnvironment();
    // The lists hold plain pointers to dice, so a start begins with none of them.
    // UpdateDiceNumber, further down, fills them again.
    _hungerDices.clear();
    _simpleDices.clear();
    _sceneDices.clear();
    _sceneDicesResults.clear();
    _strategyToRectangularView.clear();
    if (Engine::Element* parent = _strategyParent.get(); parent && _v5StrategyButtonPrefab)
        for (auto strategy :
             {V5WillPowerStrategy::MaximiseSucess, V5WillPowerStrategy::SeekCritical, V5WillPowerStrategy::AvoidMessy})
            if (auto* button = _v5StrategyButtonPrefab(*parent).GetComponent<RectangularStrategyView>()) {
                button->ApplyStrategy(strategy, Engine::Guarded(*this, [this](V5WillPowerStrategy s) {
                                          OnV5WillpowerStrategyClick(s);
                                      }));
                _strategyToRectangularView[strategy] = button;
            }
    // No result is on the table yet, so no strategy is offered.
    SetAvalableStrategy({});
    if (Engine::Button* button = _rollDices.get())
        _rollListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { RollDice(); }));
    if (Engine::Button* button = _clearSelection.get())
        _clearListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { UnselectAllSimpleDices(); }));
    // Read before ShowTexts, which draws the odds line either folded or open.
    _oddsFolded = Engine::PlayerPrefs::GetInt(ODDS_FOLDED, 0) != 0;
    if (Engine::Button* button = _oddsButton.get())
        _oddsListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { SetOddsFolded(!_oddsFolded); }));
    if (Engine::Button* button = _adviceButton.get())
        _adviceListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { SelectBestPick(); }));
    _localeSubscription = Engine::LocalizeStringEvent::localization().AddSelectedLocaleChangedListener(
        Engine::Guarded(*this, [this](const Engine::LanguageLocale&) { ShowTexts(); }));
    ShowTexts();
    if (OptionPanel* panel = _optionPanel.get()) {
        // The listeners are in place before the first reading of the pool. Recall comes last
        // because it compares the remembered values with the dice that UpdateDiceNumber has just
        // laid out.
        panel->Initialize(Engine::Guarded(*this, [this](const RollData& data) { UpdateDiceNumber(data); }));
        panel->SetDifficultyListener(Engine::Guarded(*this, [this] { OnDifficultyChanged(); }));
        UpdateDiceNumber(panel->GetRollData());
        Recall();
    } else {
        Engine::Log::Error("The roll screen has no option panel");
    }
}

// Tabs can be saved only from a SliderOptionPanel. With another kind of panel, or without the
// application manager, the memory keeps what it held before.
void Simple2DDiceScene::SceneEnd() {
    ApplicationManager* app = ApplicationManager::Instance();
    const auto* panel = dynamic_cast<const SliderOptionPanel*>(_optionPanel.get());
    if (!app || !panel) return;
    RollScreenMemory& memory = app->rollScreenMemory();
    memory.views = panel->ViewsMemory();
    memory.activeView = panel->activeViewIndex();
    // A roll still revealing its dice is not kept: the table comes back blank.
    const bool result = _showingAResult && !_inARoll;
    // An empty list of values tells Recall that there is no roll to bring back; the tabs are still
    // restored in that case.
    memory.values = result ? _sceneDicesResults : std::vector<int32_t>{};
    memory.rerollCount = result ? _rerollCount : 0;
    memory.rerolled.clear();
    // Positions count the whole pool: with 2 hunger dice the first normal die is stored as 2, not
    // 0. Hunger dice fail the cast and are passed over.
    for (size_t i = 0; i < _sceneDices.size() && result; ++i)
        if (const auto* normal = dynamic_cast<const Simple2DV5NormalDice*>(_sceneDices[i]); normal && normal->rerolled())
            memory.rerolled.push_back(static_cast<int32_t>(i));
}

void Simple2DDiceScene::Recall() {
    ApplicationManager* app = ApplicationManager::Instance();
    auto* panel = dynamic_cast<SliderOptionPanel*>(_optionPanel.get());
    if (!app || !panel) return;
    // A copy, so that whatever restoring the tabs sets off cannot change the values still to be
    // read below.
    const RollScreenMemory memory = app->rollScreenMemory();
    // The tabs come first, because the pool on the table has to be the restored one before the
    // sizes are compared.
    panel->RestoreViews(memory.views, memory.activeView);
    // The dice come back only onto the same table (a sheet edited since may change the pool).
    if (memory.values.empty() || memory.values.size() != _sceneDices.size()) return;
    _sceneDicesResults = memory.values;
    for (size_t i = 0; i < _sceneDices.size(); ++i) _sceneDices[i]->ApplyVisualResult(_sceneDicesResults[i]);
    std::vector<Simple2DV5NormalDice*> rerolled;
    for (int32_t position : memory.rerolled)
        if (auto* normal = position >= 0 && static_cast<size_t>(position) < _sceneDices.size()
                               ? dynamic_cast<Simple2DV5NormalDice*>(_sceneDices[static_cast<size_t>(position)])
                               : nullptr)
            rerolled.push_back(normal);
    // Marks and count are set before ShowResult, whose reading includes the count. Calling
    // ShowResult directly, and not DiceRolled, keeps the recalled roll from being entered in the
    // history a second time.
    MarkRerolled(rerolled);
    _rerollCount = memory.rerollCount;
    ShowResult();
}

void Simple2DDiceScene::UpdateDiceNumber(const RollData& rollData) {
    OptionPanel* panel = _optionPanel.get();
    const DiceData diceData = panel ? panel->diceData() : DiceData::GetDefaultCustom();
    const OverridingSprites sprites = panel ? panel->overridingSprites() : OverridingSprites();
    // The hunger dice are part of the pool, not added to it. A request for 7 dice with 2 hunger
    // gives 2 hunger and 5 normal; 3 dice with 5 hunger gives 3 and 0; 60 dice with 5 hunger is
    // cut to 50 and gives 5 and 45.
    const int32_t pool = std::min(rollData.nbDice(), MAX_DICE_ON_SCREEN);
    ShowPoolCut(rollData.nbDice());
    const int32_t hungerCount = std::clamp(rollData.nbHunger(), 0, pool);
    const int32_t normalCount = std::max(0, pool - hungerCount);
    Engine::Element* parent = _diceParent.get();

    KeepAndRecolour(_hungerDices, hungerCount, diceData, sprites);
    // Only the missing dice are created; those already there were kept and recoloured above.
    while (parent && _simple2DV5HungerDicePrefab && static_cast<int32_t>(_hungerDices.size()) < hungerCount) {
        auto* dice = _simple2DV5HungerDicePrefab(*parent).GetComponent<Simple2DV5HungerDice>();
        // A template without the expected component would leave the list the same size and the
        // loop would not end, so building stops here.
        if (!dice) break;
        dice->UpdateTheme(diceData, sprites);
        // Normal dice from an earlier pool may already stand under the same parent. With 2 hunger
        // dice present the new one goes to index 2, ahead of the normal dice, so the order on
        // screen follows the order of _sceneDices.
        dice->element().SetSiblingIndex(static_cast<int>(_hungerDices.size()));
        _hungerDices.push_back(dice);
    }
    KeepAndRecolour(_simpleDices, normalCount, diceData, sprites);
    while (parent && _simple2DV5NormalDicePrefab && static_cast<int32_t>(_simpleDices.size()) < normalCount) {
        auto* dice = _simple2DV5NormalDicePrefab(*parent).GetComponent<Simple2DV5NormalDice>();
        if (!dice) break;
        _simpleDices.push_back(dice);
        dice->Initialize(diceData, sprites,
                         Engine::Guarded(*this, [this](Simple2DV5NormalDice& d) { OnSimple2DV5NormalDiceClicked(d); }),
                         false);
    }
    // Rebuilt from the dice that really exist, which may be fewer than asked for when a template
    // or the parent is missing.
    _sceneDices.assign(_hungerDices.begin(), _hungerDices.end());
    _sceneDices.insert(_sceneDices.end(), _simpleDices.begin(), _simpleDices.end());
    ResetDices(_sceneDices);
    _rerollCount = 0;
    MarkRerolled({});
    RefreshRollButton();
    // This also empties the strategies and _bestPick, which may still point to dice destroyed
    // above. It has to run before anything uses those pointers again.
    SetShowingAResult(false);
    ShowOdds();
}

void Simple2DDiceScene::RollDice() {
    // The selection is taken first, because SetShowingAResult(false) below unselects every die.
    // Taken later it would be empty, and each reroll would turn into a full roll.
    const std::vector<Simple2DV5NormalDice*> selected = GetSelectedDices();
    SetInARoll(true);
    SetShowingAResult(false);
    Simple2DDiceRoller* roller = _simple2DDiceRoller.get();
    std::vector<Simple2DV5Dice*> rolling;
    if (selected.empty()) {
        ResetDices(_sceneDices);
        _currentlyRollingDice = GetProgressiveIntArray(static_cast<int32_t>(_sceneDices.size()));
        rolling = _sceneDices;
        _rerollCount = 0;
    } else {
        ++_rerollCount;
        rolling.assign(selected.begin(), selected.end());
        // Only the picked dice go blank; the others keep their faces, and their values stay in
        // _sceneDicesResults for DiceRolled to merge with.
        ResetDices(rolling);
        _currentlyRollingDice = GetDicesIndex(rolling);
    }
    // For a full roll the selection is empty, which wipes the marks of the previous reroll.
    MarkRerolled(selected);
    auto done = Engine::Guarded(*this, [this](const std::vector<int32_t>& values) { DiceRolled(values); });
    if (!roller) {
        Engine::Log::Error("The roll screen has no roller");
        // Without a roller no callback will come, so the lock set above is released here.
        SetInARoll(false);
        return;
    }
    std::vector<Simple2DDice*> dices(rolling.begin(), rolling.end());
    // An immediate reveal calls DiceRolled before this call returns. The positions, the reroll
    // count and the marks must therefore all be set by now.
    roller->RollDices(done, dices);
}

void Simple2DDiceScene::DiceRolled(const std::vector<int32_t>& values) {
    // As many values as dice replaces the table outright. That also fits a reroll of a whole pool
    // without hunger dice, since GetSelectedDices returns the dice in pool order, not in the order
    // they were clicked.
    if (values.size() == _sceneDices.size()) {
        _sceneDicesResults = values;
    } else {
        // A partial reroll writes each value back to its die's position. With 5 dice, positions 2
        // and 4 and values 7 and 0, entries 2 and 4 change and the other three stay.
        _sceneDicesResults.resize(_sceneDices.size(), 0);
        const std::vector<int32_t> positions = _currentlyRollingDice.value_or(std::vector<int32_t>{});
        for (size_t i = 0; i < values.size() && i < positions.size(); ++i)
            if (positions[i] >= 0 && static_cast<size_t>(positions[i]) < _sceneDicesResults.size())
                _sceneDicesResults[static_cast<size_t>(positions[i])] = values[i];
    }
    // Runs after the merge, since it reads the new values from the table, and before the reset,
    // since a reroll takes its positions from _currentlyRollingDice.
    RecordInHistory();
    _currentlyRollingDice.reset();
    ShowResult();
}

void Simple2DDiceScene::RecordInHistory() const {
    ApplicationManager* app = ApplicationManager::Instance();
    RollHistory* history = app ? app->rollHistory.get() : nullptr;
    if (!history) return;
    // RollDice sets the count to 0 for a full roll and raises it for a reroll, so the count alone
    // tells the two apart here.
    if (_rerollCount == 0) {
        const OptionPanel* panel = _optionPanel.get();
        const auto* tabs = dynamic_cast<const SliderOptionPanel*>(panel);
        history->Add(NewRollRecord(tabs ? tabs->activeView() : nullptr, static_cast<int32_t>(_hungerDices.size()),
                                   _sceneDicesResults));
        return;
    }
    RollRecord::Reroll reroll;
    for (int32_t position : _currentlyRollingDice.value_or(std::vector<int32_t>{}))
        if (position >= 0 && static_cast<size_t>(position) < _sceneDicesResults.size()) {
            reroll.dice.push_back(position);
            // The history takes faces, one above the values: 0 is stored as 1 and 9 as 10.
            reroll.faces.push_back(_sceneDicesResults[static_cast<size_t>(position)] + 1);  // a value 0 to 9
        }
    history->AddReroll(std::move(reroll));
}

void Simple2DDiceScene::ShowResult() {
    std::vector<IDice*> dices(_sceneDices.begin(), _sceneDices.end());
    auto reading = _v5ResultAnalyser.CheckResult(dices, _sceneDicesResults);
    // This pointer looks into the object held by reading, which ends with the method; that is why
    // the result is copied into _lastResult. A result of another type gives no reading and no
    // strategies.
    auto* v5 = dynamic_cast<V5DiceResultData*>(reading.get());
    // Both flags are set before ShowAdvice at the end, which gives no figures while a roll runs or
    // no result is on show.
    SetInARoll(false);
    SetShowingAResult(true);
    _strategiesAvalables.clear();
    std::vector<V5WillPowerStrategy> offered;
    if (v5) {
        _lastResult = *v5;
        for (const auto& strategy : v5->v5WillPowerAvalablesStrategies) {
            _strategiesAvalables.insert_or_assign(strategy.v5WillPowerStrategy, strategy);
            offered.push_back(strategy.v5WillPowerStrategy);
        }
    }
    ShowReading();
    SetAvalableStrategy(offered);
    // Last, because the figures on the strategy buttons come from _strategiesAvalables, filled
    // just above.
    ShowAdvice();
}

void Simple2DDiceScene::SetInARoll(bool value) {
    _inARoll = value;
    if (OptionPanel* panel = _optionPanel.get()) panel->SetLockState(value);
    RefreshRollButton();
}

void Simple2DDiceScene::RefreshRollButton() {
    if (Engine::Button* button = _rollDices.get()) button->SetInteractable(!_inARoll && !_sceneDices.empty());
}

void Simple2DDiceScene::SetShowingAResult(bool value) {
    _showingAResult = value;
    // Selections are dropped on the way in and on the way out, so a pick does not carry over from
    // one result to the next.
    UnselectAllSimpleDices();
    SetAllSimpleDiceInteractible(value);
    // Only the way out clears the texts here. On the way in, ShowResult fills the strategies first
    // and then draws them itself.
    if (!value) {
        _strategiesAvalables.clear();
        _lastResult.reset();
        ShowReading();
        SetAvalableStrategy({});
        ShowAdvice();
    }
}

int Simple2DDiceScene::CountSelectedDices() const {
    return static_cast<int>(std::count_if(_simpleDices.begin(), _simpleDices.end(),
                                          [](const Simple2DV5NormalDice* d) { return d->selected(); }));
}

// Follows the order of _simpleDices, whatever order the dice were clicked in. DiceRolled relies on
// this when a reroll covers the whole pool.
std::vector<Simple2DV5NormalDice*> Simple2DDiceScene::GetSelectedDices() const {
    std::vector<Simple2DV5NormalDice*> selected;
    selected.reserve(static_cast<size_t>(MAX_DICE_FOR_REROLL));
    for (Simple2DV5NormalDice* dice : _simpleDices)
        if (dice->selected()) selected.push_back(dice);
    return selected;
}

std::vector<int32_t> Simple2DDiceScene::GetDicesIndex(const std::vector<Simple2DV5Dice*>& dices) const {
    std::vector<int32_t> positions;
    positions.reserve(dices.size());
    for (const Simple2DV5Dice* dice : dices) {
        auto found = std::find(_sceneDices.begin(), _sceneDices.end(), dice);
        // A die that isn't found still takes a place in the answer, so entry i keeps belonging to
        // die i; readers skip the -1.
        positions.push_back(found == _sceneDices.end() ? -1 : static_cast<int32_t>(found - _sceneDices.begin()));
    }
    return positions;
}

// Gives the positions for a full roll: 3 becomes 0, 1, 2. Zero or a negative count gives an empty
// list.
std::vector<int32_t> Simple2DDiceScene::GetProgressiveIntArray(int32_t count) {
    std::vector<int32_t> values(static_cast<size_t>(std::max(0, count)));
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int32_t>(i);
    return values;
}

void Simple2DDiceScene::SetAllSimpleDiceInteractible(bool interactible) {
    for (Simple2DV5NormalDice* dice : _simpleDices) dice->SetInteractible(interactible);
}

void Simple2DDiceScene::UnselectAllSimpleDices() {
    for (Simple2DV5NormalDice* dice : _simpleDices)
        if (dice->selected()) dice->SetSelected(false);
    ShowSelection();
}

// Sets the mark on the listed dice and removes it from the rest, so an empty list clears them all.
void Simple2DDiceScene::MarkRerolled(const std::vector<Simple2DV5NormalDice*>& rerolled) {
    for (Simple2DV5NormalDice* dice : _simpleDices)
        dice->SetRerolled(std::find(rerolled.begin(), rerolled.end(), dice) != rerolled.end());
}

void Simple2DDiceScene::ResetAllDices() { ResetDices(_sceneDices); }

void Simple2DDiceScene::ResetDices(const std::vector<Simple2DV5Dice*>& dices) {
    for (Simple2DV5Dice* dice : dices) dice->ResetDice();
}

// A click on a further die at the limit changes nothing. Strategies, the best pick and its
// numbered dice go through here too, so the limit holds for them as well.
void Simple2DDiceScene::OnSimple2DV5NormalDiceClicked(Simple2DV5NormalDice& dice) {
    if (dice.selected()) dice.SetSelected(false);
    else if (CountSelectedDices() < MAX_DICE_FOR_REROLL) dice.SetSelected(true);
    ShowSelection();
}

// Strategies missing from the list are hidden, so an empty list hides every button.
void Simple2DDiceScene::SetAvalableStrategy(const std::vector<V5WillPowerStrategy>& strategies) {
    for (auto& [strategy, button] : _strategyToRectangularView)
        if (RectangularStrategyView* view = button.get())
            view->SetVisibility(std::find(strategies.begin(), strategies.end(), strategy) != strategies.end());
}

void Simple2DDiceScene::OnV5WillpowerStrategyClick(V5WillPowerStrategy strategy) {
    auto found = _strategiesAvalables.find(strategy);
    if (found == _strategiesAvalables.end()) {
        Engine::Log::Error("Strategy " + ToString(strategy) + " is not offered for the result on show");
        return;
    }
    ApplyStrategyData(found->second);
}

void Simple2DDiceScene::ApplyStrategyData(const V5WillPowerStrategyData& data) {
    // The loop below toggles dice, so it must start with none selected, or a die already picked by
    // hand would be unpicked. The data lives in _strategiesAvalables, which must not be cleared
    // while the loop runs.
    UnselectAllSimpleDices();
    for (Simple2DV5NormalDice* dice : data.dicesToRool)
        if (dice) OnSimple2DV5NormalDiceClicked(*dice);
}

RectangularStrategyView* Simple2DDiceScene::strategyButton(V5WillPowerStrategy strategy) const {
    auto found = _strategyToRectangularView.find(strategy);
    return found == _strategyToRectangularView.end() ? nullptr : found->second.get();
}

void Simple2DDiceScene::OnDestroy() {
    if (Engine::Button* button = _rollDices.get()) button->onClick.RemoveListener(_rollListener);
    if (Engine::Button* button = _clearSelection.get()) button->onClick.RemoveListener(_clearListener);
    if (Engine::Button* button = _oddsButton.get()) button->onClick.RemoveListener(_oddsListener);
    if (Engine::Button* button = _adviceButton.get()) button->onClick.RemoveListener(_adviceListener);
    _localeSubscription = {};
}

void Simple2DDiceScene::ShowReading() {
    // Works from the stored result, so a new difficulty or language rereads the same dice without
    // a roll.
    if (Engine::Label* label = _resultText.get())
        label->SetText(_lastResult ? RollReading(*_lastResult, difficulty(), _rerollCount) : std::string());
}

void Simple2DDiceScene::ShowSelection() {
    const int selected = CountSelectedDices();
    const auto& txt = ApplicationManager::txt();
    if (Engine::Label* caption = _rollCaption.get())
        caption->SetText(selected == 0 ? Wording(txt.roll())
                                       : Wording(selected == 1 ? txt.rerollDie() : txt.rerollDice(),
                                                 {std::to_string(selected)}));
    if (Engine::Button* clear = _clearSelection.get()) clear->element().SetActive(selected > 0);
}

void Simple2DDiceScene::ShowTexts() {
    ShowReading();
    ShowSelection();
    ShowOdds();
    ShowAdvice();
    // The longest texts differ between languages, so the layout is told again on each change of
    // language.
    if (RollViewLayout* layout = _layout.get()) {
        layout->SetLongestReading(LongestRollReading());
        layout->SetLongestOdds(LongestOddsLine());
        layout->SetLongestAdvice(LongestAdvice());
    }
}

std::optional<int32_t> Simple2DDiceScene::difficulty() const {
    const OptionPanel* panel = _optionPanel.get();
    return panel ? panel->difficulty() : std::nullopt;
}

void Simple2DDiceScene::OnDifficultyChanged() {
    ShowReading();
    ShowOdds();
    ShowAdvice();
}

void Simple2DDiceScene::SetOddsFolded(bool folded) {
    _oddsFolded = folded;
    Engine::PlayerPrefs::SetInt(ODDS_FOLDED, folded ? 1 : 0);
    ShowOdds();
}

void Simple2DDiceScene::ShowOdds() {
    Engine::Label* label = _oddsText.get();
    if (!label) return;
    if (_oddsFolded) {
        label->SetText("▸ " + Wording(ApplicationManager::txt().oddsFolded()));
        return;
    }
    // Counted from the dice on the table, not from the request: for a pool cut from 60 to 50 the
    // odds are those of the 50 dice that will be thrown.
    const auto pool = static_cast<int32_t>(_sceneDices.size());
    label->SetText("▾ " + OddsLine(pool, static_cast<int32_t>(_hungerDices.size()), difficulty()));
}

void Simple2DDiceScene::ShowAdvice() {
    // Values and dice are paired by position, so the advice needs lists of equal length as well as
    // a finished result.
    const bool result = _showingAResult && !_inARoll && _sceneDicesResults.size() == _sceneDices.size();
    const std::vector<V5Die> dice = result ? V5Die::Of(_sceneDices, _sceneDicesResults) : std::vector<V5Die>{};
    const std::optional<int32_t> against = difficulty();
    for (auto& [strategy, button] : _strategyToRectangularView) {
        RectangularStrategyView* view = button.get();
        if (!view) continue;
        auto offered = _strategiesAvalables.find(strategy);
        // Buttons that are not offered lose their figures, so none keeps numbers from an earlier
        // result.
        if (!result || offered == _strategiesAvalables.end()) {
            view->SetFigures({});
            continue;
        }
        const std::vector<Simple2DV5Dice*> rerolled(offered->second.dicesToRool.begin(),
                                                    offered->second.dicesToRool.end());
        const std::vector<int32_t> positions = GetDicesIndex(rerolled);
        view->SetFigures(RerollFigures(V5RerollAdvisor::OddsAfterReroll(dice, positions, against), against));
    }
    _bestPick.clear();
    std::string advice;
    if (result && !_simpleDices.empty()) {
        // Looked for even when no strategy is offered. Without normal dice there is nothing that
        // could be rerolled, and the search is skipped.
        const V5RerollPick pick = V5RerollAdvisor::BestPick(dice, against);
        for (int32_t position : pick.positions)
            if (position >= 0 && static_cast<size_t>(position) < _sceneDices.size())
                if (auto* normal = dynamic_cast<Simple2DV5NormalDice*>(_sceneDices[static_cast<size_t>(position)]))
                    _bestPick.push_back(normal);
        const auto& txt = ApplicationManager::txt();
        const std::string figures = RerollFigures(pick.odds, against);
        advice = _bestPick.empty() ? Wording(txt.advisorNothingBetter()) : Wording(txt.advisorBestPick(), {figures});
    }
    for (Simple2DV5NormalDice* die : _simpleDices) {
        const auto found = std::find(_bestPick.begin(), _bestPick.end(), die);
        // The number is the place in _bestPick plus one: if the pick holds positions 3 and 5,
        // those dice show 1 and 2. The other dice get 0, which removes a number left from before.
        die->SetAdvice(found == _bestPick.end() ? 0 : static_cast<int>(found - _bestPick.begin()) + 1);
    }
    if (Engine::Label* label = _adviceText.get()) label->SetText(advice);
    if (Engine::Button* button = _adviceButton.get()) {
        // When no reroll is better the button stays visible to say so, but can't be pressed.
        button->element().SetActive(result && !_simpleDices.empty());
        button->SetInteractable(!_bestPick.empty());
    }
}

void Simple2DDiceScene::SelectBestPick() {
    if (!_showingAResult || _inARoll || _bestPick.empty()) return;
    // Clicks toggle, so old picks are removed first; otherwise a best die already selected would
    // be dropped and others would use up the limit.
    UnselectAllSimpleDices();
    for (Simple2DV5NormalDice* die : _bestPick) OnSimple2DV5NormalDiceClicked(*die);
}

void Simple2DDiceScene::ToggleBestPickDie(int number) {
    // Numbers start at 1 as on the dice, so number 1 reads entry 0. A number past the end of the
    // pick is ignored.
    if (!_showingAResult || _inARoll || number < 1 || static_cast<size_t>(number) > _bestPick.size()) return;
    OnSimple2DV5NormalDiceClicked(*_bestPick[static_cast<size_t>(number - 1)]);
}

void Simple2DDiceScene::ShowPoolCut(int32_t requested) {
    Engine::Label* label = _poolLabel.get();
    if (!label) return;
    // Exactly 50 dice is not a cut. A request for 60 shows 50 / 60, and the label is hidden again
    // once a request fits.
    const bool cut = requested > MAX_DICE_ON_SCREEN;
    if (cut) Engine::Log::Warning("A pool of " + std::to_string(requested) + " dice is cut to " +
                                  std::to_string(MAX_DICE_ON_SCREEN));
    label->element().SetActive(cut);
    if (cut)
        label->SetText("<color=#ff0000>" + std::to_string(MAX_DICE_ON_SCREEN) + " / " + std::to_string(requested) +
                       "</color>");
}

}  // namespace NoctavisTools
