/*
 * Tracks the registered toggles by handles that can go dead, and switches the others off when one
 * goes on. Loops that change toggles run over the copy made by Toggles(), so listeners may
 * register or unregister toggles meanwhile.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

std::vector<Handle<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Handle<Toggle>> live;
    for (const auto& toggle : _toggles)
        if (toggle) live.push_back(toggle);
    return live;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& toggle : Toggles())
        if (Toggle* t = toggle.get(); t && t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = _allowSwitchOff;
    // Lifted for the loop, since Toggle::Set would otherwise refuse to switch off the last one on.
    _allowSwitchOff = true;
    for (const auto& toggle : Toggles())
        if (Toggle* t = toggle.get()) t->SetIsOn(false);
    _allowSwitchOff = allow;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [](const Handle<Toggle>& t) { return !t; });
    if (std::find(_toggles.begin(), _toggles.end(), Handle<Toggle>(toggle)) == _toggles.end())
        _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Handle<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (const auto& other : Toggles()) {
        // Looked up anew on each turn: a listener called earlier in this loop may have destroyed
        // it.
        Toggle* t = other.get();
        if (!t || t == &toggle || !t->isOn()) continue;
        t->_isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace Engine
