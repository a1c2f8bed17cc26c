#pragma once
// A toggle over the toolkit's one: its on-state, listeners taking the new state, and the
// titled and localised variants. Without a toolkit toggle the listeners are not
// registered and the state reads off.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIEvent.h"
#include "vyrui/UIElements/TitledWidget.h"

namespace Engine {
class Toggle;
}

namespace VyrUI::UIElements {

class VyrToggle : public Engine::Component {
public:
    using Callback = Engine::UIEvent<bool>::Callback;

    // Editor field.
    Engine::Handle<Engine::Toggle> _toggle;

    bool toggleValue() const;
    // Listeners are told when the state changes, as for a tap.
    void SetToggleValue(bool value);
    // The toggle's interactable flag.
    void SetSliderInteractible(bool value);

    // 0 when there is no toggle.
    Engine::ListenerId AddListener(Callback call);
    void RemoveListener(Engine::ListenerId call);

protected:
    // The creation step, for subclasses.
    void Awake() override {}
};

class VyrToggleWithTitle : public WithTitle<VyrToggle> {};

class LocalizedVyrToggle : public WithLocalizedTitle<VyrToggleWithTitle> {};

}  // namespace VyrUI::UIElements
