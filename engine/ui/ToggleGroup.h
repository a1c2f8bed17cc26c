#pragma once
// At most one toggle of the group is on (exactly one unless allowSwitchOff).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle off, listeners notified, whatever allowSwitchOff says.
    void SetAllTogglesOff();

    // Called by Toggle::SetGroup.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Switches the others off (toggle is the one now on).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

private:
    std::vector<Handle<Toggle>> Toggles() const;

    bool _allowSwitchOff = false;
    std::vector<Handle<Toggle>> _toggles;
};

}  // namespace Engine
