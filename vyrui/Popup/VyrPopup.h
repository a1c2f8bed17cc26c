#pragma once
// The base of every popup: who is told when it closes, the close itself, and an owner
// (the view that opened it) whose destruction closes the popup without an answer.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "vyrspace/tools/InterfaceDelegate.h"

namespace VyrUI::Popup {

class VyrPopup : public Engine::Component {
public:
    class IPopupListener {
    public:
        virtual ~IPopupListener() = default;
        virtual void OnClose(VyrPopup& popup) = 0;
    };

    VyrPopup() = default;

    // Tells every listener, then destroys the popup's element. Once only.
    virtual void Close();
    // Keys routed by the popup manager (keypad Enter 271, Return 13, Escape 27).
    virtual void OnKeybordEvent(Engine::KeyCode keyCode) = 0;
    // A routine that ends at the first step at which the popup is closing.
    Engine::Routine WaitForClose();
    bool closing() const { return _bClosing; }

    void AddPopupListener(IPopupListener* listener) { _popupListeners.AddListener(listener); }
    void RemovePopupListener(IPopupListener* listener) { _popupListeners.RemoveListener(listener); }

    // Ties the popup to the object that opened it: once that object is destroyed, no
    // answer runs and the popup closes by itself. Views pass themselves.
    void SetOwner(const Engine::Object& owner) { _ownerLife = owner.life(); }
    // Whether the owner (if any) is still there.
    bool ownerAlive() const { return !_ownerLife || _ownerLife->alive; }

protected:
    // Closes the popup once its owner is gone.
    void Update() override;
    // A popup destroyed with its screen, without Close, still leaves the manager's stack.
    void OnDestroy() override;

    bool _bClosing = false;
    VyrSpace::InterfaceDelegate<IPopupListener> _popupListeners;

private:
    void NotifyClose();

    std::shared_ptr<const Engine::ObjectLife> _ownerLife;
};

}  // namespace VyrUI::Popup
