/*
 * Builds the character form, checks what was entered and writes it to the data store, for a new
 * character or a stored one. Inititlize takes a deep clone of the stored record, fills the
 * sections from it and keeps handles to the widgets; from then on the widgets hold the edits.
 * OnCharacterValidate reads them back: ValidData must pass before GetCharacterData runs. The key
 * lists from KeysOf drive both ends, since the sliders are made and read by key through
 * _characToSlider. Some sections feed others: advantage names become choices of the favourite
 * rolls, and the clan goes to the dice form.
 */
#include "app/characters/CreateCharacterScene.h"


#include <algorithm>
#include <cmath>
#include <utility>

#include "app/characters/CharacSlider.h"
#include "app/characters/CustomiseDiceForm.h"
#include "app/characters/DeletableCaracInline.h"
#include "app/characters/FormContainer.h"
#include "app/characters/LocalizedDamageableValueView.h"
#include "app/characters/ManageFavRollView.h"
#include "app/characters/SelectColor.h"
#include "app/characters/SheetExportFlow.h"
#include "app/data/KeyTypes.h"
#include "app/shell/ApplicationManager.h"
#include "app/shell/BaseSceneSelection.h"
#include "app/shell/FormPopups.h"
#include "app/themes/ApplicationThemeData.h"
#include "app/themes/ThemeLocalizedValidateVyrInputField.h"
#include "engine/core/Element.h"
#include "engine/services/Log.h"
#include "engine/services/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/ScrollRect.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"
#include "vyrui/UIElements/ColumnFlowLayoutGroup.h"
#include "vyrui/UIElements/LocalizedTitleRule.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"
#include "vyrui/UIElements/SimpleButtonView.h"

namespace NoctavisTools {

namespace {

using VyrUI::VyrObject;
using VyrUI::Popup::VyrButtonData;
using VyrUI::Popup::VyrPopupBase;
using VyrUI::Popup::Localized::LocalizedVyrPopupManager;
using Dropdown = VyrUI::UIElements::LocalizedVyrDropDownPopup;

// The three lists whose keys the clan field offers, in this order.
constexpr const char* CLAN_TYPES[] = {KeyTypes::HUMAN_TYPE, KeyTypes::CLANLESS_TYPE, KeyTypes::CLANS};
// Shared by building and reading, so a type added here gets its sliders and is saved; ValidData
// has its own list of types and needs it too.
constexpr const char* ATTRIBUTE_TYPES[] = {KeyTypes::ATTRIBUTES_PHYSICAL, KeyTypes::ATTRIBUTES_SOCIAL,
                                           KeyTypes::ATTRIBUTES_MENTAL};
// An array of one, because ReadRatings takes a span of types.
constexpr const char* DISCIPLINE_TYPES[] = {KeyTypes::DISCIPLINES};
// How many columns each section may take on a wide screen.
constexpr int IDENTITY_COLUMNS = 3;
constexpr int RATING_COLUMNS = 3;
constexpr int TRACK_COLUMNS = 2;

// Without an application manager the list is empty, so loops over it do nothing.
std::vector<std::string> KeysOf(const char* keyType) {
    const ApplicationManager* app = ApplicationManager::Instance();
    return app ? app->GetKeysOfType(keyType) : std::vector<std::string>{};
}

GameDataManager* Store() {
    ApplicationManager* app = ApplicationManager::Instance();
    GameDataManager* store = app ? app->gameDataManager.get() : nullptr;
    if (!store) Engine::Log::Error("No data store to write the character to");
    return store;
}

// Decodes UTF-8 and tells whether every character passes; invalid bytes fail.
template <class Test>
bool EveryCharacter(std::string_view text, Test test) {
    // Steps by whole characters, not bytes: in UTF-8 "é1" the first step moves from 0 to 2. Empty
    // text passes, as no character fails the test.
    for (size_t at = 0; at < text.size();) {
        const Engine::Unicode::CodePoint point = Engine::Unicode::Next(text, at);
        if (point.value < 0 || !test(point.value)) return false;
        at += point.size;
    }
    return true;
}

// Empty text counts as blank; text with invalid bytes does not, and then fails in ValidSimpleText
// instead.
bool IsBlank(std::string_view text) {
    return EveryCharacter(text, Engine::Unicode::IsWhiteSpace);
}

// Each damage of a track lies between none and the whole track.
DamageableStat Bounded(DamageableStat stat) {
    // A negative total is taken as 0, since std::clamp needs its lower bound no greater than the
    // upper. With a total of 5, damages of 7 and -1 become 5 and 0; maxValue itself is returned
    // unchanged.
    const int32_t boxes = std::max(stat.maxValue, 0);
    stat.currentSuperficialDamage = std::clamp(stat.currentSuperficialDamage, 0, boxes);
    stat.currentAggravatedDamage = std::clamp(stat.currentAggravatedDamage, 0, boxes);
    return stat;
}


}  // namespace

// ---- Text rules ----

bool CreateCharacterScene::ValidSimpleText(std::string_view text) {
    // Blank text is refused first because spaces are allowed characters, and a text of spaces
    // alone would pass the test below. "Anna 2" is valid, "Anna-2" is not.
    if (IsBlank(text)) return false;
    return EveryCharacter(text, [](int32_t c) {
        return c == ' ' || Engine::Unicode::IsLetter(c) || Engine::Unicode::IsDecimalDigit(c);
    });
}

bool CreateCharacterScene::ValidOrEmptySimpleText(std::string_view text) {
    return IsBlank(text) || ValidSimpleText(text);
}

// ---- Building the form ----

void CreateCharacterScene::Inititlize(std::shared_ptr<CharacterData> cd) {
    // A null record means a new character: the Build methods then get a null sheet and use their
    // defaults.
    _editedChracterData = std::move(cd);
    // The form and its sub-forms read this copy; the stored record changes only with a save.
    _workingCopy = _editedChracterData ? std::make_shared<CharacterData>(_editedChracterData->GetDeepClone()) : nullptr;
    const CharacterData* sheet = _workingCopy.get();
    _characToSlider.Clear();
    _backgroundSlider.clear();

    // Sections go under the same parent in this order. Identity must come before customisation,
    // which reads the chosen clan with ClanValue when there is no sheet.
    BuildIdentity(sheet);
    BuildRatings(sheet);
    BuildBackgrounds(sheet);
    BuildFavoriteRolls(sheet);
    BuildResources(sheet);
    BuildCustomisation(sheet);

    if (Engine::Button* validate = _validateButton.get()) {
        // Clearing first keeps one save per click when Inititlize runs again.
        validate->onClick.RemoveAllListeners();
        validate->onClick.AddListener(Guard([this] { OnCharacterValidate(); }));
    }
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        // Runs after the sliders exist, because it walks the slider map. The old subscription is
        // dropped before the new one is made, so they do not pile up when Inititlize runs again.
        SetFormSize(app->isLandscape());
        app->RemoveLandscapeStateListener(_landscapeListener);
        _landscapeListener = app->AddLandscapeStateListener(Guard([this](bool landscape) { SetFormSize(landscape); }));
    }
}

