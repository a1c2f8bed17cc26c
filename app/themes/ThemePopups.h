#pragma once
// The popups and dropdown lines in the active theme: a popup's title band and background
// take the theme colour of its skin, and a dropdown line letters its text in the title
// font while selected. Also their templates and a popup manager that uses them.

#include <optional>

#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ApplyThemeToText.h"
#include "app/themes/ApplyTwoColorToImageShader.h"
#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "vyrui/Popup/LocalizedVyrPopupDropdown.h"
#include "vyrui/Popup/LocalizedVyrPopupText.h"
#include "vyrui/Popup/VyrPopupBase.h"
#include "vyrui/Popup/VyrPopupDropDownValue.h"
#include "vyrui/Popup/VyrPopupDropdown.h"

namespace NoctavisTools {

// The theme slot of a popup skin: Default neutral, Success success, Warning warning,
// Error errors; nothing for any other value.
std::optional<ThemeData::ThemeDataColor> SkinSlot(VyrUI::Popup::VyrPopupBase::Skin skin);

template <class Base>
class ThemedPopup : public Base {
public:
    // Editor fields.
    Engine::Handle<ApplyColorAndDerivateToImageShader> _titleBackgroundThemeColorTest;
    Engine::Handle<ApplyTwoColorToImageShader> _backgroundColors;

    // The top band white, the title band and the background in the skin's slot.
    void ApplySyte(VyrUI::Popup::VyrPopupBase::Skin skin) override {
        if (Engine::Image* top = this->_topPanel.get()) top->SetColor(Engine::Color::White());
        const auto slot = SkinSlot(skin);
        if (!slot) return;
        if (_titleBackgroundThemeColorTest) _titleBackgroundThemeColorTest->SetColor(*slot);
        if (_backgroundColors) _backgroundColors->SetMain(*slot);
    }
};

class ThemeVyrPopupText : public ThemedPopup<VyrUI::Popup::VyrPopupText> {};
class ThemeLocalizedVyrPopupText : public ThemedPopup<VyrUI::Popup::Localized::LocalizedVyrPopupText> {};
class ThemeVyrPopupDropdown : public ThemedPopup<VyrUI::Popup::VyrPopupDropdown> {};
class ThemeLocalizedVyrPopupDropdown : public ThemedPopup<VyrUI::Popup::Localized::LocalizedVyrPopupDropdown> {};

template <class Base>
class ThemedValueText : public Base {
public:
    Engine::Handle<ApplyThemeToText> _themeTotext;  // editor field

    void SetSelected(bool value, bool forceUpdate) override {
        if ((forceUpdate || value != this->_selected) && _themeTotext)
            _themeTotext->SetFont(value ? ThemeData::ThemeDataPolice::Title : ThemeData::ThemeDataPolice::MainFont);
        Base::SetSelected(value, forceUpdate);
    }
};

class ThemeVyrPopupDropdownValueText : public ThemedValueText<VyrUI::Popup::VyrPopupDropdownValueText> {};
class ThemeLocalizedVyrPopupDropdownValueText
    : public ThemedValueText<VyrUI::Popup::Localized::LocalizedVyrPopupDropdownValueText> {};

Engine::Element& BuildThemeVyrPopupText(Engine::Element& parent);
Engine::Element& BuildThemeLocalizedVyrPopupText(Engine::Element& parent);
Engine::Element& BuildThemeVyrPopupDropdown(Engine::Element& parent);
Engine::Element& BuildThemeLocalizedVyrPopupDropdown(Engine::Element& parent);
Engine::Element& BuildThemeVyrPopupDropdownValueText(Engine::Element& parent);
Engine::Element& BuildThemeLocalizedVyrPopupDropdownValueText(Engine::Element& parent);
// The localised popup manager with the themed popups and lines.
Engine::Element& BuildThemePopupManager(Engine::Element& parent);

}  // namespace NoctavisTools
