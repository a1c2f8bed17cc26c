#include "app/dice/CharacterStatSelection.h"

#include <algorithm>
#include <iterator>

#include "app/shell/ApplicationManager.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"

namespace NoctavisTools {

namespace {
using VyrUI::VyrObject;
using VyrUI::UIElements::LocalizedVyrDropdownPair;
using VyrUI::UIElements::VyrDropdownPair;

std::string KeyOf(const CharacterStatSelection::Dropdown* dropdown) {
    if (!dropdown) return {};
    const VyrObject value = dropdown->dropdownValue();
    const std::string* key = value.As<std::string>();
    return key ? *key : std::string();
}

// The app's key list of a type; none without the app's root object.
std::vector<std::string> KeysOfType(std::string_view type) {
    const ApplicationManager* app = ApplicationManager::Instance();
    return app ? app->GetKeysOfType(type) : std::vector<std::string>{};
}
}  // namespace

void CharacterStatSelection::PlaceInColumn(Engine::Element& e, int column, int columns, float top, float height) {
    // 10 from the sides, 12 between columns.
    constexpr float OUTER = 10.f, INNER = 6.f;
    const float share = 1.f / static_cast<float>(columns);
    const float left = column == 0 ? OUTER : INNER;
    const float right = column == columns - 1 ? OUTER : INNER;
    e.SetAnchors({share * static_cast<float>(column), 0.f}, {share * static_cast<float>(column + 1), 0.f});
    e.SetPivot({0.f, 0.f});
    e.SetAnchoredPosition({left, top});
    e.SetSizeDelta({-(left + right), height});
}

float CharacterStatSelection::ArrangeFields(int columns) {
    columns = std::max(columns, 1);
    const Dropdown* fields[] = {_attributesDropdown.get(), _skillsDropdown.get(), _disciplinesDropdown.get(),
                                _backgroundsDropdown.get(), _situationalDropdown.get()};
    constexpr int COUNT = static_cast<int>(std::size(fields));
    for (int i = 0; i < COUNT; ++i)
        if (const Dropdown* field = fields[i])
            PlaceInColumn(field->element(), i % columns, columns, FIELDS_TOP + FIELD_ROW * static_cast<float>(i / columns),
                          field->element().sizeDelta().y);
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
    return choice.attribute.empty() && choice.skill.empty() && choice.discipline.empty() &&
           choice.background.empty() && choice.situational == 0;
}

StatChoice CharacterStatSelection::GetDropdownValues() const {
    return {attributeValue(), skillValue(), disciplineValue(), backgroundValue(), situationalValue()};
}

void CharacterStatSelection::SetDropdownValues(const CharacterData* character) {
    SetAttributesDropdownValues();
    SetSkillsDropdownValues();
    SetDisciplinesDropdownValues(character);
    SetbackgroundsDropdownValues(character);
    SetSituationsDropdownValues();
}

void CharacterStatSelection::SetAttributesDropdownValues() {
    const auto& txt = ApplicationManager::txt();
    KeyOptions values{{txt.none(), VyrObject(std::string())}};
    for (const char* list : {"ATTRIBUTES_PHYSICAL", "ATTRIBUTES_SOCIAL", "ATTRIBUTES_MENTAL"})
        for (const std::string& key : KeysOfType(list)) values.emplace_back(txt.GetAttribute(key), VyrObject(key));
    SetAttributesDropdownValues(values);
}

void CharacterStatSelection::SetAttributesDropdownValues(const KeyOptions& values) {
    ReplaceOptions(_attributesDropdown.get(), values, VyrObject(std::string()));
}

void CharacterStatSelection::SetSkillsDropdownValues() {
    const auto& txt = ApplicationManager::txt();
    KeyOptions values{{txt.none(), VyrObject(std::string())}};
    for (const std::string& key : KeysOfType("SKILLS")) values.emplace_back(txt.GetSkill(key), VyrObject(key));
    SetSkillsDropdownValues(values);
}

void CharacterStatSelection::SetSkillsDropdownValues(const KeyOptions& values) {
    ReplaceOptions(_skillsDropdown.get(), values, VyrObject(std::string()));
}

void CharacterStatSelection::SetDisciplinesDropdownValues(const CharacterData* character) {
    const auto& txt = ApplicationManager::txt();
    KeyOptions values{{txt.none(), VyrObject(std::string())}};
    for (const std::string& key : KeysOfType("DISCIPLINES")) {
        const int32_t* rating = character ? character->kDisciplines.Find(key) : nullptr;
        if (!character || (rating && *rating > 0)) values.emplace_back(txt.GetDiscipline(key), VyrObject(key));
    }
    SetDisciplinesDropdownValues(values);
}

void CharacterStatSelection::SetDisciplinesDropdownValues(const KeyOptions& values) {
    ReplaceOptions(_disciplinesDropdown.get(), values, VyrObject(std::string()));
}

void CharacterStatSelection::SetbackgroundsDropdownValues(const CharacterData* character) {
    // Advantage names are typed by the user: shown as they are.
    NameOptions values{
        {Engine::LocalizeStringEvent::localization().GetString(ApplicationManager::txt().none()), VyrObject(std::string())}};
    if (character)
        for (const auto& entry : character->backgrounds) values.emplace_back(entry.first, VyrObject(entry.first));
    SetbackgroundsDropdownValues(values);
}

void CharacterStatSelection::SetbackgroundsDropdownValues(const NameOptions& values) {
    ReplaceOptions(_backgroundsDropdown.get(), values, VyrObject(std::string()));
}

void CharacterStatSelection::SetSituationsDropdownValues() {
    NameOptions values;
    for (int32_t i = situationalMin; i <= situationalMax; ++i)
        values.emplace_back(std::to_string(i), VyrObject::Box<int32_t>(i));
    SetSituationsDropdownValues(values);
}

void CharacterStatSelection::SetSituationsDropdownValues(const NameOptions& values) {
    ReplaceOptions(_situationalDropdown.get(), values, VyrObject::Box<int32_t>(0));
}

void CharacterStatSelection::SetAttribute(const std::string& value) {
    SetWithoutNotify(_attributesDropdown.get(), VyrObject(value), VyrObject(std::string()));
}
void CharacterStatSelection::SetSkill(const std::string& value) {
    SetWithoutNotify(_skillsDropdown.get(), VyrObject(value), VyrObject(std::string()));
}
void CharacterStatSelection::SetDiscipline(const std::string& value, bool safe) {
    SetWithoutNotify(_disciplinesDropdown.get(), VyrObject(value), safe ? VyrObject(std::string()) : VyrObject());
}
void CharacterStatSelection::SetBackground(const std::string& value, bool safe) {
    SetWithoutNotify(_backgroundsDropdown.get(), VyrObject(value), safe ? VyrObject(std::string()) : VyrObject());
}
void CharacterStatSelection::SetSituational(int32_t value) {
    SetWithoutNotify(_situationalDropdown.get(), VyrObject::Box<int32_t>(value), VyrObject::Box<int32_t>(0));
}

std::string CharacterStatSelection::attributeValue() const { return KeyOf(_attributesDropdown.get()); }
std::string CharacterStatSelection::skillValue() const { return KeyOf(_skillsDropdown.get()); }
std::string CharacterStatSelection::disciplineValue() const { return KeyOf(_disciplinesDropdown.get()); }
std::string CharacterStatSelection::backgroundValue() const { return KeyOf(_backgroundsDropdown.get()); }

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
    const VyrObject& kept = !current.isNull() && dropdown->ExistDropdownValue(current) ? current : cleared;
    if (dropdown->ExistDropdownValue(kept)) dropdown->SetDropdownActiveValue(kept);
    AttachListeners();
}

void CharacterStatSelection::NotifyValueChange() {
    if (_onValueChange) _onValueChange(GetDropdownValues());
}

}  // namespace NoctavisTools
