#pragma once
// A popup with a coloured top band, a title, a main text and a row of answer buttons.
// An answer runs its callback with the popup's callback data, then closes the popup;
// it runs once, only while answers are accepted, and never after the owner is gone.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "vyrui/Popup/VyrButtonData.h"
#include "vyrui/Popup/VyrPopup.h"
#include "vyrui/VyrObject.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Label;
}  // namespace Engine

namespace VyrUI::Popup {

class VyrButton;

class VyrPopupBase : public VyrPopup {
public:
    enum class Skin { Default = 0, Success = 1, Warning = 2, Error = 3 };

    // Editor fields.
    Engine::Handle<Engine::Image> _topPanel;
    Engine::Handle<Engine::Label> _titleText;
    Engine::Handle<Engine::Label> _mainText;
    Engine::Handle<Engine::Element> _buttonParent;

    // What answer callbacks receive (null here).
    virtual VyrObject callbackData() const { return {}; }
    // Listener, skin, texts (missing ones keep the template's), then one button per
    // answer from the manager's templates. False (the error logged) when an answer's
    // button cannot be made; the popup is then unusable.
    virtual bool Initialize(IPopupListener* listener, Skin skin, const std::optional<std::string>& title,
                            const std::optional<std::string>& text, const VyrButtonDataList& vyrButtons);
    virtual void SetTitle(const std::string& text);
    virtual void SetMain(const std::string& text);
    // Hides an empty main text (it is not shown again).
    virtual void UpdateMainTextActiveState();
    // Colours the top band: Default cyan, Success green, Warning yellow, Error red.
    virtual void ApplySyte(Skin skin);
    // While false, answers are ignored and the buttons are not interactable.
    virtual void SetCanValidate(bool value);
    virtual void OnButtonClicked(const VyrButtonData& vyrButtonData);

    void Close() override;
    // Keypad Enter (or Return) presses the Enter answer, Escape the Escape answer, as a tap would.
    void OnKeybordEvent(Engine::KeyCode keyCode) override;

    // The toolkit button of answer `index` (nullptr, logged, out of range).
    Engine::Button* GetButton(int index) const;
    int buttonCount() const { return static_cast<int>(_buttons.size()); }
    bool canValidate() const { return _canValidate; }

protected:
    std::vector<Engine::Handle<Engine::Button>> _buttons;
    Engine::Handle<VyrButton> _onEnterButton;
    Engine::Handle<VyrButton> _onCloseButton;
    bool _canValidate = false;

private:
    bool _answered = false;
};

class VyrPopupText : public VyrPopupBase {};

// A popup whose template carries a text field.
class VyrPopupInput : public VyrPopupBase {
public:
    // Editor field.
    Engine::Handle<Engine::InputField> _inputField;

    // The field's text ("" without a field).
    std::string inputText() const;
};

}  // namespace VyrUI::Popup
