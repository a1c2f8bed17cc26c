#pragma once
// The sound switch button: shows one picture for sound on and another for sound off,
// and reports each click with the state it shows.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/draw/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>

namespace NoctavisTools {

class SoundButtonView : public Engine::Component {
public:
    using Callback = std::function<void(bool state)>;

    void Initialize(Callback callback, bool state);
    // Shows _sound for on, _soundNoSound for off.
    void SetSoundButtonState(bool state);
    bool buttonState() const { return _buttonState; }

    // Editor fields.
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Image> _buttonImage;
    Engine::Picture _sound;
    Engine::Picture _soundNoSound;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Callback _callback;
    bool _buttonState = true;
    Engine::ListenerId _clickListener = 0;
};

// A 64 × 64 button holding the two speaker pictures of assets/pictures/sound/.
Engine::Element& BuildSoundButtonView(Engine::Element& parent);

}  // namespace NoctavisTools
