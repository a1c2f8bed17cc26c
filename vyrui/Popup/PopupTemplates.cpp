/*
 * Builds in code the element trees for popups, dropdown lines, answer buttons and the popup
 * manager. Each kind has one shared builder that makes the parts, has the caller's addComponent
 * add the behaviour component, and stores the parts in its fields; a dynamic_cast on that
 * component decides on extras such as an input box, a line list or text binders. BuildPopupManager
 * stores the other builders as templates. The layout components settle a card's width first; then
 * the line list and the answer row choose their heights, and the card fits itself to the sum.
 */
#include "vyrui/Popup/PopupTemplates.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "vyrui/Popup/LocalizedVyrPopupManager.h"
#include "vyrui/Popup/VyrButton.h"
#include "vyrui/UIElements/TemplateParts.h"
#include "vyrui/UIElements/WidgetTemplates.h"

namespace VyrUI::Popup {

namespace {

using Engine::Color;
using Engine::Element;
using Engine::HorizontalAlignment;
using UIElements::AddBinder;
using UIElements::AddText;
using UIElements::WidgetLook;
using ButtonType = VyrButtonData::ButtonType;

// The widest a popup gets. The card's column takes 22 off each side, which leaves 396 for the
// texts, the lines and the answers.
constexpr float POPUP_WIDTH = 440.f;
// What a popup keeps free on each side of a narrow screen.
constexpr float SCREEN_MARGIN = 12.f;
constexpr float ANSWER_SPACING = 12.f;
// An answer's caption and the room around it (the caption is inset 8 on each side).
constexpr float CAPTION_ROOM = 16.f + 8.f;
// AnswerRow places its buttons with this height and BuildAnswerButton builds them with it, so both
// follow a change here.
constexpr float ANSWER_HEIGHT = 46.f;
constexpr float LINE_HEIGHT = 40.f;
constexpr float FIELD_HEIGHT = 44.f;
// Nine and a half lines: a longer list scrolls, and the cut line shows that it goes on.
constexpr float MAX_LINES_HEIGHT = 9.5f * (LINE_HEIGHT + 4.f) - 4.f;
constexpr Color LINE{0.15f, 0.11f, 0.12f, 1.f};
constexpr Color INFO{0.27f, 0.24f, 0.26f, 1.f};
constexpr Color CANCEL{0.17f, 0.13f, 0.15f, 1.f};
constexpr Color BACKGROUND{0.f, 0.f, 0.f, 0.65f};

// Minimum and preferred height are the same, so a column has no range in which to squeeze the
// element. The component is returned for callers that also set widths.
Engine::LayoutElement& FixHeight(Element& e, float height) {
    auto& layout = e.AddComponent<Engine::LayoutElement>();
    layout.SetMinHeight(height);
    layout.SetPreferredHeight(height);
    return layout;
}

// The column sets both sizes of its children: they are stretched to its full width, but spare
// height is not shared out among them.
Engine::VerticalLayoutGroup& AddColumn(Element& e, const Engine::RectOffset& padding, float spacing) {
    auto& column = e.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetPadding(padding);
    column.SetSpacing(spacing);
    column.SetChildControlSize(true, true);
    column.SetChildForceExpand(true, false);
    return column;
}

Engine::InputField& AddInputField(Element& card) {
    Element& e = card.AddChild("InputField");
    FixHeight(e, FIELD_HEIGHT);
    auto& frame = e.AddComponent<Engine::Image>();
    frame.SetColor(WidgetLook::BOX);
    frame.SetCornerRadius(6.f);
    frame.SetOutline(WidgetLook::BOX_OUTLINE, 1.f);
    Element& text = e.AddChild("Text");
    text.Stretch();
    // On a stretched element a size delta is relative to the parent, so the text is 24 narrower
    // than the box.
    text.SetSizeDelta({-24.f, 0.f});
    Engine::Label& label = AddText(text, 17.f, WidgetLook::TEXT);
    auto& field = e.AddComponent<Engine::InputField>();
    field.SetTextComponent(&label);
    field.SetCaretColor(WidgetLook::ACCENT);
    return field;
}

// Makes its element as tall as its first child's content, up to a cap.
class CappedHeight : public Engine::Component, public Engine::ILayoutElement {
public:
    // Must be set after the component is added: with 0 the element has no height at all.
    float cap = 0.f;