// The application manager may outlive the form, so the subscription is given back here; the id is
// cleared so it is not used twice.
void CreateCharacterScene::OnDestroy() {
    if (ApplicationManager* app = ApplicationManager::Instance()) app->RemoveLandscapeStateListener(_landscapeListener);
    _landscapeListener = 0;
}

Engine::Element& CreateCharacterScene::AddTitle(const Engine::LocalizedText& text) {
    Engine::Element& title = _titlePrefab(*_parentTransform);
    if (auto* binder = title.GetComponentInChildren<Engine::LocalizeStringEvent>(true))
        binder->SetStringReference(text);
    return title;
}

Engine::Element& CreateCharacterScene::AddSection(int maxColumns) {
    Engine::Element& section = _sectionPrefab(*_parentTransform);
    if (auto* columns = section.GetComponent<VyrUI::UIElements::ColumnFlowLayoutGroup>())
        columns->SetMaxColumns(maxColumns);
    return section;
}

CreateCharacterScene::Field CreateCharacterScene::AddTextField(Engine::Element& section,
                                                               const Engine::LocalizedText& title, bool mayBeEmpty,
                                                               const std::optional<std::string>& text) {
    auto* field = _localizedVyrInputFieldPrefab(section).GetComponent<ThemeLocalizedValidateVyrInputField>();
    // An empty handle: FieldText then reads the field as empty text, which ValidData refuses for
    // the name.
    if (!field) return {};
    field->SetLocalizedTitle(title);
    // The rule goes in before the text, so that the sheet's value is set with its rule in place.
    // An absent value leaves the template's text.
    field->SetValidText(mayBeEmpty ? &ValidOrEmptySimpleText : &ValidSimpleText);
    if (text) field->SetTextValue(*text);
    return field;
}

