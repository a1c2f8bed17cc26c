/*
 * Edits a favourite roll made of character stats, with the selection component holding the
 * choices. SetData parses a stored record and pushes its entries into the selection, and
 * GetFavStatRollData reads them back into a new record. Each path that changes the choices ends in
 * UpdateValues, which shows or hides a tint marking a row with nothing chosen. The same HasChoice
 * test decides the row's validity, so tint and validity follow one rule. During layout the row
 * also switches its fields between one and two columns and corrects its stored heights.
 */
#include "app/characters/DeletableFavoriteStatRoll.h"

#include <algorithm>
#include <limits>

#include "engine/services/Log.h"
#include "vyrspace/json/Culture.h"
#include "vyrspace/json/NumberText.h"
#include "vyrspace/json/TextTools.h"

namespace NoctavisTools {

namespace {
// A key made only of white space counts as not chosen.
bool IsChosen(const std::string& key) { return !VyrSpace::TextTools::TrimSpace(key).empty(); }

// One piece is enough. A situational modifier counts only when it is not 0, so a row with a
// modifier of -2 and no stat passes, while a modifier of 0 alone does not.
bool HasChoice(const StatChoice& choice) {
    return IsChosen(choice.attribute) || IsChosen(choice.skill) || IsChosen(choice.discipline) ||
           IsChosen(choice.background) || choice.situational.value_or(0) != 0;
}

// A piece not chosen is written as null.
std::optional<std::string> Stored(const std::string& key) {
    return key.empty() ? std::nullopt : std::optional<std::string>(key);
}

// An entry without a value reads as an empty string, which the selection then receives as the key.
std::string EntryOf(const FavStatRollData& data, std::string_view key) {
    return std::string(data.stats.Get(key).value_or(""));
}
}  // namespace

void DeletableFavoriteStatRoll::Initialize(DeleteCallback onDelete, ValueChangedCallback onUpdateName,
                                           const CharacterData* cd) {
    // The base call comes first so that the name and the delete button are wired even when the row
    // has no selection and the function returns early.
    DeletableFavoriteRoll::Initialize(std::move(onDelete), std::move(onUpdateName), cd);
    CharacterStatSelection* selection = _characterStatSelection.get();
    if (!selection) return;
    selection->Initialize(Engine::Guarded(*this, [this](const StatChoice& choice) { UpdateValues(choice); }));
    selection->SetDropdownValues(cd);
    selection->ResetAllDropdown();
}

std::string DeletableFavoriteStatRoll::attributeValue() const {
    return _characterStatSelection ? _characterStatSelection->attributeValue() : std::string();
}
std::string DeletableFavoriteStatRoll::skillValue() const {
    return _characterStatSelection ? _characterStatSelection->skillValue() : std::string();
}
std::string DeletableFavoriteStatRoll::disciplineValue() const {
    return _characterStatSelection ? _characterStatSelection->disciplineValue() : std::string();
}
std::string DeletableFavoriteStatRoll::backgroundValue() const {
    return _characterStatSelection ? _characterStatSelection->backgroundValue() : std::string();
}
int32_t DeletableFavoriteStatRoll::situationalValue() const {
    return _characterStatSelection ? _characterStatSelection->situationalValue().value_or(0) : 0;
}

// The modifier is written as text even when it is 0. Without a selection the four keys are null
// and the modifier is "0".
std::unique_ptr<FavStatRollData> DeletableFavoriteStatRoll::GetFavStatRollData() const {
    return std::make_unique<FavStatRollData>(Stored(attributeValue()), Stored(skillValue()),
                                             Stored(disciplineValue()), Stored(backgroundValue()),
                                             std::to_string(situationalValue()));
}

void DeletableFavoriteStatRoll::SetData(const FavStatRollData& data) {
    const std::string situational = EntryOf(data, "SITUATIONAL");
    // The limits passed here are those of a 32-bit integer, so the narrowing cast below cannot
    // lose digits. Text that fails to parse is logged and read as 0, and the other entries are
    // still applied.
    const auto parsed = VyrSpace::NumberText::ParseInteger(situational, VyrSpace::Culture::Invariant(),
                                                           std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max());
    if (!parsed.ok()) Engine::Log::Error("Cannot parse value : '" + situational + "' into int !");
    SetData(EntryOf(data, "ATTRIBUTES"), EntryOf(data, "SKILLS"), EntryOf(data, "DISCIPLINES"),
            EntryOf(data, "ADVANTAGES"), parsed.ok() ? static_cast<int32_t>(parsed.value) : 0);
}

void DeletableFavoriteStatRoll::SetData(const std::string& attribute, const std::string& skill,
                                        const std::string& discipline, const std::string& background,
                                        int32_t situational) {
    CharacterStatSelection* selection = _characterStatSelection.get();
    if (!selection) return;
    selection->SetAttribute(attribute);
    selection->SetSkill(skill);
    selection->SetDiscipline(discipline, false);
    selection->SetBackground(background, false);
    // A stored modifier beyond the field's range reads as the nearest limit, never as another number.
    selection->SetSituational(
        std::clamp(situational, CharacterStatSelection::situationalMin, CharacterStatSelection::situationalMax));
    // The choices are read back from the selection instead of reusing the arguments, so the tint
    // reflects what the controls now hold, including the clamped modifier.
    UpdateValues(selection->GetDropdownValues());
}

void DeletableFavoriteStatRoll::UpdateValues(const StatChoice& choice) {
    // An alpha of 0 makes the tint invisible once something is chosen.
    if (ApplyColorAlphaToImage* overlay = _applyColorAlpha.get()) overlay->SetAlpha(HasChoice(choice) ? 0.f : EMPTY_ALPHA);
}

void DeletableFavoriteStatRoll::SetbackgroundsDropdownValues(const CharacterStatSelection::NameOptions& values) {
    if (CharacterStatSelection* selection = _characterStatSelection.get()) selection->SetbackgroundsDropdownValues(values);
    // Replacing the options may change what is selected, so the tint is worked out again from the
    // current choices.
    UpdateOverlay();
}

void DeletableFavoriteStatRoll::SetBackgroundValue(const std::string& value) {
    if (CharacterStatSelection* selection = _characterStatSelection.get()) selection->SetBackground(value, false);
    UpdateOverlay();
}

bool DeletableFavoriteStatRoll::StatValidity() const {
    return _characterStatSelection && HasChoice(_characterStatSelection->GetDropdownValues());
}

// Extends the base rule: besides a name that is not blank, the row needs at least one choice.
// Without a selection component it is never valid.
bool DeletableFavoriteStatRoll::InternalValidity() const { return InternalTextValid() && StatValidity(); }

// Acts only when the width crosses the threshold and the number of columns changes. Other layout
// passes return early, so the height corrections below are not added again on each pass.
void DeletableFavoriteStatRoll::CalculateLayoutInputVertical() {
    CharacterStatSelection* selection = _characterStatSelection.get();
    if (!selection) return;
    const int columns = element().rect().width >= TWO_COLUMNS_WIDTH ? 2 : 1;
    if (columns == _columns) return;
    _columns = columns;
    Engine::Element& fields = selection->element();
    // The old height must be read before ArrangeFields, as only the difference is applied further
    // down. If the fields go from 200 to 120, the difference is -80 and a row with a minimum
    // height of 260 ends at 180.
    const float before = fields.sizeDelta().y;
    const float height = selection->ArrangeFields(columns);
    if (ApplyColorAlphaToImage* overlay = _applyColorAlpha.get()) {
        Engine::Element& tint = overlay->element();
        // The tint grows or shrinks by the same difference and keeps its width.
        tint.SetSizeDelta({tint.sizeDelta().x, tint.sizeDelta().y + height - before});
    }
    if (Engine::LayoutElement* layout = _layoutElement.get()) {
        // Correcting by a difference keeps the room that the row reserves for its other parts,
        // such as the name field, without having to know its size.
        layout->SetMinHeight(layout->minHeight() + height - before);
        layout->SetPreferredHeight(layout->preferredHeight() + height - before);
    }
}

// Used where the choices may have changed without the selection's own callback being relied on to
// report it.
void DeletableFavoriteStatRoll::UpdateOverlay() {
    if (CharacterStatSelection* selection = _characterStatSelection.get()) UpdateValues(selection->GetDropdownValues());
}

}  // namespace NoctavisTools
