#pragma once
// The popups, dropdown lines and answer buttons in the active theme: a popup's card, title
// band and background take the theme colour of its skin, lines and answers their own
// theme fills, and every text on them keeps the legibility rule in the theme's main font
// (the title in the title font). Also their templates and a popup manager that uses them.

#include <optional>

#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ApplyThemeToText.h"
#include "app/themes/ApplyTwoColorToImageShader.h"
#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "vyrui/Popup/LocalizedVyrPopupDropdown.h"
#include "vyrui/Popup/LocalizedVyrPopupText.h"
#include "vyrui/Popup/VyrButtonData.h"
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
    Engine::Handle<ApplyColorToImage> _cardColor;  // the card behind the main text
    Engine::Handle<ApplyThemeToText> _titleTheme;
    Engine::Handle<ApplyThemeToText> _mainTheme;

    // The top band white; the title band, the card and the background in the skin's slot,
    // and the title and main text legible on them.
    void ApplySyte(VyrUI::Popup::VyrPopupBase::Skin skin) override {
        if (Engine::Image* top = this->_topPanel.get()) top->SetColor(Engine::Color::White());
        const auto slot = SkinSlot(skin);
        if (!slot) return;
        if (_backgroundColors) _backgroundColors->SetMain(*slot);
        if (_cardColor) _cardColor->SetColor(*slot);
        if (_mainTheme) _mainTheme->SetBehind({SlotBackdrop(*slot)});
        if (!_titleBackgroundThemeColorTest) return;
        _titleBackgroundThemeColorTest->SetColor(*slot);
        if (_titleTheme)
            _titleTheme->SetBehind(
                {SlotBackdrop(*slot), DerivedBackdrop(*slot, _titleBackgroundThemeColorTest->_saturationDiffrence)});
    }
};

class ThemeVyrPopupText : public ThemedPopup<VyrUI::Popup::VyrPopupText> {};
class ThemeLocalizedVyrPopupText : public ThemedPopup<VyrUI::Popup::Localized::LocalizedVyrPopupText> {};
class ThemeVyrPopupDropdown : public ThemedPopup<VyrUI::Popup::VyrPopupDropdown> {};
class ThemeLocalizedVyrPopupDropdown : public ThemedPopup<VyrUI::Popup::Localized::LocalizedVyrPopupDropdown> {};

template <class Base>
class ThemedValueText : public Base {
public:
    // Editor fields.
    Engine::Handle<ApplyThemeToText> _themeTotext;
    Engine::Handle<ApplyColorToImage> _rowColor;  // the line's fill, tinted by its colour block

    // The row shows the selection; its text stays in the main font, legible on the tints of
    // the state it enters.
    void SetSelected(bool value, bool forceUpdate) override {
        const Engine::ColorBlock& tints = value ? this->_selectedColor : this->_normalColor;
        if (_themeTotext && _rowColor)
            _themeTotext->SetBehind({TintedBackdrop(_rowColor->_color, tints.normalColor),
                                     TintedBackdrop(_rowColor->_color, tints.highlightedColor)});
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
// An answer button filled with the theme colour of its type (Confirm the primary colour,
// Info the light secondary one, Cancel the secondary one), its caption legible on it.
Engine::Element& BuildThemeVyrButton(Engine::Element& parent, VyrUI::Popup::VyrButtonData::ButtonType type);
// The localised popup manager with the themed popups, lines and answer buttons.
Engine::Element& BuildThemePopupManager(Engine::Element& parent);

}  // namespace NoctavisTools
