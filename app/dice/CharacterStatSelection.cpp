/*
 * Runs five dropdowns (attribute, skill, discipline, background, modifier) as one choice and rates
 * that choice on a character's sheet. The fields hold the state: the getters read them at each
 * call, and _listeners remembers the callbacks attached to them. A player's change sends the whole
 * StatChoice to the callback given to Initialize. Setters and list refills detach the listeners,
 * write and attach them again, so code that uses them must report the change itself;
 * ResetAllDropdown ends with one notification of its own. Lists must be filled before values are
 * set, as a value not on offer is not taken.
 */
#include "app/dice/CharacterStatSelection.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "app/shell/ApplicationManager.h"
#include "app/texts/Wordings.h"
#include "engine/services/Log.h"
#include "engine/ui/LayoutElement.h"

namespace NoctavisTools {

namespace {
using VyrUI::VyrObject;
using VyrUI::UIElements::LocalizedVyrDropdownPair;
using VyrUI::UIElements::VyrDropdownPair;

std::string KeyOf(const CharacterStatSelection::Dropdown* dropdown) {
    if (!dropdown) return {};
    const VyrObject value = dropdown->dropdownValue();
    // key points into the local value, so the text is copied out before that ends. No field, no
    // choice or a value of another type reads as the empty string, the value of the "none" entry.
    const std::string* key = value.As<std::string>();
    return key ? *key : std::string();
}

bool IsBlank(const std::string& text) {
    // An empty text counts as blank too, since all_of holds on an empty range. The unsigned char
    // keeps accented bytes from reaching isspace as negative numbers, which it does not accept.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

int32_t RatingIn(const CharacterData::Ratings& ratings, const std::string& key) {
    if (IsBlank(key)) return 0;
    // A name the sheet does not hold rates 0, so a choice that outlives its entry adds nothing to
    // the pool instead of failing.
    const int32_t* rating = ratings.Find(key);
    return rating ? *rating : 0;
}

int32_t SkillRating(const CharacterData& character, const std::string& key) {
    if (IsBlank(key)) return 0;
    const auto* skill = character.kSkills.Find(key);
    // A skill holds a map of its own; the rating is its SKILL_MAIN entry, and a skill without one
    // rates 0.
    const int32_t* rating = skill ? skill->Find(CharacterData::SKILL_MAIN) : nullptr;
    return rating ? *rating : 0;
}

// The app's key list of a type; none without the app's root object.
std::vector<std::string> KeysOfType(std::string_view type) {
    const ApplicationManager* app = ApplicationManager::Instance();
    return app ? app->GetKeysOfType(type) : std::vector<std::string>{};
}
}  // namespace

ChoiceRatings CharacterStatSelection::RatingsOf(const CharacterData& character, const StatChoice& choice) {
    return {RatingIn(character.kAttributes, choice.attribute), SkillRating(character, choice.skill),
            RatingIn(character.kDisciplines, choice.discipline), RatingIn(character.backgrounds, choice.background)};
}

void CharacterStatSelection::PlaceInColumn(Engine::Element& e, int column, int columns, float top, float height) {
    // 10 from the sides, 12 between columns.
    constexpr float OUTER = 10.f, INNER = 6.f;
    const float share = 1.f / static_cast<float>(columns);
    const float left = column == 0 ? OUTER : INNER;
    const float right = column == columns - 1 ? OUTER : INNER;
    e.SetAnchors({share * static_cast<float>(column), 0.f}, {share * static_cast<float>(column + 1), 0.f});
    e.SetPivot({0.f, 0.f});
    e.SetAnchoredPosition({left, top});
    // The size is relative to the span between the anchors. In a parent 400 wide with two columns,
    // the first field runs from 10 to 194 and the second from 206 to 390.
    e.SetSizeDelta({-(left + right), height});
}

float CharacterStatSelection::ArrangeFields(int columns) {
    columns = std::max(columns, 1);
    const Dropdown* fields[] = {_attributesDropdown.get(), _skillsDropdown.get(), _disciplinesDropdown.get(),
                                _backgroundsDropdown.get(), _situationalDropdown.get()};
    constexpr int COUNT = static_cast<int>(std::size(fields));
    // Fields fill the grid row by row, counted from 0: with two columns, field 4 goes to row 2,
    // column 0. A missing field leaves its place empty, so the others do not shift.
    for (int i = 0; i < COUNT; ++i)
        if (const Dropdown* field = fields[i])
            PlaceInColumn(field->element(), i % columns, columns, FIELDS_TOP + FIELD_ROW * static_cast<float>(i / columns),
                          field->element().sizeDelta().y);
    // The division rounds up so that a part-filled last row counts: five fields in two columns
    // take (5 + 1) / 2 = 3 rows.
    const float height = FIELDS_TOP + FIELD_ROW * static_cast<float>((COUNT + columns - 1) / columns);
    element().SetSizeDelta({element().sizeDelta().x, height});
    if (auto* layout = GetComponent<Engine::LayoutElement>()) {
        layout->SetMinHeight(height);
        layout->SetPreferredHeight(height);
    }
    return height;
}

void CharacterStatSelection::Initialize(ValueChangeCallback onValueChange) {
    _onValueChange = std::move(onValueChange);
    const auto& txt = ApplicationManager::txt();
    const std::pair<Dropdown*, const Engine::LocalizedText*> titles[] = {
        {_attributesDropdown.get(), &txt.attribute()}, {_skillsDropdown.get(), &txt.skill()},
        {_disciplinesDropdown.get(), &txt.discipline()}, {_backgroundsDropdown.get(), &txt.advantagesFlows()},
        {_situationalDropdown.get(), &txt.situational()}};
    for (auto [dropdown, title] : titles) {
        if (!dropdown) continue;
        dropdown->SetLocalizedTitle(*title);
        dropdown->SetLocalizedPopupConfirmAction(txt.validate());
        dropdown->SetLocalizedPopupCancelAction(txt.cancel());
    }
    AttachListeners();
}

void CharacterStatSelection::SetLockState(bool locked) {
    _isLocked = locked;
    for (Dropdown* dropdown : Dropdowns()) dropdown->SetDropdownInteractible(!locked);
}

void CharacterStatSelection::ResetAllDropdown() {
    // Detached so that the writes end in one notification below and no callback sees a half-reset
    // choice.
    DetachListeners();
    for (Dropdown* dropdown : {_attributesDropdown.get(), _skillsDropdown.get(), _disciplinesDropdown.get(),
                               _backgroundsDropdown.get()})
        if (dropdown) dropdown->SetDropdownActiveValue(VyrObject(std::string()));
    if (Dropdown* dropdown = _situationalDropdown.get()) dropdown->SetDropdownActiveValue(VyrObject::Box<int32_t>(0));
    AttachListeners();
    NotifyValueChange();
}

bool CharacterStatSelection::IsDefaultValues() const {
    const StatChoice choice = GetDropdownValues();
    // An empty modifier is not equal to 0, so without a modifier field the choice never counts as
    // default.
    return choice.attribute.empty() && choice.skill.empty() && choice.discipline.empty() &&
           choice.background.empty() && choice.situational == 0;
}

StatChoice CharacterStatSelection::GetDropdownValues() const {
    return {attributeValue(), skillValue(), disciplineValue(), backgroundValue(), situationalValue()};
}

// Null is allowed and gives unrated lists. Choices still on offer are kept and nothing is
// reported, so a caller that changes character resets the fields afterwards, as
// CharacterOptionView does.
void CharacterStatSelection::SetDropdownValues(const CharacterData* character) {
    SetAttributesDropdownValues(character);
    SetSkillsDropdownValues(character);
    SetDisciplinesDropdownValues(character);
    SetbackgroundsDropdownValues(character);
    SetSituationsDropdownValues();
}

// Fills a list with a "none" entry, valued as the empty string, and one entry per key. The value
// stays the raw key while the text varies with the language and the rating, which lets
// ReplaceOptions find the choice again after a refill.
template <class Name, class Rating>
void CharacterStatSelection::FillKeyList(Dropdown* dropdown, const std::vector<std::string>& keys,
                                         const CharacterData* character, Name name, Rating rating) {
    const auto& txt = ApplicationManager::txt();
    if (!character) {
        KeyOptions values{{txt.none(), VyrObject(std::string())}};
        for (const std::string& key : keys) values.emplace_back(name(key), VyrObject(key));
        ReplaceOptions(dropdown, values, VyrObject(std::string()));
        return;
    }
    // A rated name is worded here and now: the lists are filled again on a language change.
    NameOptions values{{Wording(txt.none()), VyrObject(std::string())}};
    for (const std::string& key : keys)
        values.emplace_back(Wording(txt.ratedName(), {Wording(name(key)), std::to_string(rating(*character, key))}),
                            VyrObject(key));
    ReplaceOptions(dropdown, values, VyrObject(std::string()));
}

void CharacterStatSelection::SetAttributesDropdownValues(const CharacterData* character) {
    std::vector<std::string> keys;
    for (const char* list : {"ATTRIBUTES_PHYSICAL", "ATTRIBUTES_SOCIAL", "ATTRIBUTES_MENTAL"})
        for (std::string& key : KeysOfType(list)) keys.push_back(std::move(key));
    const auto& txt = ApplicationManager::txt();
    FillKeyList(
        _attributesDropdown.get(), keys, character, [&txt](const std::string& key) { return txt.GetAttribute(key); },
        [](const CharacterData& c, const std::string& key) { return RatingIn(c.kAttributes, key); });
}

void CharacterStatSelection::SetAttributesDropdownValues(const KeyOptions& values) {
    ReplaceOptions(_attributesDropdown.get(), values, VyrObject(std::string()));
}

void CharacterStatSelection::SetSkillsDropdownValues(const CharacterData* character) {
    const auto& txt = ApplicationManager::txt();
    // SkillRating is passed as it is: a skill's rating lies one level deeper than the others,
    // where RatingIn does not look.
    FillKeyList(
        _skillsDropdown.get(), KeysOfType("SKILLS"), character,
        [&txt](const std::string& key) { return txt.GetSkill(key); }, SkillRating);
}

void CharacterStatSelection::SetSkillsDropdownValues(const KeyOptions& values) {
    ReplaceOptions(_skillsDropdown.get(), values, VyrObject(std::string()));
}

void CharacterStatSelection::SetDisciplinesDropdownValues(const CharacterData* character) {
    std::vector<std::string> keys;
    // With a character, disciplines rated 0 are left out; without one, the full list is offered.
    // The key is moved after its rating has been read.
    for (std::string& key : KeysOfType("DISCIPLINES"))
        if (!character || RatingIn(character->kDisciplines, key) > 0) keys.push_back(std::move(key));
    const auto& txt = ApplicationManager::txt();
    FillKeyList(
        _disciplinesDropdown.get(), keys, character, [&txt](const std::string& key) { return txt.GetDiscipline(key); },
        [](const CharacterData& c, const std::string& key) { return RatingIn(c.kDisciplines, key); });
}

void CharacterStatSelection::SetDisciplinesDropdownValues(const KeyOptions& values) {
    ReplaceOptions(_disciplinesDropdown.get(), values, VyrObject(std::string()));
}

void CharacterStatSelection::SetbackgroundsDropdownValues(const CharacterData* character) {
    // Advantage names are typed by the user: shown as they are.
    NameOptions values{
        {Wording(ApplicationManager::txt().none()), VyrObject(std::string())}};
    if (character)
        for (const auto& entry : character->backgrounds)
            values.emplace_back(entry.first, VyrObject(std::string(entry.first)));
    SetbackgroundsDropdownValues(values);
}

void CharacterStatSelection::SetbackgroundsDropdownValues(const NameOptions& values) {
    ReplaceOptions(_backgroundsDropdown.get(), values, VyrObject(std::string()));
}

void CharacterStatSelection::SetSituationsDropdownValues() {
    NameOptions values;
    // Both limits are included. 0 has to lie between them, as it is the value the field falls back
    // to.
    for (int32_t i = situationalMin; i <= situationalMax; ++i)
        values.emplace_back(std::to_string(i), VyrObject::Box<int32_t>(i));
    SetSituationsDropdownValues(values);
}

void CharacterStatSelection::SetSituationsDropdownValues(const NameOptions& values) {
    ReplaceOptions(_situationalDropdown.get(), values, VyrObject::Box<int32_t>(0));
}

// The empty string picks "none", and a key not on offer ends there too.
void CharacterStatSelection::SetAttribute(const std::string& value) {
    SetWithoutNotify(_attributesDropdown.get(), VyrObject(value), VyrObject(std::string()));
}
void CharacterStatSelection::SetSkill(const std::string& value) {
    SetWithoutNotify(_skillsDropdown.get(), VyrObject(value), VyrObject(std::string()));
}
// With safe, an unknown value clears the field. Without it, the null fallback hands the value to
// the field unchecked, and the former choice stays.
void CharacterStatSelection::SetDiscipline(const std::string& value, bool safe) {
    SetWithoutNotify(_disciplinesDropdown.get(), VyrObject(value), safe ? VyrObject(std::string()) : VyrObject());
}
void CharacterStatSelection::SetBackground(const std::string& value, bool safe) {
    SetWithoutNotify(_backgroundsDropdown.get(), VyrObject(value), safe ? VyrObject(std::string()) : VyrObject());
}
// A number outside the list becomes 0 and not the nearest limit, so a caller that wants the limit
// must clamp first.
void CharacterStatSelection::SetSituational(int32_t value) {
    SetWithoutNotify(_situationalDropdown.get(), VyrObject::Box<int32_t>(value), VyrObject::Box<int32_t>(0));
}

std::string CharacterStatSelection::attributeValue() const { return KeyOf(_attributesDropdown.get()); }
std::string CharacterStatSelection::skillValue() const { return KeyOf(_skillsDropdown.get()); }
std::string CharacterStatSelection::disciplineValue() const { return KeyOf(_disciplinesDropdown.get()); }
std::string CharacterStatSelection::backgroundValue() const { return KeyOf(_backgroundsDropdown.get()); }

// No value means no field or no number chosen, which differs from a chosen 0: IsDefaultValues
// tells them apart, while DiceValueFrom adds nothing for either.
std::optional<int32_t> CharacterStatSelection::situationalValue() const {
    const Dropdown* dropdown = _situationalDropdown.get();
    if (!dropdown) return std::nullopt;
    const VyrObject value = dropdown->dropdownValue();
    const int32_t* number = value.As<int32_t>();
    return number ? std::optional<int32_t>(*number) : std::nullopt;
}

void CharacterStatSelection::OnDestroy() { DetachListeners(); }

std::vector<CharacterStatSelection::Dropdown*> CharacterStatSelection::Dropdowns() const {
    std::vector<Dropdown*> dropdowns;
    for (Dropdown* dropdown : {_attributesDropdown.get(), _skillsDropdown.get(), _disciplinesDropdown.get(),
                               _backgroundsDropdown.get(), _situationalDropdown.get()})
        if (dropdown) dropdowns.push_back(dropdown);
    return dropdowns;
}

void CharacterStatSelection::AttachListeners() {
    // Detaching first keeps one listener per field however often this runs; a second one would
    // report each change twice.
    DetachListeners();
    for (Dropdown* dropdown : Dropdowns())
        _listeners.emplace_back(dropdown, dropdown->AddListener(Engine::Guarded(*this, [this](const VyrObject&) {
                                    NotifyValueChange();
                                })));
}

void CharacterStatSelection::DetachListeners() {
    for (auto& [dropdown, id] : _listeners)
        if (Dropdown* field = dropdown.get()) field->RemoveListener(id);
    _listeners.clear();
}

void CharacterStatSelection::SetWithoutNotify(Dropdown* dropdown, const VyrObject& value, const VyrObject& cleared) {
    if (!dropdown) return;
    // Comes after the null check, so that no early return can leave the group without listeners.
    DetachListeners();
    if (dropdown->ExistDropdownValue(value) || cleared.isNull()) {
        // Without a fallback the field itself logs a value it does not offer and keeps its choice.
        dropdown->SetDropdownActiveValue(value);
    } else {
        // Keeping the previous choice would roll a pool the player did not ask for.
        Engine::Log::Warning("Unknown choice '" + value.ToString() + "' in " + dropdown->element().name +
                             ", cleared");
        dropdown->SetDropdownActiveValue(cleared);
    }
    AttachListeners();
}

template <class Options>
void CharacterStatSelection::ReplaceOptions(Dropdown* dropdown, const Options& values, const VyrObject& cleared) {
    if (!dropdown) return;
    DetachListeners();
    // The field's choice is an index into its list: it is put back on its value, or it
    // would silently name another entry of the new list.
    const VyrObject current = dropdown->dropdownValue();
    dropdown->SetDropdownValues(values);
    // A null choice or one the new list lacks gives way to cleared: a discipline no longer rated
    // drops to "none".
    const VyrObject& kept = !current.isNull() && dropdown->ExistDropdownValue(current) ? current : cleared;
    if (dropdown->ExistDropdownValue(kept)) dropdown->SetDropdownActiveValue(kept);
    AttachListeners();
}

void CharacterStatSelection::NotifyValueChange() {
    // The setters and refills attach listeners even before Initialize has run, when there is no
    // callback yet.
    if (_onValueChange) _onValueChange(GetDropdownValues());
}

}  // namespace NoctavisTools
