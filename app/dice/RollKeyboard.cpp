#include "app/dice/RollKeyboard.h"

#include "app/dice/RollHistoryPanel.h"
#include "app/dice/Simple2DDiceScene.h"
#include "app/dice/SliderOptionPanel.h"
#include "app/dice/SliderOptionView.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "vyrui/Popup/VyrPopupManager.h"
#include "vyrui/UIElements/VyrSidePanel.h"

namespace NoctavisTools {

namespace {
// Moves a slider by `step`, within its range; its listeners are told.
void Step(VyrUI::UIElements::VyrSlider* slider, float step) {
    if (slider) slider->SetSliderValue(slider->sliderValue() + step);
}

// Whether the text field holding the keyboard focus (if any) is being typed in.
bool Typing() {
    const Engine::EventSystem* events = Engine::EventSystem::current();
    const Engine::Element* selected = events ? events->currentSelected() : nullptr;
    const auto* field = selected ? selected->GetComponent<Engine::InputField>() : nullptr;
    return field && field->isFocused();
}

// Whether the keys of this frame are free for the screen's shortcuts (no text field being
// typed in, as the caller knows): no popup open or closing, the side panel in.
bool KeysFree() {
    if (VyrUI::Popup::VyrPopupManager::keysTaken()) return false;
    const auto* panel = Engine::FindObjectOfType<VyrUI::UIElements::VyrSidePanel>();
    return !panel || (!panel->targetOpenedState() && !panel->inTransition());
}
}  // namespace

void RollKeyboard::Update() {
    Simple2DDiceScene* scene = _scene.get();
    const bool typedBefore = _typedLastFrame;
    _typedLastFrame = Typing();
    if (!scene || typedBefore || _typedLastFrame) return;
    bool checked = false;
    for (const Engine::InputEvent& event : Engine::Input::events()) {
        if (event.type != Engine::InputEventType::KeyDown) continue;
        if (event.modifiers & (Engine::MODIFIER_CTRL | Engine::MODIFIER_ALT | Engine::MODIFIER_COMMAND)) continue;
        // A key the focused widget used (Space on a button reached by Tab) is not a shortcut.
        if (const auto* events = Engine::EventSystem::current(); events && events->KeyTakenByFocus(event.key)) continue;
        // The check looks through the screen: made once, on the first key of the frame.
        if (!checked && !KeysFree()) return;
        checked = true;
        OnKey(*scene, event.key, event.repeat);
        if (!_scene) return;
    }
}

void RollKeyboard::OnKey(Simple2DDiceScene& scene, Engine::KeyCode key, bool repeat) {
    using Engine::KeyCode;
    switch (key) {
        case KeyCode::Space:
        case KeyCode::Return:
            if (Engine::Button* roll = scene._rollDices.get(); roll && roll->interactable() && !repeat)
                scene.RollDice();
            return;
        case KeyCode::Alpha1:
        case KeyCode::Keypad1: if (!repeat) scene.ToggleBestPickDie(1); return;
        case KeyCode::Alpha2:
        case KeyCode::Keypad2: if (!repeat) scene.ToggleBestPickDie(2); return;
        case KeyCode::Alpha3:
        case KeyCode::Keypad3: if (!repeat) scene.ToggleBestPickDie(3); return;
        case KeyCode::H:
            if (auto* history = GetComponent<RollHistoryPanel>(); history && !repeat) history->Show();
            return;
        default: break;
    }
    auto* panel = dynamic_cast<SliderOptionPanel*>(scene._optionPanel.get());
    auto* free = panel && !panel->isLocked() ? dynamic_cast<SliderOptionView*>(panel->activeView()) : nullptr;
    if (!free) return;
    switch (key) {
        case KeyCode::LeftArrow: Step(free->_diceSlider.get(), -1.f); return;
        case KeyCode::RightArrow: Step(free->_diceSlider.get(), 1.f); return;
        case KeyCode::DownArrow: Step(free->_hungerSlider.get(), -1.f); return;
        case KeyCode::UpArrow: Step(free->_hungerSlider.get(), 1.f); return;
        default: return;
    }
}

}  // namespace NoctavisTools
