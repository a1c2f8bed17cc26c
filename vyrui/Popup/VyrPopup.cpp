/*
 * Ends a popup exactly once, whether by Close, by the loss of its owner (checked in Update) or by
 * destruction of its element. All of these go through NotifyClose, and _bClosing records that it
 * has run.
 */
#include "vyrui/Popup/VyrPopup.h"

#include "engine/core/Element.h"
#include "engine/core/Handle.h"

namespace VyrUI::Popup {

void VyrPopup::Close() {
    if (_bClosing) return;
    NotifyClose();
    Engine::Destroy(element());
}

namespace {
// Reads the popup through a handle: a waiting caller may outlive it.
Engine::Routine WaitUntilClosing(Engine::Handle<VyrPopup> popup) {
    while (popup && !popup->closing()) co_await Engine::NextFrame{};
}
}  // namespace

Engine::Routine VyrPopup::WaitForClose() { return WaitUntilClosing(Engine::Handle<VyrPopup>(this)); }

void VyrPopup::Update() {
    if (!ownerAlive()) Close();
}

void VyrPopup::OnDestroy() {
    if (!_bClosing) NotifyClose();
}

void VyrPopup::NotifyClose() {
    // Set before the listeners run, so a listener that calls Close again returns at once.
    _bClosing = true;
    _popupListeners.Invoke([this](IPopupListener& listener) { listener.OnClose(*this); });
}

}  // namespace VyrUI::Popup
