#include "app/themes/ThemePopups.h"


#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"
#include "vyrui/Popup/PopupTemplates.h"

namespace NoctavisTools {

namespace {

using Engine::Element;
using Slot = ThemeData::ThemeDataColor;
using Police = ThemeData::ThemeDataPolice;
using VyrUI::Popup::VyrPopupBase;
using VyrUI::Popup::VyrPopupDropdownValueText;

constexpr float TITLE_BAND_HEIGHT = 58.f;

// Letters a template's label with a theme colour and font.
ApplyThemeToText& ThemeLabel(Element& e, Slot slot, Police police) {
    auto& text = e.AddComponent<ApplyThemeToText>();
    text._color = slot;
    text._police = police;
    return text;
}

// A picture behind the card's content, out of its layout.
Element& Backdrop(Element& root, const char* name, const char* picture, int siblingIndex) {
    Element& e = root.AddChild(name);
    e.AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
    e.SetSiblingIndex(siblingIndex);
    auto& image = e.AddComponent<Engine::Image>();
    image.SetPicture(picture);
    image.SetRaycastTarget(false);
    return e;
}

// The top panel becomes the title band itself: its tint turns white under the themed skins,
// so the band shows its picture in the skin's colours, edge to edge.
ApplyColorAndDerivateToImageShader* ThemeTitleBand(Element& root) {
    Element* band = root.Find("TopPanel");
    auto* image = band ? band->GetComponent<Engine::Image>() : nullptr;
    if (!image) return nullptr;
    band->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    band->SetPivot({0.5f, 0.f});
    band->SetAnchoredPosition({0.f, 0.f});
    band->SetSizeDelta({0.f, TITLE_BAND_HEIGHT});
    image->SetPicture("pictures/ui/two_tone_title.svg");
    auto& title = band->AddComponent<ApplyColorAndDerivateToImageShader>();
    title._color = Slot::neutral;
    // Pictures are square-cornered: the card follows, so no corner shows past them.
    if (auto* card = root.GetComponent<Engine::Image>()) card->SetCornerRadius(0.f);
    return &title;
}

// The themed look over the library's popup card: a background from the skin's colour into
// the theme's dark secondary colour, a title band in the skin's colour, texts in the theme.
template <class Popup>
Engine::Element& BuildThemedPopup(Element& parent, const char* name) {
    return VyrUI::Popup::BuildPopup(parent, name, [](Element& root) -> VyrPopupBase& {
        auto& popup = root.AddComponent<Popup>();
        Element& background = Backdrop(root, "ThemeBackground", "pictures/ui/two_tone_background.svg", 0);
        background.Stretch();
        auto& backgroundColors = background.AddComponent<ApplyTwoColorToImageShader>();
        backgroundColors._main = Slot::neutral;
        backgroundColors._secondary = Slot::secondaryColorDark;
        ApplyColorAndDerivateToImageShader* title = ThemeTitleBand(root);
        if (Element* titleText = root.Find("Title")) ThemeLabel(*titleText, Slot::secondaryOnColorText, Police::Title);
        if (Element* mainText = root.Find("Main")) ThemeLabel(*mainText, Slot::secondaryOnColorText, Police::MainFont);
        popup._titleBackgroundThemeColorTest = title;
        popup._backgroundColors = backgroundColors;
        return popup;
    });
}

template <class Line>
Engine::Element& BuildThemedLine(Element& parent, const char* name) {
    return VyrUI::Popup::BuildPopupLine(parent, name, [](Element& root) -> VyrPopupDropdownValueText& {
        auto& line = root.AddComponent<Line>();
        root.AddComponent<ApplyColorToImage>()._color = Slot::primaryColor;
        if (Element* text = root.Find("Text")) line._themeTotext = ThemeLabel(*text, Slot::primaryOnColorText, Police::MainFont);
        return line;
    });
}

// Lines in the primary colour: dimmed when not selected, full when selected.
void ThemeLineColors(Element& lineRoot) {
    auto* line = lineRoot.GetComponent<VyrPopupDropdownValueText>();
    if (!line) return;
    line->_normalColor.normalColor = {0.62f, 0.62f, 0.62f, 1.f};
    line->_normalColor.highlightedColor = {0.72f, 0.72f, 0.72f, 1.f};
    line->_normalColor.selectedColor = line->_normalColor.normalColor;
    line->_selectedColor = Engine::ColorBlock{};
    if (auto* button = line->_button.get()) button->SetColors(line->selected() ? line->_selectedColor : line->_normalColor);
}

}  // namespace

std::optional<ThemeData::ThemeDataColor> SkinSlot(VyrPopupBase::Skin skin) {
    switch (skin) {
        case VyrPopupBase::Skin::Default: return Slot::neutral;
        case VyrPopupBase::Skin::Success: return Slot::success;
        case VyrPopupBase::Skin::Warning: return Slot::warning;
        case VyrPopupBase::Skin::Error: return Slot::errors;
    }
    return std::nullopt;
}

Element& BuildThemeVyrPopupText(Element& parent) {
    return BuildThemedPopup<ThemeVyrPopupText>(parent, "ThemeVyrPopupText");
}
Element& BuildThemeLocalizedVyrPopupText(Element& parent) {
    return BuildThemedPopup<ThemeLocalizedVyrPopupText>(parent, "ThemeLocalizedVyrPopupText");
}
Element& BuildThemeVyrPopupDropdown(Element& parent) {
    return BuildThemedPopup<ThemeVyrPopupDropdown>(parent, "ThemeVyrPopupDropdown");
}
Element& BuildThemeLocalizedVyrPopupDropdown(Element& parent) {
    return BuildThemedPopup<ThemeLocalizedVyrPopupDropdown>(parent, "ThemeLocalizedVyrPopupDropdown");
}
Element& BuildThemeVyrPopupDropdownValueText(Element& parent) {
    Element& line = BuildThemedLine<ThemeVyrPopupDropdownValueText>(parent, "ThemeVyrPopupDropdownValueText");
    ThemeLineColors(line);
    return line;
}
Element& BuildThemeLocalizedVyrPopupDropdownValueText(Element& parent) {
    Element& line =
        BuildThemedLine<ThemeLocalizedVyrPopupDropdownValueText>(parent, "ThemeLocalizedVyrPopupDropdownValueText");
    ThemeLineColors(line);
    return line;
}

Element& BuildThemePopupManager(Element& parent) {
    Element& made = VyrUI::Popup::BuildLocalizedVyrPopupManager(parent);
    if (auto* manager = made.GetComponent<VyrUI::Popup::Localized::LocalizedVyrPopupManager>()) {
        manager->_infoPopupPrefab = BuildThemeVyrPopupText;
        manager->_dropdownPopupPrefab = BuildThemeVyrPopupDropdown;
        manager->_popupDropdownValueTextPrefab = BuildThemeVyrPopupDropdownValueText;
        manager->_localizedInfoPopupPrefab = BuildThemeLocalizedVyrPopupText;
        manager->_localizedDropdownPopupPrefab = BuildThemeLocalizedVyrPopupDropdown;
        manager->_localizedPopupDropdownValueTextPrefab = BuildThemeLocalizedVyrPopupDropdownValueText;
    }
    return made;
}

}  // namespace NoctavisTools