void CreateCharacterScene::BuildIdentity(const CharacterData* sheet) {
    const auto& txt = ApplicationManager::txt();
    if (sheet && _deleteButtonPrefab) {
        Engine::Element& made = _deleteButtonPrefab(*_parentTransform);
        if (auto* button = made.GetComponent<VyrUI::UIElements::LocalizedSimpleButtonView>()) {
            button->Initialize(txt.ccDeleteCharacter(), Guard([this] { OnCharacterDelete(); }));
            _deleteButton = button->_button.get();
        }
    }
    if (sheet && _exportButtonPrefab) {
        Engine::Element& made = _exportButtonPrefab(*_parentTransform);
        if (auto* button = made.GetComponent<VyrUI::UIElements::LocalizedSimpleButtonView>()) {
            // Exports the stored record, not the working copy or the widgets: edits not saved yet
            // are not in it.
            button->Initialize(txt.ccExportCharacter(), Guard([this] {
                if (_editedChracterData) SheetExportFlow::ChooseFormatAndExport(*this, *_editedChracterData);
            }));
            _exportButton = button->_button.get();
        }
    }
    AddTitle(txt.general());
    Engine::Element& section = AddSection(IDENTITY_COLUMNS);
    _nameInputField = AddTextField(section, txt.ccName(), false, sheet ? sheet->name : std::nullopt);

    if (auto* clan = _localizedVyrDropDownPopup(section).GetComponent<Dropdown>()) {
        _clanSelectionField = clan;
        clan->SetLocalizedTitle(txt.ccClanSelection());
        clan->SetLocalizedPopupConfirmAction(txt.validate());
        clan->SetLocalizedPopupCancelAction(txt.cancel());
        std::vector<VyrUI::UIElements::LocalizedVyrDropdownPair> entries;
        for (const char* type : CLAN_TYPES)
            for (const std::string& key : KeysOf(type)) entries.emplace_back(txt.GetFormKeyType(type, key), key);
        // The entries must be set before one can be selected. A new character starts on the first
        // entry.
        clan->SetDropdownValues(entries);
        if (sheet)
            SelectClan(sheet->kClan);
        else if (!entries.empty())
            clan->SetDropdownActiveValue(entries.front().second);
        // Added after the first selection, which therefore does not reach the handler;
        // BuildCustomisation passes the starting clan to the dice form itself.
        clan->AddListener(Guard([this](const VyrObject& entry) { OnClanSelectionField(entry); }));
    }

    _titleInputField = AddTextField(section, txt.ccTitle(), true, sheet ? sheet->title : std::nullopt);
    _sectInputField = AddTextField(section, txt.ccSect(), true, sheet ? sheet->sect : std::nullopt);
    _ambitionInputField = AddTextField(section, txt.ccAmbition(), true, sheet ? sheet->ambition : std::nullopt);
    _desireInputField = AddTextField(section, txt.ccDesire(), true, sheet ? sheet->desire : std::nullopt);
}

void CreateCharacterScene::SelectClan(const std::optional<std::string>& clan) {
    Dropdown* field = _clanSelectionField.get();
    if (!field || !clan) return;
    if (field->ExistDropdownValue(*clan)) {
        field->SetDropdownActiveValue(*clan);
        return;
    }
    // A clan no longer offered: nothing is selected, so saving asks for one, and the field
    // shows the stored key as it stands so the player sees what it was.
    field->SetDropdownActiveValue(*clan);  // logs the miss
    VyrUI::UIElements::SetLiteralText(field->_localizeButtonText.get(), field->_buttontext.get(), *clan);
}

void CreateCharacterScene::AddSliders(Engine::Element& section, const char* keyType,
                                      const std::function<std::optional<int32_t>(const std::string& key)>& rating) {
    const auto& txt = ApplicationManager::txt();
    // The lookup is passed in because skills are stored in another shape than the other ratings.
    // It answers nothing for an unknown key, while a stored 0 is a real value and is applied.
    for (const std::string& key : KeysOf(keyType)) {
        auto* slider = _characSliderPrefab(section).GetComponent<CharacSlider>();
        if (!slider) continue;
        slider->SetLocalizedTitle(txt.GetFormKeyType(keyType, key));
        // A sheet stored before the key existed keeps the template's value.
        if (std::optional<int32_t> value = rating(key)) slider->SetSliderValue(static_cast<float>(*value));
        // Attributes, skills and disciplines share this map, so a key has to be unique across the
        // types.
        _characToSlider.Set(key, slider);
    }
}

