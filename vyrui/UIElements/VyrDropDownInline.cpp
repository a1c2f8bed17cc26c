/*
 * Keeps the option list in step with a toolkit dropdown, which alone holds the selected index. A
 * choice by the user or by SetDropdownActiveValue changes that index, and the toolkit's event
 * comes back through the listener added in Awake to raise the field's own event with the pair.
 */
#include "vyrui/UIElements/VyrDropDownInline.h"

#include <string>

#include "engine/services/Log.h"
#include "engine/ui/Dropdown.h"

namespace VyrUI::UIElements {

VyrObject VyrDropDownInline::dropdownValue() const {
    Engine::Dropdown* dropdown = _dropdown.get();
    // The index belongs to the toolkit and the list to this class, so it is checked before use; an
    // empty list gives null.
    if (!dropdown || !InRange(_values, dropdown->value())) return {};
    return _values[static_cast<size_t>(dropdown->value())].second;
}

std::vector<VyrObject> VyrDropDownInline::dropdownValues() const { return ValuesOf(_values); }

void VyrDropDownInline::SetDropdownValues(const std::vector<VyrDropdownPair>& values) {
    VyrDropDown::SetDropdownValues(values);
    Engine::Dropdown* dropdown = _dropdown.get();
    if (!dropdown) return;
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const auto& pair : values) texts.push_back(pair.first);
    // The old options must go first: the toolkit's index is used directly on _values, so option i
    // has to be pair i.
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
}

void VyrDropDownInline::SetDropdownActiveValue(const VyrObject& value) {
    int index = IndexOfValue(_values, value);
    if (index < 0) {
        Engine::Log::Error("Can't find object element : " + value.ToString());
        return;
    }
    // The field's event is not raised here but by the listener from Awake, once the toolkit
    // reports a changed index.
    if (Engine::Dropdown* dropdown = _dropdown.get()) dropdown->SetValue(index);
}

bool VyrDropDownInline::ExistDropdownValue(const VyrObject& value) const { return IndexOfValue(_values, value) >= 0; }

void VyrDropDownInline::SetDropdownInteractible(bool value) {
    if (Engine::Dropdown* dropdown = _dropdown.get()) dropdown->SetInteractable(value);
}

void VyrDropDownInline::Awake() {
    if (Engine::Dropdown* dropdown = _dropdown.get())
        _selectionListener =
            dropdown->onValueChanged.AddListener(Engine::Guarded(*this, [this](int index) { OnValueChanged(index); }));
}

// Takes off only this field's listener by its id; others on the toolkit's event stay.
void VyrDropDownInline::OnDestroy() {
    if (Engine::Dropdown* dropdown = _dropdown.get()) dropdown->onValueChanged.RemoveListener(_selectionListener);
}

}  // namespace VyrUI::UIElements
