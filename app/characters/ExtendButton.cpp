/*
 * Flips a stored state on each click, then shows it through the picture and the controlled element
 * and reports it to the callback.
 */
#include "app/characters/ExtendButton.h"

#include <utility>

#include "engine/core/Element.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace NoctavisTools {

void ExtendButton::Initialize(bool isExtended, Callback callback) {
    _onExtendButton = std::move(callback);
    _clickListener.Listen(_extendButton.get(), *this, [this] { OnExtentButton(); });
    // Shows the starting state without running the callback, so the owner has to do its own first
    // update.
    SetExtendedState(isExtended);
}

void ExtendButton::SetControlledTransform(Engine::Element* element) { _controlledTransform = element; }

void ExtendButton::SetExtendedState(bool state) {
    _isExtended = state;
    if (Engine::Image* image = _extendButtonImage.get()) image->SetPicture(state ? _extendSprite : _shrinkSprite);
    if (Engine::Element* controlled = _controlledTransform.get()) controlled->SetActive(state);
}

void ExtendButton::OnExtentButton() {
    // Applied before the callback, because FormContainer's callback reads extended() and measures
    // the active children.
    SetExtendedState(!_isExtended);
    if (_onExtendButton) _onExtendButton(_isExtended);
}

void ExtendButton::OnDestroy() { _clickListener.Stop(); }

}  // namespace NoctavisTools