    void CalculateLayoutInputVertical() override {
        Element* content = element().childCount() > 0 ? element().GetChild(0) : nullptr;
        _height = content ? std::min(Engine::LayoutUtility::GetPreferredHeight(*content), cap) : 0.f;
    }
    float minHeight() const override { return _height; }
    float preferredHeight() const override { return _height; }
    // Gives up `height` for this layout pass, keeping room for one line.
    void Shrink(float height) { _height = std::max(std::min(_height, LINE_HEIGHT), _height - height); }

private:
    // The result of the current pass, after the cap and any Shrink. Shrink(74) takes 414 to 340;
    // Shrink(80) on 100 stops at 40, and a list already lower than one line keeps its height.
    float _height = 0.f;
};

// Keeps a card within its parent's height less the margins: its line list, which scrolls,
// gives up what the card lacks. Runs after the card's column has summed its children.
class FitCardToScreenHeight : public Engine::Component, public Engine::ILayoutElement {
public:
    // Both handles are filled by AddLineList. If either is empty, the card keeps its full height.
    Engine::Handle<CappedHeight> list;
    Engine::Handle<Engine::VerticalLayoutGroup> column;

    void CalculateLayoutInputVertical() override {
        CappedHeight* capped = list.get();
        Engine::VerticalLayoutGroup* group = column.get();
        const Element* parent = element().parent();
        if (!capped || !group || !parent) return;
        // With a parent 600 high the card may take 600 - 24 = 576. A column that wants 650 is 74
        // over, and the list is asked to give up those 74.
        const float excess = group->preferredHeight() - (parent->rect().height - 2.f * SCREEN_MARGIN);
        if (excess <= 0.f) return;
        capped->Shrink(excess);
        // The column summed its children before the list shrank; without a second sum the card
        // would be sized from the old total. Since the list keeps room for one line, the new total
        // can still be above the limit.
        group->CalculateLayoutInputVertical();
    }
};

// Makes its element POPUP_WIDTH wide, or as wide as its parent less the margins when that
// is narrower: a popup never reaches past a small screen.
class FitToScreenWidth : public Engine::Component, public Engine::ILayoutSelfController {
public:
    // A parent 1000 wide gives 440 and one 360 wide gives 336. Below 24 the room is negative, and
    // the clamp turns it into 0.
    void SetLayoutHorizontal() override {
        const Element* parent = element().parent();
        const float room = parent ? parent->rect().width - 2.f * SCREEN_MARGIN : POPUP_WIDTH;
        element().SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, std::clamp(room, 0.f, POPUP_WIDTH));
    }
    // The height is left to the ContentSizeFitter that BuildPopup adds to the same element.
    void SetLayoutVertical() override {}
};

// The answers side by side, or one under the other when their captions do not fit so.
class AnswerRow : public Engine::Component, public Engine::ILayoutElement, public Engine::ILayoutController {
public:
    // Reads the row's own width, so the horizontal pass must be over by the time this runs. The
    // choice it makes is kept in _stacked for SetLayoutVertical.
    void CalculateLayoutInputVertical() override {
        const std::vector<Element*> answers = Answers();
        // Side by side, the answers share the row evenly: the widest caption decides.
        float widest = 0.f;
        for (const Element* answer : answers) {
            const auto* caption = answer->GetComponentInChildren<Engine::Label>();
            // An answer without a label still counts for CAPTION_ROOM, 24.
            widest = std::max(widest, (caption ? caption->layout().PreferredWidth() : 0.f) + CAPTION_ROOM);
        }
        const float count = static_cast<float>(answers.size());
        // In a row 396 wide, two answers get (396 - 12) / 2 = 192 each and three get (396 - 24) /
        // 3 = 124, so with three a caption wider than 100 stacks them. An exact fit stays side by
        // side. The size test comes first: a single answer is never stacked, and with none the
        // division by zero is not reached.
        _stacked = answers.size() > 1 && widest > (element().rect().width - ANSWER_SPACING * (count - 1.f)) / count;
        const float rows = _stacked ? static_cast<float>(answers.size()) : 1.f;
        // Three stacked answers need 3 * 46 + 2 * 12 = 162. A row without answers still takes one
        // row's 46.
        _height = rows * ANSWER_HEIGHT + (rows - 1.f) * ANSWER_SPACING;
    }
    float minHeight() const override { return _height; }
    float preferredHeight() const override { return _height; }
    void SetLayoutHorizontal() override {}
    // Both axes here, once CalculateLayoutInputVertical has chosen.
    void SetLayoutVertical() override {
        const std::vector<Element*> answers = Answers();
        if (answers.empty()) return;
        const float width = element().rect().width;
        const float count = static_cast<float>(answers.size());
        // Stacked answers take the full width, with tops at 0, 58 and 116. Side by side in a row
        // 396 wide, three answers are 124 wide and start at 0, 136 and 272.
        const float each = _stacked ? width : (width - ANSWER_SPACING * (count - 1.f)) / count;
        for (size_t i = 0; i < answers.size(); ++i) {
            const float at = static_cast<float>(i);
            answers[i]->SetInsetAndSizeFromParentEdge(Engine::Edge::Left, _stacked ? 0.f : at * (each + ANSWER_SPACING),
                                                      each);
            answers[i]->SetInsetAndSizeFromParentEdge(Engine::Edge::Top, _stacked ? at * (ANSWER_HEIGHT + ANSWER_SPACING) : 0.f,
                                                      ANSWER_HEIGHT);
        }
    }

private:
    // Inactive children and those waiting to be destroyed get no place. Measuring and placing both
    // use this list, so they agree on the count.
    std::vector<Element*> Answers() const {
        std::vector<Element*> answers;
        for (int i = 0; i < element().childCount(); ++i)
            if (Element* child = element().GetChild(i); child && child->activeSelf() && child->alive())
                answers.push_back(child);
        return answers;
    }

