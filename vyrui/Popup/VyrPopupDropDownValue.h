#pragma once
// One line of a dropdown popup: a value the user may pick, shown selected or not.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/LocalizedText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "vyrui/UIElements/ButtonListener.h"
#include "vyrui/VyrObject.h"

namespace Engine {
class Button;
class Label;
class LocalizeStringEvent;
}  // namespace Engine

namespace VyrUI::Popup {

class VyrPopupDropDownValue : public Engine::Component {
public:
    using Callback = std::function<void(VyrPopupDropDownValue& line)>;

    virtual VyrObject value() const = 0;
    // Called with the line when the user taps it.
    virtual void SetCallback(Callback callback) = 0;
    // Stops listening to taps; the element itself goes with its popup.
    virtual void DestroyElement() = 0;
    // Changes the look only when the state changes, or always with `forceUpdate`.
    virtual void SetSelected(bool value, bool forceUpdate) = 0;
};

// A line showing a text, coloured by one colour block when selected and another when not.
// A plain line text is data (character, advantage and favourite-roll names) and is shown
// literally; only a localised text is rich.
class VyrPopupDropdownValueText : public VyrPopupDropDownValue {
public:
    // Editor fields.
    Engine::ColorBlock _normalColor;
    Engine::ColorBlock _selectedColor;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Label> _text;

    VyrObject value() const override { return _value; }
    bool selected() const { return _selected; }
    // Shows `text` when given, keeps `value` and listens to the button.
    virtual void InitializeValue(const std::optional<std::string>& text, const VyrObject& value);
    virtual void SetText(const std::string& text);
    void SetCallback(Callback callback) override { _callback = std::move(callback); }
    void DestroyElement() override;
    void SetSelected(bool value, bool forceUpdate) override;

protected:
    void OnDestroy() override;

    bool _selected = false;
    VyrObject _value;
    Callback _callback;

private:
    void OnButton();

    UIElements::ButtonListener _clickListener;
};

}  // namespace VyrUI::Popup

namespace VyrUI::Popup::Localized {

class LocalizedVyrPopupDropdownValueText : public VyrPopupDropdownValueText {
public:
    // Editor field: the binder on the line's text.
    Engine::Handle<Engine::LocalizeStringEvent> _localizeText;

    using VyrPopupDropdownValueText::InitializeValue;
    // An empty `text` leaves the line's text as it is.
    void InitializeValue(const Engine::LocalizedText& text, const VyrObject& value);
    void SetText(const std::string& text) override;
    void SetLocalizedText(const Engine::LocalizedText& text);
};

}  // namespace VyrUI::Popup::Localized
