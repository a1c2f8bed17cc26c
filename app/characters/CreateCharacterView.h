#pragma once
// The character list's first tile: it starts a new character. Its icon wears the
// application's default character colour.

#include <functional>

#include "app/characters/CharacterPanelParentView.h"
#include "engine/ui/Button.h"

namespace NoctavisTools {

class CreateCharacterView : public CharacterPanelParentView {
public:
    using Callback = std::function<void()>;

    // Keeps the callback for the button's clicks and paints the icon.
    void Initialize(Callback callback);
    void OnButtonClick();

    // Editor field.
    Engine::Handle<Engine::Button> _button;

private:
    Callback _callback;
    Engine::ListenerId _clickListener = 0;
};

}  // namespace NoctavisTools
