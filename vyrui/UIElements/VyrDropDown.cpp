/*
 * Holds the options and the value-changed event that the concrete dropdowns share. A subclass
 * reports a choice as an index; OnValueChanged(int) turns it into the boxed pair and hands that to
 * the pair overload, which raises the event.
 */
#include "vyrui/UIElements/VyrDropDown.h"

#include "engine/services/Log.h"
#include "engine/ui/Label.h"

namespace VyrUI::UIElements {

// The kind of pair is found by trying each type in turn, so a null or foreign object falls through
// to a null value.
VyrObject DropdownPairValue(const VyrObject& pair) {
    if (auto* plain = pair.As<VyrDropdownPair>()) return plain->second;
    if (auto* localized = pair.As<LocalizedVyrDropdownPair>()) return localized->second;
    return {};
}

std::string VyrDropDown::title() const {
    Engine::Label* label = _title.get();
    return label ? label->text() : std::string();
}

void VyrDropDown::SetTitle(const std::string& text) {
    if (Engine::Label* label = _title.get()) label->SetText(text);
}

void VyrDropDown::SetDropdownValues(const std::vector<VyrDropdownPair>& values) { _values = values; }

Engine::ListenerId VyrDropDown::AddListener(VyrDropdownEvent::Callback call) {
    return _onValueChanged.AddListener(std::move(call));
}

void VyrDropDown::RemoveListener(Engine::ListenerId call) { _onValueChanged.RemoveListener(call); }

void VyrDropDown::RemoveAllListener() { _onValueChanged.RemoveAllListeners(); }

void VyrDropDown::OnValueChanged(int index) {
    // With three options, indices 0 to 2 pass; -1 or 3 is logged and no listener runs.
    if (!InRange(_values, index)) {
        Engine::Log::Error("Index : " + std::to_string(index) + " not in options");
        return;
    }
    OnValueChanged(VyrObject::Box(_values[static_cast<size_t>(index)]));
}

void VyrDropDown::OnValueChanged(const VyrObject& pair) { _onValueChanged.Invoke(pair); }

}  // namespace VyrUI::UIElements