void CreateCharacterScene::BuildRatings(const CharacterData* sheet) {
    const auto& txt = ApplicationManager::txt();
    // Turns a table of the sheet, given as a pointer to member, into the lookup AddSliders wants.
    // Both captures are by value, so the inner lambda remains usable after the outer one returns.
    // With no sheet the lookup answers nothing for any key.
    auto from = [sheet](const CharacterData::Ratings CharacterData::*table) {
        return [sheet, table](const std::string& key) -> std::optional<int32_t> {
            const int32_t* value = sheet ? (sheet->*table).Find(key) : nullptr;
            return value ? std::optional(*value) : std::nullopt;
        };
    };
    AddTitle(txt.attributes());
    Engine::Element& attributes = AddSection(RATING_COLUMNS);
    for (const char* type : ATTRIBUTE_TYPES) AddSliders(attributes, type, from(&CharacterData::kAttributes));

    AddTitle(txt.skills());
    // A skill is a table of its own, so the rating takes two lookups: the skill by its key, then
    // its SKILL_MAIN entry. If either is absent the slider keeps the template's value.
    AddSliders(AddSection(RATING_COLUMNS), KeyTypes::SKILLS, [sheet](const std::string& key) -> std::optional<int32_t> {
        const CharacterData::Ratings* skill = sheet ? sheet->kSkills.Find(key) : nullptr;
        const int32_t* main = skill ? skill->Find(CharacterData::SKILL_MAIN) : nullptr;
        return main ? std::optional(*main) : std::nullopt;
    });

    AddTitle(txt.disciplines());
    AddSliders(AddSection(RATING_COLUMNS), KeyTypes::DISCIPLINES, from(&CharacterData::kDisciplines));
}

void CreateCharacterScene::BuildBackgrounds(const CharacterData* sheet) {
    const auto& txt = ApplicationManager::txt();
    AddTitle(txt.advantagesFlows());
    if (sheet)
        for (const auto& [name, rating] : sheet->backgrounds)
            if (DeletableCaracInline* row = AddBackgroundRow()) {
                row->SetTextValue(std::string(name));
                row->SetSliderValue(static_cast<float>(rating));
            }
    // Added after the stored rows, so it stands below them; later rows are moved above it.
    if (auto* add = _addBackgroundButtonPrefab(*_parentTransform)
                        .GetComponent<VyrUI::UIElements::LocalizedSimpleButtonView>()) {
        add->Initialize(txt.ccAddAdvantagesFlows(), Guard([this] { OnAddBackgroundViewClicked(); }));
        _addBackgroundButton = add->_button.get();
    }
}

void CreateCharacterScene::BuildResources(const CharacterData* sheet) {
    const auto& txt = ApplicationManager::txt();
    AddTitle(txt.resources());
    Engine::Element& section = AddSection(TRACK_COLUMNS);
    // A new character starts with totals of 0, which ValidData refuses, so both must be raised
    // before a save.
    _damageableHealth = AddTrack(section, txt.health(), sheet ? sheet->health : DamageableStat(0, 0, 0));
    _damageableWillpower = AddTrack(section, txt.willpower(), sheet ? sheet->willpower : DamageableStat(0, 0, 0));
}

LocalizedDamageableValueView* CreateCharacterScene::AddTrack(Engine::Element& section,
                                                             const Engine::LocalizedText& title,
                                                             const DamageableStat& stat) {
    const auto& txt = ApplicationManager::txt();
    auto* track = _damageableValuePrefab(section).GetComponent<LocalizedDamageableValueView>();
    if (track) track->Initialize(title, txt.total(), txt.superficialDamage(), txt.aggravatedDamage(), stat);
    return track;
}

void CreateCharacterScene::BuildFavoriteRolls(const CharacterData* sheet) {
    AddTitle(ApplicationManager::txt().favoriteRolls());
    if (auto* rolls = _manageFavRollViewPrefab(*_parentTransform).GetComponent<ManageFavRollView>()) {
        _manageFavRollView = rolls;
        // The view is given a plain pointer to the working copy, which _workingCopy keeps alive
        // while the form is in use.
        rolls->Inititlize(std::nullopt, sheet);
    }
}

