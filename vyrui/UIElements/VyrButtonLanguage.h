#pragma once
// A button standing for one language: shows the locale's name and looks selected or not.

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/LanguageLocale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace VyrUI::UIElements {

class VyrButtonLanguage : public Engine::Component {
public:
    using Callback = std::function<void(VyrButtonLanguage&)>;

    const Engine::LanguageLocale& value() const { return _value; }
    bool selected() const { return _selected; }

    // Shows the locale's name and the selection; a click calls onclick with the button.
    void Initialize(const Engine::LanguageLocale& value, bool selected, Callback onclick);
    virtual void SetText(std::string_view text);
    // Repaints only when forced or when the selection changes.
    virtual void SetSelected(bool value, bool forceUpdate);

    // Editor fields.
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Label> _text;
    Engine::ColorBlock _normalColor;
    Engine::ColorBlock _selectedColor;

protected:
    bool _selected = false;

private:
    Engine::LanguageLocale _value;
    Callback _callback;
};

}  // namespace VyrUI::UIElements
