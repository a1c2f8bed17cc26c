#include "app/themes/ThemePopups.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"
#include "vyrui/Popup/PopupTemplates.h"
#include "vyrui/Popup/VyrButton.h"

namespace NoctavisTools {

namespace {

using Engine::Element;
using Slot = ThemeData::ThemeDataColor;
using Police = ThemeData::ThemeDataPolice;
using VyrUI::Popup::VyrPopupBase;
using VyrUI::Popup::VyrPopupDropdownValueText;
using ButtonType = VyrUI::Popup::VyrButtonData::ButtonType;

constexpr float TITLE_BAND_HEIGHT = 58.f;
// Half the card's spacing: the fade starts between the main text and what follows it.
constexpr float FADE_GAP = 7.f;

// Letters a template's label with a theme colour and font.
ApplyThemeToText& ThemeLabel(Element& e, Slot slot, Police police) {
    auto& text = e.AddComponent<ApplyThemeToText>();
    text._color = slot;
    text._police = police;
    return text;
}

// Places its element across the card from just under the lowest of the card's top parts
// (title band, title, main text) down to the card's foot: the texts up there stand on the
// card's plain colour, and the background fades under the lines and answers below them.
class FadeBelowTopParts : public Engine::Component, public Engine::ILayoutSelfController {
public:
    std::vector<Engine::Handle<Element>> topParts;

    void SetLayoutHorizontal() override {
        if (const Element* card = element().parent())
            element().SetInsetAndSizeFromParentEdge(Engine::Edge::Left, 0.f, card->rect().width);
    }
    // The card's column has placed the parts by now (parents lay out first).
    void SetLayoutVertical() override {
        const Element* card = element().parent();
        if (!card) return;
        const Engine::Rect cardRect = card->screenRect();
        float top = 0.f;
        for (const auto& handle : topParts)
            if (const Element* part = handle.get(); part && part->activeInHierarchy())
                top = std::max(top, part->screenRect().yMax() - cardRect.y);
        top = std::min(top + FADE_GAP, cardRect.height);
        element().SetInsetAndSizeFromParentEdge(Engine::Edge::Top, top, cardRect.height - top);
    }
};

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

// The themed look over the library's popup card: the card and its title band in the
// skin's colour, a background fading from it into the theme's dark secondary colour under
// the lines and answers, texts in the theme.
template <class Popup>
Engine::Element& BuildThemedPopup(Element& parent, const char* name) {
    return VyrUI::Popup::BuildPopup(parent, name, [](Element& root) -> VyrPopupBase& {
        auto& popup = root.AddComponent<Popup>();
        auto& card = root.AddComponent<ApplyColorToImage>();
        card._color = Slot::neutral;
        Element& background = Backdrop(root, "ThemeBackground", "pictures/ui/two_tone_background.svg", 0);
        auto& fade = background.AddComponent<FadeBelowTopParts>();
        auto& backgroundColors = background.AddComponent<ApplyTwoColorToImageShader>();
        backgroundColors._main = Slot::neutral;
        backgroundColors._secondary = Slot::secondaryColorDark;
        ApplyColorAndDerivateToImageShader* title = ThemeTitleBand(root);
        for (const char* part : {"TopPanel", "Title", "Main"})
            if (Element* e = root.Find(part)) fade.topParts.emplace_back(e);
        if (Element* titleText = root.Find("Title"))
            popup._titleTheme = ThemeLabel(*titleText, Slot::secondaryOnColorText, Police::Title);
        if (Element* mainText = root.Find("Main"))
            popup._mainTheme = ThemeLabel(*mainText, Slot::secondaryOnColorText, Police::MainFont);
        popup._titleBackgroundThemeColorTest = title;
        popup._backgroundColors = backgroundColors;
        popup._cardColor = card;
        return popup;
    });
}

// A theme fill under a button's state tints: the tints only darken it.
Engine::ColorBlock FillTints() {
    Engine::ColorBlock tints;
    tints.highlightedColor = {0.9f, 0.9f, 0.9f, 1.f};
    tints.pressedColor = {0.72f, 0.72f, 0.72f, 1.f};
    tints.selectedColor = Engine::Color::White();
    tints.fadeDuration = 0.08f;
    return tints;
}

// An answer's fill and the text drawn on it.
struct AnswerSlots {
    Slot fill, text;
};
AnswerSlots AnswerSlotsOf(ButtonType type) {
    switch (type) {
        case ButtonType::Confirm: return {Slot::primaryColor, Slot::primaryOnColorText};
        case ButtonType::Info: return {Slot::secondaryColorLight, Slot::secondaryOnColorText};
        case ButtonType::Cancel: return {Slot::secondaryColor, Slot::secondaryOnColorText};
    }
    return {Slot::primaryColor, Slot::primaryOnColorText};
}

template <class Line>
Engine::Element& BuildThemedLine(Element& parent, const char* name) {
    return VyrUI::Popup::BuildPopupLine(parent, name, [](Element& root) -> VyrPopupDropdownValueText& {
        auto& line = root.AddComponent<Line>();
        auto& row = root.AddComponent<ApplyColorToImage>();
        row._color = Slot::primaryColor;
        line._rowColor = row;
        if (Element* text = root.Find("Text")) line._themeTotext = ThemeLabel(*text, Slot::primaryOnColorText, Police::MainFont);
        return line;
    });
}

// Lines in the primary colour: dimmed when not selected, full when selected. A touched line
// darkens further rather than lighten, so the text colour chosen for it stays legible.
void ThemeLineColors(Element& lineRoot) {
    auto* line = lineRoot.GetComponent<VyrPopupDropdownValueText>();
    if (!line) return;
    line->_normalColor.normalColor = {0.62f, 0.62f, 0.62f, 1.f};
    line->_normalColor.highlightedColor = {0.55f, 0.55f, 0.55f, 1.f};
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

Element& BuildThemeVyrButton(Element& parent, ButtonType type) {
    return VyrUI::Popup::BuildAnswerButton(parent, type, [type](Element& root) -> VyrUI::Popup::VyrButton& {
        auto& answer = root.AddComponent<VyrUI::Popup::Localized::LocalizedVyrButton>();
        const AnswerSlots slots = AnswerSlotsOf(type);
        root.AddComponent<ApplyColorToImage>()._color = slots.fill;
        const Engine::ColorBlock tints = FillTints();
        if (auto* button = root.GetComponent<Engine::Button>()) button->SetColors(tints);
        if (Element* text = root.Find("Text"))
            ThemeLabel(*text, slots.text, Police::MainFont)._behind = {TintedBackdrop(slots.fill, tints.normalColor),
                                                                      TintedBackdrop(slots.fill, tints.highlightedColor)};
        return answer;
    });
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
        manager->_buttonTypeToVyrButtons.clear();
        for (ButtonType type : {ButtonType::Confirm, ButtonType::Info, ButtonType::Cancel})
            manager->_buttonTypeToVyrButtons.emplace_back(
                type, [type](Element& into) -> Element& { return BuildThemeVyrButton(into, type); });
    }
    return made;
}

}  // namespace NoctavisTools