void CreateCharacterScene::BuildCustomisation(const CharacterData* sheet) {
    const auto& txt = ApplicationManager::txt();
    AddTitle(txt.customisation());
    if (auto* color = _characterColorPrefab(*_parentTransform).GetComponent<SelectColor>()) {
        _selectColor = color;
        std::vector<SelectColor::ColorDataPtr> choices{std::make_shared<ColorData>(ColorData::GetAppDefault())};
        for (ColorData& builtIn : ApplicationThemeData::GenerateDefaultColorsArray())
            choices.push_back(std::make_shared<ColorData>(std::move(builtIn)));
        // The sheet's colour is one of the named choices, else (a custom colour) a choice of its own.
        SelectColor::ColorDataPtr active = choices.front();
        if (sheet) {
            // Matched by name, not by colour values. A colour that matches no name is deep-cloned
            // into the list, since a hex form edits the record it is given in place.
            const auto named = std::find_if(choices.begin(), choices.end(), [sheet](const auto& choice) {
                return choice->SameName(sheet->characterColor);
            });
            if (named != choices.end())
                active = *named;
            else
                active = choices.emplace_back(std::make_shared<ColorData>(sheet->characterColor.GetDeepClone()));
        }
        color->Initialize(std::move(choices), active, txt.characterColor(), nullptr, true);
    }

    if (auto* container = _formContainerPrefab(*_parentTransform).GetComponent<FormContainer>()) {
        _formContainer = container;
        _customiseDiceForm = container->element().GetComponentInChildren<CustomiseDiceForm>(true);
        if (CustomiseDiceForm* dice = _customiseDiceForm.get()) {
            // An existing sheet passes its stored clan even when the dropdown no longer offers it;
            // a new character passes the dropdown's first selection, or empty text if there is
            // none.
            std::string clan = (sheet ? sheet->kClan : ClanValue()).value_or("");
            // The callback recomputes the container's height, so the enclosing box can follow the
            // dice form. It is guarded by the container, whose pointer it captures, rather than by
            // this scene.
            dice->Initialize(true, sheet ? sheet->characterDiceColor : DiceData::GetAppDefault(), std::move(clan),
                             Engine::Guarded(*container, [container] { container->ComputeElementHeight(); }));
        }
        container->Initialize(txt.diceCustomization(), _currentScrollRect.get());
    }
}

// ---- Advantage rows ----

DeletableCaracInline* CreateCharacterScene::AddBackgroundRow() {
    auto* row = _deletablecharacSliderInputFieldPrefab(*_parentTransform).GetComponent<DeletableCaracInline>();
    if (!row) return nullptr;
    // The callbacks are in place before the caller fills in a name or rating. While the form is
    // being built they may find no favourite rolls view, which OnValidBackgroundChanged allows
    // for.
    row->Initialize(
        Guard([this](DeletableCaracInline& r) { return OnDeleteBackgroundViewClicked(r); }),
        Guard([this](DeletableCaracInline& r, const std::string& text) { OnBackgroundViewChangeName(r, text); }));
    _backgroundSlider.emplace_back(row);
    return row;
}

void CreateCharacterScene::OnAddBackgroundViewClicked() {
    DeletableCaracInline* row = AddBackgroundRow();
    if (!row) return;
    // Just above the add button.
    if (Engine::Button* add = _addBackgroundButton.get()) {
        // Sibling indexes compare children of one parent, so the search climbs from the button to
        // the ancestor directly under _parentTransform. A new row put at that index, say 12,
        // pushes the button to 13.
        Engine::Element* button = &add->element();
        while (button && button->parent() != _parentTransform.get()) button = button->parent();
        if (button) row->element().SetSiblingIndex(button->GetSiblingIndex());
    }
    HandleBackgroundNameColoration();
    OnValidBackgroundChanged();
}

bool CreateCharacterScene::OnDeleteBackgroundViewClicked(DeletableCaracInline& row) {
    // The row leaves the list before the refreshes, so its name no longer counts as a duplicate or
    // as a choice. Dead handles are dropped in the same pass.
    std::erase_if(_backgroundSlider, [&row](const auto& handle) { return handle.get() == &row || !handle; });
    HandleBackgroundNameColoration();
    OnValidBackgroundChanged();
    return true;
}

void CreateCharacterScene::OnBackgroundViewChangeName(DeletableCaracInline&, const std::string&) {
    HandleBackgroundNameColoration();
    OnValidBackgroundChanged();
}

