/*
 * Draws an on/off state as one of two pictures and hands clicks to a callback. A click does not
 * flip the state: OnClick passes on the current one, and the receiver answers with
 * SetSoundButtonState. Until Initialize gives a callback, clicks do nothing.
 */
#include "app/dice/SoundButtonView.h"

#include "engine/core/World.h"

#include <utility>

namespace NoctavisTools {

void SoundButtonView::Initialize(Callback callback, bool state) {
    _callback = std::move(callback);
    SetSoundButtonState(state);
}

void SoundButtonView::SetSoundButtonState(bool state) {
    // The state is kept even without an image, since OnClick reports it.
    _buttonState = state;
    if (auto* image = _buttonImage.get()) image->SetPicture(state ? _sound : _soundNoSound);
}

void SoundButtonView::Awake() {
    if (auto* button = _button.get()) _clickListener = button->onClick.AddListener(Engine::Guarded(*this, [this] { OnClick(); }));
}

void SoundButtonView::OnDestroy() {
    if (auto* button = _button.get()) button->onClick.RemoveListener(_clickListener);
}

void SoundButtonView::OnClick() {
    if (_callback) _callback(_buttonState);
}

Engine::Element& BuildSoundButtonView(Engine::Element& parent) {
    return Engine::Instantiate(parent, "SoundButton", [](Engine::Element& root) {
        root.SetSizeDelta({64.f, 64.f});
        auto& image = root.AddComponent<Engine::Image>();
        auto& button = root.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&image);
        auto& view = root.AddComponent<SoundButtonView>();
        view._button = button;
        view._buttonImage = image;
        view._sound = Engine::Picture::Load("pictures/sound/Sound.svg");
        view._soundNoSound = Engine::Picture::Load("pictures/sound/SoundNoSound.svg");
        // Matches the starting _buttonState of true until Initialize brings the real state.
        image.SetPicture(view._sound);
    });
}

}  // namespace NoctavisTools