    // Written by CalculateLayoutInputVertical and read by SetLayoutVertical in the same pass.
    bool _stacked = false;
    float _height = ANSWER_HEIGHT;
};

// A clipped, scrolling column of lines, as tall as the card can let it be; returns the column.
Element& AddLineList(Element& card) {
    // The viewport must become the card's child before the buttons are added, so that the column
    // places it above them.
    Element& viewport = card.AddChild("LineViewport");
    auto& capped = viewport.AddComponent<CappedHeight>();
    capped.cap = MAX_LINES_HEIGHT;
    auto& fit = card.AddComponent<FitCardToScreenHeight>();
    fit.list = &capped;
    // The card must already have its column, otherwise this handle is empty and
    // FitCardToScreenHeight does nothing. BuildPopup adds the column well before it calls this.
    fit.column = card.GetComponent<Engine::VerticalLayoutGroup>();
    viewport.AddComponent<Engine::Image>().SetColor(Color::Clear());
    viewport.AddComponent<Engine::RectMask>();
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    // CappedHeight measures child 0 of the viewport, so this has to stay the first child.
    Element& lines = viewport.AddChild("Lines");
    // Both vertical anchors and the pivot lie on the same edge, so the column grows away from that
    // edge as lines are added, while its width follows the viewport.
    lines.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    lines.SetPivot({0.5f, 0.f});
    lines.SetSizeDelta({0.f, 0.f});
    // MAX_LINES_HEIGHT counts this gap of 4 in 9.5 * (40 + 4) - 4 = 414; the two have to change
    // together.
    AddColumn(lines, {}, 4.f);
    lines.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&lines);
    return lines;
}

Engine::ColorBlock LineColors(const Color& normal, const Color& highlighted, const Color& pressed) {
    return UIElements::ButtonColors(normal, highlighted, pressed);
}

}  // namespace