// Marks both sides of a clash: with "Allies", "Allies" and "Fame" the first two lose the valid
// colour and the third keeps it. The comparison is exact, so case and spaces count. The colour is
// only a hint; ValidData does the refusing.
void CreateCharacterScene::HandleBackgroundNameColoration() {
    const std::vector<DeletableCaracInline*> rows = backgroundSliders();
    for (DeletableCaracInline* row : rows) {
        const std::string name = row->textValue();
        bool shared = false;
        for (const DeletableCaracInline* other : rows) shared = shared || (other != row && other->textValue() == name);
        row->SetNameColor(!shared);
    }
}

void CreateCharacterScene::OnValidBackgroundChanged() {
    ManageFavRollView* rolls = _manageFavRollView.get();
    if (!rolls) return;
    ManageFavRollView::BackgroundChoices choices;
    // The first choice is the word for none with an empty key, so a roll can go without a
    // background.
    choices.emplace_back(Engine::LocalizeStringEvent::localization().GetString(ApplicationManager::txt().none()),
                         std::string());
    for (const DeletableCaracInline* row : backgroundSliders()) {
        std::string name = row->textValue();
        // Compared with the names shown, so two rows called "Allies" give one choice, and a row
        // named like the word for none adds nothing.
        const bool listed =
            std::any_of(choices.begin(), choices.end(), [&name](const auto& c) { return c.first == name; });
        if (!listed) choices.emplace_back(name, name);
    }
    rolls->UpdateAvalableBackgrounds(choices);
}

// Live rows in the order they were added. Readers go through this method so that destroyed rows
// are left out of checks and saves.
std::vector<DeletableCaracInline*> CreateCharacterScene::backgroundSliders() const {
    std::vector<DeletableCaracInline*> rows;
    for (const auto& handle : _backgroundSlider)
        if (DeletableCaracInline* row = handle.get()) rows.push_back(row);
    return rows;
}

CharacSlider* CreateCharacterScene::characSlider(std::string_view key) const {
    const Engine::Handle<CharacSlider>* slider = _characToSlider.Find(key);
    return slider ? slider->get() : nullptr;
}

// ---- Clan ----

void CreateCharacterScene::OnClanSelectionField(const VyrObject& entry) {
    const VyrObject value = VyrUI::UIElements::DropdownPairValue(entry);
    if (const std::string* clan = value.As<std::string>())
        if (CustomiseDiceForm* dice = _customiseDiceForm.get()) dice->UpdateCharacter(*clan);
}

// ---- Validation and reading ----

std::optional<std::string> CreateCharacterScene::ClanValue() const {
    // No field, no selection or a value that is not text all come out as no clan.
    const VyrObject value = _clanSelectionField ? _clanSelectionField->dropdownValue() : VyrObject();
    const std::string* clan = value.As<std::string>();
    return clan ? std::optional(*clan) : std::nullopt;
}

std::string CreateCharacterScene::FieldText(const Field& field) const {
    return field ? field->inputFieldValue() : std::string();
}

// Collects the errors instead of stopping at the first, so the player sees the full list at once;
// they keep the order of the checks.
std::pair<bool, CreateCharacterScene::Errors> CreateCharacterScene::ValidData() {
    const auto& txt = ApplicationManager::txt();
    Errors errors;
    auto check = [&errors](bool valid, const Engine::LocalizedText& error) {
        if (!valid) errors.push_back(error);
    };
    check(ValidSimpleText(FieldText(_nameInputField)), txt.errorName());
    const std::optional<std::string> clan = ClanValue();
    check(clan && !IsBlank(*clan), txt.errorClan());
    check(ValidOrEmptySimpleText(FieldText(_titleInputField)), txt.errorTitle());
    check(ValidOrEmptySimpleText(FieldText(_sectInputField)), txt.errorSect());
    check(ValidOrEmptySimpleText(FieldText(_ambitionInputField)), txt.errorAmbition());
    check(ValidOrEmptySimpleText(FieldText(_desireInputField)), txt.errorDesire());
    // Each type adds at most one error: the loop stops at the first key without a live slider.
    // GetCharacterData would otherwise save a 0 for that key.
    for (const char* type : {KeyTypes::ATTRIBUTES_PHYSICAL, KeyTypes::ATTRIBUTES_SOCIAL, KeyTypes::ATTRIBUTES_MENTAL,
                             KeyTypes::SKILLS, KeyTypes::DISCIPLINES}) {
        bool complete = true;
        for (const std::string& key : KeysOf(type))
            if (!(complete = characSlider(key) != nullptr)) break;
        check(complete, txt.errorFormStat());
    }
    std::vector<std::string> names;
    bool namesValid = true;
    // Names must be filled in and unique because the sheet stores advantages by name, and two
    // equal names could not both be kept. A name joins the list after its own test, so it is not
    // compared with itself.
    for (const DeletableCaracInline* row : backgroundSliders()) {
        const std::string name = row->textValue();
        namesValid = namesValid && !IsBlank(name) && std::find(names.begin(), names.end(), name) == names.end();
        names.push_back(name);
    }
    check(namesValid, txt.errorBackgroundName());
    check(!_manageFavRollView || _manageFavRollView->CheckValidity(), txt.errorFavoriteRoll());
    // A view that was not made is not an error here; GetCharacterData then leaves that part of the
    // record as it is.
    check(!_damageableHealth || _damageableHealth->GetDamageableStat().maxValue > 0, txt.errorTotalLife());
    check(!_damageableWillpower || _damageableWillpower->GetDamageableStat().maxValue > 0, txt.errorTotalWillpower());
    check(!_selectColor || _selectColor->CheckValidity(), txt.errorColorCharacter());
    check(!_customiseDiceForm || _customiseDiceForm->CheckValidity(), txt.errorColorDice());
    return {errors.empty(), std::move(errors)};
}

