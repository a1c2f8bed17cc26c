#pragma once
// A dropdown field that is a button showing the active option's text; a tap opens a
// dropdown popup listing the options with Confirm and Cancel answers. Confirming sets the
// line the user left selected as the active value (raising the value-changed event even
// when it did not change); cancelling changes nothing.

#include <functional>
#include <string>
#include <vector>

#include "vyrui/UIElements/VyrDropDown.h"

namespace Engine {
class Button;
}
namespace VyrUI::Popup {
class VyrPopupManager;
}

namespace VyrUI::UIElements {

class VyrDropDownPopup : public VyrDropDown {
public:
    // Editor fields.
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Label> _buttontext;

    VyrObject dropdownValue() const override;
    std::vector<VyrObject> dropdownValues() const override;
    // Replaces the options; the active index and the caption stay until the next active value.
    using VyrDropDown::SetDropdownValues;
    void SetDropdownActiveValue(const VyrObject& value) override;
    bool ExistDropdownValue(const VyrObject& value) const override;
    void SetDropdownInteractible(bool value) override;

    // Captions of the popup's answers ("Confirm" and "Cancel" until set).
    virtual void SetPopupConfirmAction(const std::string& confirm);
    virtual void SetPopupCancelAction(const std::string& cancel);

protected:
    // Makes option `index` active, shows its text and raises the event (also for the same index).
    virtual void SetActiveValue(int index);
    // A plain option text is data (a name the user typed): shown literally.
    virtual void SetButtonText(int index);
    // Creation step: a tap on the button opens the popup.
    void Awake() override;
    void OnDestroy() override;
    virtual void OnButtonClick();
    // The popup's Cancel answer: logged, nothing else.
    void OnCancel(const VyrObject& value);

    // The popup's answer callbacks; they do nothing once the field is gone.
    std::function<void(const VyrObject&)> ConfirmCallback();
    std::function<void(const VyrObject&)> CancelCallback();
    // The single manager, or nullptr (logged).
    VyrUI::Popup::VyrPopupManager* PopupManager() const;
    // "Can't find object element : <value> in <count> elements."
    static void LogMissingValue(const VyrObject& value, size_t count);

    int _activeValue = -1;
    std::string _popupConfirmAction = "Confirm";
    std::string _popupCancelAction = "Cancel";
};

}  // namespace VyrUI::UIElements
