/*
 * Turns a character's sheet and the choices in its stat fields into a dice pool, a hunger count
 * and the titles that show them. A change in a field reaches UpdateValues, which recomputes
 * _diceNumber, moves the pool slider to match and calls NotifyChange. Dragging the pool slider
 * runs the other way: the drag becomes a new modifier, then the same path follows. Writes to the
 * pool slider are silent, so the two directions do not feed each other. Initialize comes first, as
 * it attaches the listeners; InitializeCharacterOptionView then supplies the sheet.
 */
#include "app/dice/CharacterOptionView.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <typeinfo>

#include "app/dice/SliderOptionView.h"
#include "app/shell/ApplicationManager.h"
#include "app/texts/Wordings.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/services/Log.h"
#include "engine/ui/Slider.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"

namespace NoctavisTools {

namespace {
// A decimal integer and nothing else; none otherwise.
std::optional<int32_t> ParseInteger(const std::optional<std::string_view>& text) {
    if (!text) return std::nullopt;
    int32_t value = 0;
    const char* end = text->data() + text->size();
    // from_chars takes a leading minus but no plus or space, and reports a number too large for 32
    // bits as an error. The check on ptr refuses a tail: "-3" gives -3, "3d" stops at the d and
    // gives none, as does an empty text.
    const auto [ptr, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A key the roll does not hold gives the empty string, which is the value of the "none" entry in
// the fields, so OnFavoriteChoosen clears that field instead of leaving its former choice.
std::string EntryOf(const FavStatRollData& roll, std::string_view key) {
    return std::string(roll.stats.Get(key).value_or(""));
}
}  // namespace

void CharacterOptionView::Initialize(IRollDataProvider::RollDataCallback callback) {
    OptionView::Initialize(std::move(callback));
    std::optional<bool> useSlider;
    ApplicationManager* app = ApplicationManager::Instance();
    if (app && app->gameDataManager) useSlider = app->gameDataManager->GetUsePlayerDiceSlider();
    if (!useSlider)
        Engine::Log::Warning(
            "This should never happen, 'GetUsePlayerDiceSlider' should have a value by the spawing of this instance !");
    _showDiceSlider = useSlider.value_or(false);
    Engine::Log::Info(std::string("InitializeNormalSlider : ") + (_showDiceSlider ? "True" : "False"));
    if (auto* slider = _normalSlider.get()) {
        _normalListener = slider->AddListener(Engine::Guarded(*this, [this](float v) { OnNormalChanged(v); }));
        slider->element().SetActive(_showDiceSlider);
    }
    if (auto* difficulty = _difficultySlider.get(); difficulty && _showDiceSlider)
        if (const auto* hunger = _hungerSlider.get()) {
            // The dice slider takes the place beside the hunger slider: the difficulty goes under it.
            Engine::Element& moved = difficulty->element();
            const Engine::Element& above = hunger->element();
            moved.SetAnchors(above.anchorMin(), above.anchorMax());
            // Positions grow downward here: a hunger slider at 20 with a height of 40 puts the
            // difficulty at 20 + 40 + 10 = 70. The anchors are copied first so that both offsets
            // are measured from the same place.
            moved.SetAnchoredPosition(above.anchoredPosition() + Engine::Vector2{0.f, above.sizeDelta().y + 10.f});
            moved.SetSizeDelta(above.sizeDelta());
        }
    if (auto* slider = _hungerSlider.get()) {
        _hungerNumber = RoundSliderValue(slider->sliderValue());
        _hungerListener = slider->AddListener(Engine::Guarded(*this, [this](float v) { SetCountFromSlider(_hungerNumber, v); }));
    }
    if (ResetAndFavoriteRollButton* button = _resetAndFavorite.get())
        button->Initialize(Engine::Guarded(*this, [this](bool favorite) { OnResetFavButton(favorite); }));
    if (CharacterStatSelection* selection = _characterStatSelection.get())
        selection->Initialize(Engine::Guarded(*this, [this](const StatChoice& choice) { UpdateValues(choice); }));
    _localeSubscription = Engine::LocalizeStringEvent::localization().AddSelectedLocaleChangedListener(
        Engine::Guarded(*this, [this](const Engine::LanguageLocale&) {
            // The rated names in the lists are plain text in the former language, so they are
            // built again. A choice still on offer survives the refill, and ShowTitles redraws
            // without reporting a change.
            if (CharacterStatSelection* selection = _characterStatSelection.get(); selection && _character)
                selection->SetDropdownValues(_character.get());
            ShowTitles();
        }));
    ShowTitles();
}

void CharacterOptionView::InitializeCharacterOptionView(std::shared_ptr<CharacterData> character) {
    // Stored before anything else, as the reset below can call back into UpdateValues, which rates
    // the choices on _character.
    _character = std::move(character);
    CharacterStatSelection* selection = _characterStatSelection.get();
    if (selection) selection->SetDropdownValues(_character.get());
    if (_character) {
        _diceData = std::make_unique<DiceData>(_character->characterDiceColor.Clone());
        _overridingSprites = _diceData->isUsingClanDice()
                                 ? OverridingSprites::ForClan(_character->kClan.value_or(std::string()))
                                 : OverridingSprites();
    }
    GenerateFavoriteDropDownValues();
    // Filling the lists keeps a choice the new list still offers, so without this reset a strength
    // picked for the former character would carry over to the next.
    if (selection) selection->ResetAllDropdown();
    TakeSheetHunger();
    UpdateValues();
}

void CharacterOptionView::ShowSheetHunger() {
    TakeSheetHunger();
    NotifyChange();
}

void CharacterOptionView::TakeSheetHunger() {
    auto* slider = _hungerSlider.get();
    Engine::Slider* track = slider ? slider->_slider.get() : nullptr;
    if (!_character || !track) return;
    // A hunger beyond the track is held at its end: on a track from 0 to 5, a sheet value of 7
    // shows and counts as 5.
    const float hunger = std::clamp(static_cast<float>(_character->hunger), track->minValue(), track->maxValue());
    track->SetValueWithoutNotify(hunger);
    // The silent write skips the listener that would set the count, so it is set here. The title
    // is redrawn later, by NotifyChange.
    _hungerNumber = RoundSliderValue(hunger);
}

void CharacterOptionView::SetLockState(bool locked) {
    OptionView::SetLockState(locked);
    if (CharacterStatSelection* selection = _characterStatSelection.get()) selection->SetLockState(locked);
    if (auto* slider = _hungerSlider.get()) slider->SetSliderInteractible(!locked);
    if (auto* slider = _normalSlider.get()) slider->SetSliderInteractible(!locked);
    if (ResetAndFavoriteRollButton* button = _resetAndFavorite.get()) button->SetInteractibleState(!locked);
}

void CharacterOptionView::ResetAllDropdown() {
    if (CharacterStatSelection* selection = _characterStatSelection.get()) selection->ResetAllDropdown();
}

void CharacterOptionView::UpdateValues() {
    if (CharacterStatSelection* selection = _characterStatSelection.get()) UpdateValues(selection->GetDropdownValues());
}

void CharacterOptionView::UpdateValues(const StatChoice& choice) {
    if (ResetAndFavoriteRollButton* button = _resetAndFavorite.get()) {
        const CharacterStatSelection* selection = _characterStatSelection.get();
        // With all fields at their defaults there is nothing to reset, so the button is put in its
        // favourite state; once a field holds a choice it leaves that state.
        button->SetFavoriteState(selection && selection->IsDefaultValues());
    }
    _diceNumber = DiceValueFrom(choice);
    // A write that notified would enter OnNormalChanged and come back here through its own
    // UpdateValues.
    if (_showDiceSlider) SetNormalSliderWithoutNotify(_diceNumber);
    NotifyChange();
}

int32_t CharacterOptionView::DiceValueFrom(const StatChoice& choice) const {
    // Ratings come from files the user may have edited: a sum of large ones must not wrap.
    int64_t total = 0;
    if (_character) {
        const ChoiceRatings ratings = CharacterStatSelection::RatingsOf(*_character, choice);
        // The cast on the first rating makes the whole sum 64-bit: two ratings of 2,000,000,000
        // add to 4,000,000,000 here and come out of the clamp as 2,147,483,647. Without a
        // character the total stays 0 and the modifier alone is the pool.
        total = static_cast<int64_t>(ratings.attribute) + ratings.skill + ratings.discipline + ratings.background;
    }
    if (choice.situational) total += *choice.situational;
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void CharacterOptionView::NotifyChange() {
    OptionView::NotifyChange();
    ShowTitles();
}

OptionViewMemory CharacterOptionView::Memory() const {
    const CharacterStatSelection* selection = _characterStatSelection.get();
    return {_character, _diceNumber, _hungerNumber, selection ? selection->GetDropdownValues() : StatChoice{},
            difficulty()};
}

// The memory's character and pool size are not read: the sheet must already be in place, and the
// closing UpdateValues works the pool out again from the restored choices and the current ratings.
void CharacterOptionView::Restore(const OptionViewMemory& memory) {
    if (CharacterStatSelection* selection = _characterStatSelection.get()) {
        selection->SetAttribute(memory.choice.attribute);
        selection->SetSkill(memory.choice.skill);
        selection->SetDiscipline(memory.choice.discipline);
        selection->SetBackground(memory.choice.background);
        selection->SetSituational(memory.choice.situational.value_or(0));
    }
    if (auto* slider = _hungerSlider.get()) slider->SetSliderValue(static_cast<float>(memory.hunger));
    SetDifficulty(memory.difficulty);
    UpdateValues();
}

void CharacterOptionView::ShowTitles() {
    if (auto* slider = _hungerSlider.get())
        slider->SetTitle(CountTitle(ApplicationManager::txt().hungerDice(), _hungerNumber));
    ShowPoolSum();
    SetDiceNumberTitle();
}

void CharacterOptionView::ShowPoolSum() {
    Engine::Label* label = _poolSum.get();
    const CharacterStatSelection* selection = _characterStatSelection.get();
    if (!label || !selection) return;
    // Strength 3, Brawl 3 and a modifier of -1 join as "Strength 3 + Brawl 3 - 1" beside a total
    // of 5. A field without a choice adds no term, while a chosen rating of 0 does.
    const StatChoice choice = selection->GetDropdownValues();
    const ChoiceRatings ratings = _character ? CharacterStatSelection::RatingsOf(*_character, choice) : ChoiceRatings{};
    const auto& txt = ApplicationManager::txt();
    std::string terms;
    auto add = [&](const std::string& name, int32_t rating) {
        if (!terms.empty()) terms += " + ";
        terms += Wording(txt.poolTerm(), {name, std::to_string(rating)});
    };
    if (!choice.attribute.empty()) add(Wording(txt.GetAttribute(choice.attribute)), ratings.attribute);
    if (!choice.skill.empty()) add(Wording(txt.GetSkill(choice.skill)), ratings.skill);
    if (!choice.discipline.empty()) add(Wording(txt.GetDiscipline(choice.discipline)), ratings.discipline);
    if (!choice.background.empty()) add(choice.background, ratings.background);
    // The modifier closes the sum with its own sign: "+ 2", "- 3".
    const int64_t situational = choice.situational.value_or(0);
    // With no rating chosen the modifier stands alone and keeps its own sign, as in "-2".
    if (terms.empty()) terms = std::to_string(situational);
    else terms += (situational < 0 ? " - " : " + ") + std::to_string(situational < 0 ? -situational : situational);
    // Advantage names are typed by the player: shown as typed.
    label->SetPlainText(Wording(txt.poolSum(), {std::to_string(DiceValueFrom(choice)), terms}));
}

void CharacterOptionView::OnFavoriteChoosen(const std::string& displayName) {
    auto found = _mergedFavRollDatas.find(displayName);
    CharacterStatSelection* selection = _characterStatSelection.get();
    if (found == _mergedFavRollDatas.end() || !found->second || !selection) return;
    const FavRollData& roll = *found->second;
    if (const auto* fixed = dynamic_cast<const FavFixedRollData*>(&roll)) {
        // A fixed roll carries a dice count and no stats: the count goes into the modifier, and
        // ratings already chosen in the other fields stay and add to it.
        selection->SetSituational(fixed->nbDices);
    } else if (const auto* stat = dynamic_cast<const FavStatRollData*>(&roll)) {
        selection->SetAttribute(EntryOf(*stat, "ATTRIBUTES"));
        selection->SetSkill(EntryOf(*stat, "SKILLS"));
        selection->SetDiscipline(EntryOf(*stat, "DISCIPLINES"));
        selection->SetBackground(EntryOf(*stat, "ADVANTAGES"));
        const std::optional<int32_t> modifier = ParseInteger(stat->stats.Get("SITUATIONAL"));
        if (!modifier) Engine::Log::Warning("Favourite roll '" + displayName + "' has no whole modifier, 0 taken");
        selection->SetSituational(modifier.value_or(0));
    } else {
        Engine::Log::Error(std::string("Case : '") + typeid(roll).name() + "' not handeled in OnFavoriteChoosen");
        return;
    }
    // The setters are silent, so this one call reports the favourite as a whole instead of field
    // by field.
    UpdateValues();
}

DiceData CharacterOptionView::diceData() const {
    if (!_diceData) {
        Engine::Log::Warning("_diceData is null, this should not happend !");
        return ApplicationDiceData();
    }
    return *_diceData;
}

void CharacterOptionView::OnDestroy() {
    OptionView::OnDestroy();
    _localeSubscription = {};
    if (auto* slider = _normalSlider.get()) slider->RemoveListener(_normalListener);
    if (auto* slider = _hungerSlider.get()) slider->RemoveListener(_hungerListener);
}

void CharacterOptionView::GenerateFavoriteDropDownValues() {
    _mergedFavRollDatas.clear();
    _favRollDatasDropdownValues.clear();
    auto add = [this](const std::string& symbol, const FavRollDictionary& rolls) {
        for (const auto& [name, roll] : rolls) {
            // The prefix keeps a character's roll and a shared one of the same name apart: "[C]
            // Hunt" and "[G] Hunt" are two keys in the map.
            const std::string displayName = symbol + name.str();
            _favRollDatasDropdownValues.emplace_back(displayName, displayName);
            // The shared rolls arrive in a temporary that ends with the call to add, so the map
            // must own clones. A missing roll stays listed with a null entry, which
            // OnFavoriteChoosen ignores.
            _mergedFavRollDatas[displayName] = roll ? roll->Clone() : nullptr;
        }
    };
    if (_character) add(CHARACTER_FAV_ROLL_SYMBOL, _character->favRollDatas);
    ApplicationManager* app = ApplicationManager::Instance();
    if (app && app->gameDataManager) add(APPLICATION_FAV_ROLL_SYMBOL, app->gameDataManager->GetFavRollDatasClone());
}

void CharacterOptionView::OnResetFavButton(bool isFavoriteRoll) {
    if (!isFavoriteRoll) {
        ResetAllDropdown();
        return;
    }
    using VyrUI::Popup::VyrButtonData;
    using VyrUI::Popup::Localized::LocalizedVyrButtonData;
    using Skin = VyrUI::Popup::VyrPopupBase::Skin;
    auto* popups = VyrUI::Popup::Localized::LocalizedVyrPopupManager::Instance();
    if (!popups) {
        Engine::Log::Warning("No popup manager to choose among the favourite rolls");
        return;
    }
    const auto& txt = ApplicationManager::txt();
    if (_favRollDatasDropdownValues.empty()) {
        popups->ShowInfoPopup(Skin::Warning, txt.noFavoriteRoll(), txt.noFavoriteRollDescription(),
                              {std::make_shared<LocalizedVyrButtonData>(VyrButtonData::ButtonType::Confirm, txt.okay(),
                                                                        nullptr, true, true)});
        return;
    }
    std::vector<VyrUI::Popup::VyrPopupOption> options;
    for (const auto& [text, value] : _favRollDatasDropdownValues) options.emplace_back(text, VyrUI::VyrObject(value));
    // Each option's value is its display name, the key that OnFavoriteChoosen looks up. A value
    // that is not a string is ignored.
    auto choose = Engine::Guarded(*this, [this](const VyrUI::VyrObject& chosen) {
        if (const std::string* name = chosen.As<std::string>()) OnFavoriteChoosen(*name);
    });
    popups->ShowDropdownPopup(
        Skin::Default, txt.favoriteRoll(), txt.select(), options, VyrUI::VyrObject(),
        {std::make_shared<LocalizedVyrButtonData>(VyrButtonData::ButtonType::Confirm, txt.select(), choose, true, false),
         std::make_shared<LocalizedVyrButtonData>(VyrButtonData::ButtonType::Cancel, txt.cancel(), nullptr, false,
                                                  true)});
}

void CharacterOptionView::OnNormalChanged(float value) {
    const int32_t a = RoundSliderValue(value);
    const CharacterStatSelection* selection = _characterStatSelection.get();
    if (!selection) return;
    StatChoice ratings = selection->GetDropdownValues();
    // With the modifier set to 0, b is the sum of the ratings alone, and c is the modifier that
    // lifts it to the slider's pool: ratings of 5 and a slider at 7 give 2, a slider at 3 gives
    // -2.
    ratings.situational = 0;
    const int64_t b = DiceValueFrom(ratings);
    int64_t c = static_cast<int64_t>(a) - b;
    if (c < CharacterStatSelection::situationalMin) {
        c = CharacterStatSelection::situationalMin;
        // The drag went past what the modifier can cover, so the handle is put back on the nearest
        // pool that can be reached.
        SetNormalSliderWithoutNotify(b + c);
    } else if (c > CharacterStatSelection::situationalMax) {
        c = CharacterStatSelection::situationalMax;
        SetNormalSliderWithoutNotify(b + c);
    }
    // SetSituational turns a number its list does not offer into 0, so c has to be within the
    // limits by now.
    _characterStatSelection->SetSituational(static_cast<int32_t>(c));
    UpdateValues();
}

void CharacterOptionView::SetNormalSliderWithoutNotify(int64_t value) {
    if (auto* slider = _normalSlider.get())
        if (Engine::Slider* track = slider->_slider.get()) track->SetValueWithoutNotify(static_cast<float>(value));
}

void CharacterOptionView::SetDiceNumberTitle() {
    Engine::Label* title = _diceNumberTitle.get();
    if (!_showDiceSlider || !title) return;
    const auto* slider = _normalSlider.get();
    // Ratings and modifier can add up to a pool the track has no place for, such as 12 on a track
    // that ends at 10; the sum is then shown in red.
    const bool outOfRange = slider && (slider->sliderMin() > static_cast<float>(_diceNumber) ||
                                       slider->sliderMax() < static_cast<float>(_diceNumber));
    const CharacterStatSelection* selection = _characterStatSelection.get();
    const std::optional<int32_t> s = selection ? selection->situationalValue() : std::nullopt;
    // The base is the pool without the modifier: 4 dice with a modifier of -2 are written "(6 -
    // 2)".
    const int64_t base = static_cast<int64_t>(_diceNumber) - s.value_or(0);
    const char* sign = s.value_or(0) >= 0 ? "+" : "-";
    const int64_t amount = std::abs(static_cast<int64_t>(s.value_or(0)));
    std::string text = Wording(ApplicationManager::txt().diceNumber());
    if (outOfRange) text += "<color=#ff0000>";
    text += " (" + std::to_string(base) + " " + sign + " " + std::to_string(amount) + ")";
    if (outOfRange) text += "</color>";
    // SetText and not SetPlainText as in ShowPoolSum: this text carries colour tags, and no name
    // typed by the player goes into it.
    title->SetText(text);
}

}  // namespace NoctavisTools