int32_t CreateCharacterScene::SliderRating(const std::string& key) const {
    const CharacSlider* slider = characSlider(key);
    // Rounds instead of cutting off: a slider at 2.9999 is saved as 3, where a plain cast gives 2.
    return slider ? static_cast<int32_t>(std::lround(slider->sliderValue())) : 0;
}

void CreateCharacterScene::ReadRatings(CharacterData::Ratings& ratings, std::span<const char* const> keyTypes) const {
    for (const char* type : keyTypes)
        for (const std::string& key : KeysOf(type)) ratings.Set(key, SliderRating(key));
}

std::shared_ptr<CharacterData> CreateCharacterScene::GetCharacterData(std::shared_ptr<CharacterData> cd) const {
    // Writes over the record it is given, so values the form does not show survive when a clone of
    // the stored one is passed; null gives a fresh record. Call it after ValidData has passed.
    if (!cd) cd = std::make_shared<CharacterData>();
    cd->name = FieldText(_nameInputField);
    cd->kClan = ClanValue();
    // An optional field left empty is stored as empty text, not as an absent value.
    cd->title = FieldText(_titleInputField);
    cd->sect = FieldText(_sectInputField);
    cd->ambition = FieldText(_ambitionInputField);
    cd->desire = FieldText(_desireInputField);
    // Keys the lists do not hold keep their place and value; so do a skill's other entries.
    ReadRatings(cd->kAttributes, ATTRIBUTE_TYPES);
    // A skill absent from the record is added with an empty table first, so its rating has
    // somewhere to go.
    for (const std::string& key : KeysOf(KeyTypes::SKILLS)) {
        CharacterData::Ratings* skill = cd->kSkills.Find(key);
        if (!skill) skill = &cd->kSkills.Set(key, {});
        skill->Set(CharacterData::SKILL_MAIN, SliderRating(key));
    }
    ReadRatings(cd->kDisciplines, DISCIPLINE_TYPES);
    // Unlike the ratings, advantages are rebuilt from nothing: the rows are the full list, and a
    // removed or renamed one would otherwise stay behind.
    cd->backgrounds.Clear();
    for (const DeletableCaracInline* row : backgroundSliders())
        cd->backgrounds.Set(row->textValue(), static_cast<int32_t>(std::lround(row->sliderValue())));
    if (_damageableHealth) cd->health = Bounded(_damageableHealth->GetDamageableStat());
    if (_damageableWillpower) cd->willpower = Bounded(_damageableWillpower->GetDamageableStat());
    if (_manageFavRollView) cd->favRollDatas = _manageFavRollView->GetDatas();
    // Copies of the choosers' records: the sheet shares no colour list with the form.
    if (_selectColor)
        if (SelectColor::ColorDataPtr color = _selectColor->activeValue()) cd->characterColor = color->GetDeepClone();
    if (_customiseDiceForm)
        if (std::optional<DiceData> dice = _customiseDiceForm->activeValue())
            cd->characterDiceColor = dice->GetDeepClone();
    return cd;
}

// ---- Saving and deleting ----