// The column places its children in the order they are added: title, main text, then the input box
// or the line list, then the answers. `addComponent` must add the popup component to the root it
// is given and return it.
Element& BuildPopup(Element& parent, std::string name, const AddPopupComponent<VyrPopupBase>& addComponent) {
    return Engine::Instantiate(parent, std::move(name), [&](Element& root) {
        // Only a starting size: FitToScreenWidth replaces the width and the ContentSizeFitter the
        // height.
        root.SetSizeDelta({POPUP_WIDTH, 200.f});
        root.AddComponent<FitToScreenWidth>();
        auto& card = root.AddComponent<Engine::Image>();
        card.SetColor(WidgetLook::PANEL);
        card.SetCornerRadius(14.f);
        card.SetOutline(WidgetLook::PANEL_EDGE, 1.f);
        card.SetShadow({0.f, 0.f, 0.f, 0.8f}, 24.f, {0.f, 6.f});
        AddColumn(root, {22.f, 22.f, 28.f, 20.f}, 14.f);
        root.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);

        Element& band = root.AddChild("TopPanel");
        // Keeps the coloured band out of the column, which would otherwise give it a row of its
        // own above the title; PlaceTopRow positions it instead.
        band.AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
        UIElements::PlaceTopRow(band, 10.f, 5.f);
        band.SetSizeDelta({-36.f, 5.f});
        auto& bandImage = band.AddComponent<Engine::Image>();
        bandImage.SetCornerRadius(2.5f);
        bandImage.SetRaycastTarget(false);

        Element& title = root.AddChild("Title");
        Engine::Label& titleLabel = AddText(title, 21.f, WidgetLook::TEXT, HorizontalAlignment::Center, true);
        titleLabel.SetFontWeight(Engine::FontWeight::SemiBold);
        Element& main = root.AddChild("Main");
        Engine::Label& mainLabel = AddText(main, 16.f, WidgetLook::TEXT_DIM, HorizontalAlignment::Center, true);

        // The component has to exist before the next parts are built, because its type decides
        // which of them are needed. Its fields are still empty while it is being added, so its
        // constructor cannot use them.
        VyrPopupBase& popup = addComponent(root);
        // A dynamic_cast also matches derived types, so a localised dropdown gets its line list
        // here like a plain one.
        if (auto* input = dynamic_cast<VyrPopupInput*>(&popup)) input->_inputField = &AddInputField(root);
        if (auto* dropdown = dynamic_cast<VyrPopupDropdown*>(&popup)) dropdown->_lineParent = &AddLineList(root);
        Element& buttons = root.AddChild("Buttons");
        buttons.AddComponent<AnswerRow>();

        popup._topPanel = &bandImage;
        popup._titleText = &titleLabel;
        popup._mainText = &mainLabel;
        popup._buttonParent = &buttons;
        // WithLocalizedPopupTexts is a template, so the two localised popups share no localised
        // base class and each needs its own cast. Plain popups match neither and get no binders.
        if (auto* localized = dynamic_cast<Localized::LocalizedVyrPopupText*>(&popup)) {
            localized->_localizeTitle = &AddBinder(titleLabel);
            localized->_localizeMain = &AddBinder(mainLabel);
        } else if (auto* localizedDropdown = dynamic_cast<Localized::LocalizedVyrPopupDropdown*>(&popup)) {
            localizedDropdown->_localizeTitle = &AddBinder(titleLabel);
            localizedDropdown->_localizeMain = &AddBinder(mainLabel);
        }
    });
}

// This builder and the four after it differ only in the element name and the component they add.
// Each has the form of a template, taking a parent and returning the new element, so
// BuildPopupManager can store it by address.
Element& BuildVyrPopupText(Element& parent) {
    return BuildPopup(parent, "VyrPopupText",
                      [](Element& root) -> VyrPopupBase& { return root.AddComponent<VyrPopupText>(); });
}

Element& BuildVyrPopupInput(Element& parent) {
    return BuildPopup(parent, "VyrPopupInput",
                      [](Element& root) -> VyrPopupBase& { return root.AddComponent<VyrPopupInput>(); });
}

Element& BuildVyrPopupDropdown(Element& parent) {
    return BuildPopup(parent, "VyrPopupDropdown",
                      [](Element& root) -> VyrPopupBase& { return root.AddComponent<VyrPopupDropdown>(); });
}

Element& BuildLocalizedVyrPopupText(Element& parent) {
    return BuildPopup(parent, "LocalizedVyrPopupText", [](Element& root) -> VyrPopupBase& {
        return root.AddComponent<Localized::LocalizedVyrPopupText>();
    });
}

