#pragma once
// One click listener that a component keeps on a toolkit button: listening again replaces
// it (a widget initialised twice still counts a click once), the callback does nothing
// once its owner is gone, and Stop takes it off the button.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

namespace VyrUI::UIElements {

class ButtonListener {
public:
    // Nothing when `button` is missing.
    void Listen(Engine::Button* button, const Engine::Object& owner, std::function<void()> onClick) {
        Stop();
        if (!button) return;
        _button = button;
        _id = button->onClick.AddListener(Engine::Guarded(owner, std::move(onClick)));
    }
    void Stop() {
        if (Engine::Button* button = _button.get()) button->onClick.RemoveListener(_id);
        _button.Reset();
        _id = 0;
    }

private:
    Engine::Handle<Engine::Button> _button;
    Engine::ListenerId _id = 0;
};

}  // namespace VyrUI::UIElements