void CreateCharacterScene::OnCharacterValidate() {
    auto [valid, errors] = ValidData();
    if (!valid) {
        ShowErrorList(*this, ApplicationManager::txt().formError(), errors);
        return;
    }
    GameDataManager* store = Store();
    if (!store) return;
    if (!isEdit()) {
        // On failure the new record is dropped and the form stays open with the entries, so the
        // player can try again.
        if (!store->AddKindredData(GetCharacterData(nullptr), true)) return ShowWriteFailure(WriteFailure::Save);
        return Leave();
    }
    // The new values move into the stored record, which the store finds by identity; a
    // failed write puts the old ones back.
    std::shared_ptr<CharacterData> edited =
        GetCharacterData(std::make_shared<CharacterData>(_editedChracterData->GetDeepClone()));
    // The new values are complete in the clone before this line, so the stored object changes in
    // one step and keeps its address. The variable old holds what it contained until the write
    // succeeds.
    CharacterData old = std::exchange(*_editedChracterData, std::move(*edited));
    if (!store->EditKindredData(*_editedChracterData, true)) {
        *_editedChracterData = std::move(old);
        return ShowWriteFailure(WriteFailure::Save);
    }
    Leave();
}

void CreateCharacterScene::OnCharacterDelete() {
    if (!isEdit()) {
        Engine::Log::Error("Cannot delete a non existion character !");
        return;
    }
    const auto& txt = ApplicationManager::txt();
    LocalizedVyrPopupManager* popups = LocalizedVyrPopupManager::Instance();
    if (!popups) return;
    // Nothing is deleted until the popup is confirmed: the confirm answer carries this handler,
    // the cancel answer carries none.
    auto confirm = Guard([this](const VyrObject& answer) { OnCharacterDeleteValidate(answer); });
    if (auto* popup =
            popups->ShowInfoPopup(VyrPopupBase::Skin::Warning, txt.ccDeleteCharacter(), txt.ccDeleteCharacterWarning(),
                                  {Answer(VyrButtonData::ButtonType::Confirm, txt.validate(), confirm, true, false),
                                   Answer(VyrButtonData::ButtonType::Cancel, txt.cancel(), nullptr, false, true)}))
        popup->SetOwner(*this);
}

void CreateCharacterScene::OnCharacterDeleteValidate(const VyrObject&) {
    if (!isEdit()) return;
    GameDataManager* store = Store();
    if (!store) return;
    // The form is left only after the store reports success; on failure it stays on the same
    // character.
    if (!store->DeleteKindredData(*_editedChracterData, true)) return ShowWriteFailure(WriteFailure::Delete);
    Leave();
}

void CreateCharacterScene::Leave() {
    if (BaseSceneSelection* selection = BaseSceneSelection::instance())
        selection->SetActiveScene(NoctavisView::CharacterList);
}

void CreateCharacterScene::ShowWriteFailure(WriteFailure failure) {
    const auto& txt = ApplicationManager::txt();
    LocalizedVyrPopupManager* popups = LocalizedVyrPopupManager::Instance();
    if (!popups) return;
    // One popup serves both failures, and this flag picks its title and text. Its answer has no
    // handler, so closing it leaves the form and its entries as they were.
    const bool save = failure == WriteFailure::Save;
    if (auto* popup =
            popups->ShowInfoPopup(VyrPopupBase::Skin::Error, save ? txt.ccSaveFailed() : txt.ccDeleteFailed(),
                                  save ? txt.ccSaveFailedText() : txt.ccDeleteFailedText(),
                                  {Answer(VyrButtonData::ButtonType::Confirm, txt.okay(), nullptr, true, true)}))
        popup->SetOwner(*this);
}

// ---- Layout ----

void CreateCharacterScene::SetFormSize(bool isLandscape) {
    Engine::Log::Info(std::string("SetFormSize : ") + (isLandscape ? "True" : "False"));
    // In landscape the content is fitted to its minimum height, in portrait to the height it
    // prefers.
    if (Engine::ContentSizeFitter* fitter = _contentSizeFitter.get())
        fitter->SetVerticalFit(isLandscape ? Engine::ContentSizeFitter::FitMode::MinSize
                                           : Engine::ContentSizeFitter::FitMode::PreferredSize);
    // Sliders get the opposite of the flag: true in portrait, false in landscape. Destroyed ones
    // are skipped.
    for (auto& [key, slider] : _characToSlider)
        if (CharacSlider* s = slider.get()) s->SetDiceImageSize(!isLandscape);
}

}  // namespace NoctavisTools