Element& BuildLocalizedVyrPopupDropdown(Element& parent) {
    return BuildPopup(parent, "LocalizedVyrPopupDropdown", [](Element& root) -> VyrPopupBase& {
        return root.AddComponent<Localized::LocalizedVyrPopupDropdown>();
    });
}

// Builds one dropdown line: a button whose image fills the line, with the option's text inside it.
// `addComponent` must return the line component it adds to the root.
Element& BuildPopupLine(Element& parent, std::string name,
                        const AddPopupComponent<VyrPopupDropdownValueText>& addComponent) {
    return Engine::Instantiate(parent, std::move(name), [&](Element& root) {
        // A long option wraps and the line grows with it.
        root.AddComponent<Engine::LayoutElement>().SetMinHeight(LINE_HEIGHT);
        AddColumn(root, {14.f, 14.f, 9.f, 9.f}, 0.f).SetChildAlignment(Engine::TextAnchor::MiddleLeft);
        auto& image = root.AddComponent<Engine::Image>();
        image.SetCornerRadius(6.f);
        auto& button = root.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&image);
        Element& text = root.AddChild("Text");
        Engine::Label& label = AddText(text, 16.f, WidgetLook::TEXT, HorizontalAlignment::Left, true);

        VyrPopupDropdownValueText& line = addComponent(root);
        line._button = &button;
        line._text = &label;
        // The line keeps both colour sets so that it can switch when it is selected; the button
        // starts with the normal one.
        line._normalColor = LineColors(LINE, {0.22f, 0.16f, 0.18f, 1.f}, {0.1f, 0.07f, 0.08f, 1.f});
        line._selectedColor = LineColors(WidgetLook::BUTTON, WidgetLook::BUTTON_HIGHLIGHTED, WidgetLook::BUTTON_PRESSED);
        button.SetColors(line._normalColor);
        // Only a localised line has a field for the binder that feeds its label.
        if (auto* localized = dynamic_cast<Localized::LocalizedVyrPopupDropdownValueText*>(&line))
            localized->_localizeText = &AddBinder(label);
    });
}

Element& BuildVyrPopupDropdownValueText(Element& parent) {
    return BuildPopupLine(parent, "VyrPopupDropdownValueText", [](Element& root) -> VyrPopupDropdownValueText& {
        return root.AddComponent<VyrPopupDropdownValueText>();
    });
}

Element& BuildLocalizedVyrPopupDropdownValueText(Element& parent) {
    return BuildPopupLine(parent, "LocalizedVyrPopupDropdownValueText",
                          [](Element& root) -> VyrPopupDropdownValueText& {
                              return root.AddComponent<Localized::LocalizedVyrPopupDropdownValueText>();
                          });
}

// Builds an answer button whose element name, caption and colours come from `type`. The caption
// made here is a default.
Element& BuildAnswerButton(Element& parent, ButtonType type, const AddPopupComponent<VyrButton>& addComponent) {
    return Engine::Instantiate(parent, std::string(ToString(type)) + "Button", [&](Element& root) {
        root.SetSizeDelta({120.f, ANSWER_HEIGHT});
        auto& layout = FixHeight(root, ANSWER_HEIGHT);
        layout.SetMinWidth(90.f);
        layout.SetFlexibleWidth(1.f);
        Engine::ColorBlock colors;
        // A new ButtonType needs a case here, or its button is built with default-constructed
        // colours.
        switch (type) {
            case ButtonType::Confirm:
                colors = UIElements::ButtonColors(WidgetLook::BUTTON, WidgetLook::BUTTON_HIGHLIGHTED,
                                                  WidgetLook::BUTTON_PRESSED);
                break;
            case ButtonType::Info:
                colors = UIElements::ButtonColors(INFO, {0.36f, 0.32f, 0.34f, 1.f}, {0.18f, 0.16f, 0.17f, 1.f});
                break;
            case ButtonType::Cancel:
                colors = UIElements::ButtonColors(CANCEL, {0.25f, 0.19f, 0.21f, 1.f}, {0.1f, 0.07f, 0.08f, 1.f});
                break;
        }
        UIElements::ButtonParts parts = UIElements::AddRoundedButton(root, colors, 16.f, ToString(type));
        // The image is used without a null check, so this has to follow AddRoundedButton, which
        // gives the root its image.
        if (type == ButtonType::Cancel) root.GetComponent<Engine::Image>()->SetOutline(WidgetLook::PANEL_EDGE, 1.f);
        VyrButton& button = addComponent(root);
        button._button = &parts.button;
        button._text = &parts.caption;
        // The binder works on the same caption label that _text points to.
        if (auto* localized = dynamic_cast<Localized::LocalizedVyrButton*>(&button))
            localized->_localizeTitle = &AddBinder(parts.caption);
    });
}

Element& BuildVyrButton(Element& parent, ButtonType type) {
    return BuildAnswerButton(parent, type, [](Element& root) -> VyrButton& { return root.AddComponent<VyrButton>(); });
}

Element& BuildLocalizedVyrButton(Element& parent, ButtonType type) {
    return BuildAnswerButton(parent, type,
                             [](Element& root) -> VyrButton& { return root.AddComponent<Localized::LocalizedVyrButton>(); });
}

// Builds the full-screen root with a background and a parent for popups, then hands the manager
// its templates. `addComponent` decides whether the manager is plain or localised, and so which
// buttons it gets.
Element& BuildPopupManager(Element& parent, std::string name, const AddPopupComponent<VyrPopupManager>& addComponent) {
    return Engine::Instantiate(parent, std::move(name), [&](Element& root) {
        root.Stretch();
        Element& background = root.AddChild("Background");
        background.Stretch();
        auto& backgroundImage = background.AddComponent<Engine::Image>();
        backgroundImage.SetColor(BACKGROUND);
        // The background starts hidden, as no popup is open yet; the manager holds its image in
        // _popupBackground.
        background.SetActive(false);
        Element& popups = root.AddChild("Popups");
        popups.Stretch();

        VyrPopupManager& manager = addComponent(root);
        manager._popupParent = &popups;
        manager._popupBackground = &backgroundImage;
        // Storing a builder's address builds nothing yet: each later call makes a new element
        // under the parent it is given.
        manager._infoPopupPrefab = &BuildVyrPopupText;
        manager._inputPopupPrefab = &BuildVyrPopupInput;
        manager._dropdownPopupPrefab = &BuildVyrPopupDropdown;
        manager._popupDropdownValueTextPrefab = &BuildVyrPopupDropdownValueText;
        auto* localized = dynamic_cast<Localized::LocalizedVyrPopupManager*>(&manager);
        for (ButtonType type : {ButtonType::Confirm, ButtonType::Info, ButtonType::Cancel}) {
            // Both captures are copies because the template outlives this loop and this function;
            // a reference to `type` or `localized` would dangle. One manager uses the same kind of
            // button for all three types.
            Engine::Template button = [type, isLocalized = localized != nullptr](Element& into) -> Element& {
                return isLocalized ? BuildLocalizedVyrButton(into, type) : BuildVyrButton(into, type);
            };
            manager._buttonTypeToVyrButtons.emplace_back(type, std::move(button));
        }
        // A localised manager gets these in addition to the plain templates above, since it also
        // offers the plain forms of the Show methods.
        if (localized) {
            localized->_localizedInfoPopupPrefab = &BuildLocalizedVyrPopupText;
            localized->_localizedDropdownPopupPrefab = &BuildLocalizedVyrPopupDropdown;
            localized->_localizedPopupDropdownValueTextPrefab = &BuildLocalizedVyrPopupDropdownValueText;
        }
    });
}

Element& BuildVyrPopupManager(Element& parent) {
    return BuildPopupManager(parent, "VyrPopupManager",
                             [](Element& root) -> VyrPopupManager& { return root.AddComponent<VyrPopupManager>(); });
}

Element& BuildLocalizedVyrPopupManager(Element& parent) {
    return BuildPopupManager(parent, "LocalizedVyrPopupManager", [](Element& root) -> VyrPopupManager& {
        return root.AddComponent<Localized::LocalizedVyrPopupManager>();
    });
}

}  // namespace VyrUI::Popup
