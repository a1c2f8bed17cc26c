/*
 * Builds dropdown and input fields in code, each with a title row, a framed box below it and the
 * widget component on the root. Every builder hands Instantiate a callback that makes the children
 * first, then adds the component and points its fields at them. The popup dropdown and input
 * builders take the component from a function, so their variants share one layout. Parts that only
 * some variants need are added after a dynamic_cast.
 */
#include "vyrui/UIElements/FieldTemplates.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"
#include "vyrui/UIElements/TemplateParts.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"
#include "vyrui/UIElements/VyrDropDownInline.h"

namespace VyrUI::UIElements {

namespace {

using Engine::Element;
using Engine::Vector2;

// Space left of the caption, and right of it too in fields without a chevron.
constexpr float TEXT_PADDING = 12.f;
constexpr float CHEVRON_WIDTH = 28.f;
constexpr float TITLE_SIZE = 14.f;
constexpr float TEXT_SIZE = 17.f;

// Fills the parent less `left` and `right`.
void Inset(Element& e, float left, float right) {
    e.Stretch();
    e.SetPivot({0.f, 0.5f});
    e.SetAnchoredPosition({left, 0.f});
    // With the pivot on the left edge, the position sets the left margin and the negative size
    // delta takes off both: left 12 and right 34 give x = 12 and a box 46 narrower than its
    // parent.
    e.SetSizeDelta({-(left + right), 0.f});
}

// The field's root (with its size for layout groups) and its title row.
Engine::Label& AddRootAndTitle(Element& root) {
    // The same sum goes into the size delta and into the layout's minimum and preferred height, so
    // the field is equally tall inside and outside a layout group.
    float height = FieldLook::TITLE_HEIGHT + FieldLook::SPACING + FieldLook::FIELD_HEIGHT;
    root.SetSizeDelta({FieldLook::WIDTH, height});
    auto& layout = root.AddComponent<Engine::LayoutElement>();
    layout.SetMinHeight(height);
    layout.SetPreferredHeight(height);
    layout.SetFlexibleWidth(1.f);

    Element& title = root.AddChild("Title");
    PlaceTopRow(title, 0.f, FieldLook::TITLE_HEIGHT);
    Engine::Label& label = AddText(title, TITLE_SIZE, WidgetLook::TEXT_DIM, Engine::HorizontalAlignment::Left);
    label.SetFontWeight(Engine::FontWeight::SemiBold);
    return label;
}

// The framed box under the title.
Element& AddFieldBox(Element& root, const char* name) {
    Element& box = root.AddChild(name);
    // The offset repeats the first two terms of the height in AddRootAndTitle; a change to one
    // must be made in the other, or the box no longer ends at the root's bottom edge.
    PlaceTopRow(box, FieldLook::TITLE_HEIGHT + FieldLook::SPACING, FieldLook::FIELD_HEIGHT);
    auto& background = box.AddComponent<Engine::Image>();
    background.SetColor(WidgetLook::BOX);
    background.SetCornerRadius(6.f);
    background.SetOutline(WidgetLook::BOX_OUTLINE, 1.f);
    return box;
}

// `rightSpace` is the caller's to choose: it must cover whatever else sits at the right end of the
// box, or the text runs under it.
Engine::Label& AddCaption(Element& box, float rightSpace) {
    Element& caption = box.AddChild("Text");
    Inset(caption, TEXT_PADDING, rightSpace);
    return AddText(caption, TEXT_SIZE, WidgetLook::TEXT, Engine::HorizontalAlignment::Left);
}

void AddChevron(Element& box) {
    Element& chevron = box.AddChild("Chevron");
    chevron.SetAnchors({1.f, 0.f}, {1.f, 1.f});
    chevron.SetPivot({1.f, 0.5f});
    // The chevron stands 6 from the right edge, so it takes up CHEVRON_WIDTH + 6 = 34 in all. The
    // dropdown builders pass that same sum to AddCaption, and the two have to change together.
    chevron.SetAnchoredPosition({-6.f, 0.f});
    chevron.SetSizeDelta({CHEVRON_WIDTH, 0.f});
    AddText(chevron, TEXT_SIZE - 4.f, FieldLook::CHEVRON, Engine::HorizontalAlignment::Center).SetText("▼");
}

}  // namespace

Element& BuildDropDownPopupField(Element& parent, std::string name,
                                 const AddWidgetComponent<VyrDropDownPopup>& addComponent) {
    // The callback captures by reference, including the parameters of this function, so it is
    // valid only while this call runs.
    return Engine::Instantiate(parent, std::move(name), [&](Element& root) {
        Engine::Label& title = AddRootAndTitle(root);
        Element& box = AddFieldBox(root, "Button");
        // The button sits on the box rather than on the root, which keeps it apart from the title
        // row.
        auto& button = box.AddComponent<Engine::Button>();
        Engine::Label& caption = AddCaption(box, CHEVRON_WIDTH + 6.f);
        AddChevron(box);

        VyrDropDownPopup& field = addComponent(root);
        field._title = &title;
        field._button = &button;
        field._buttontext = &caption;
        // Only the localized variant has binder fields, so binders are added to the title and
        // caption just for it; the plain widget's labels get none.
        if (auto* localized = dynamic_cast<LocalizedVyrDropDownPopup*>(&field)) {
            localized->_localizeTitle = &AddBinder(title);
            localized->_localizeButtonText = &AddBinder(caption);
        }
    });
}

Element& BuildVyrDropDownPopup(Element& parent, std::string name) {
    // The return type has to be spelled out: a lambda without one would return the component by
    // value instead of a reference to the one on the root.
    return BuildDropDownPopupField(parent, std::move(name),
                                   [](Element& root) -> VyrDropDownPopup& { return root.AddComponent<VyrDropDownPopup>(); });
}

Element& BuildLocalizedVyrDropDownPopup(Element& parent, std::string name) {
    // Here the spelled-out type also converts the derived component to the base reference that the
    // shared builder expects.
    return BuildDropDownPopupField(parent, std::move(name), [](Element& root) -> VyrDropDownPopup& {
        return root.AddComponent<LocalizedVyrDropDownPopup>();
    });
}

Element& BuildVyrDropDownInline(Element& parent, std::string name) {
    return Engine::Instantiate(parent, std::move(name), [&](Element& root) {
        Engine::Label& title = AddRootAndTitle(root);
        Element& box = AddFieldBox(root, "Dropdown");
        auto& dropdown = box.AddComponent<Engine::Dropdown>();
        // A copy of the dropdown's style is changed and set back, so the settings not named here
        // keep their values.
        Engine::Dropdown::ListStyle style = dropdown.listStyle();
        style.textStyle.color = WidgetLook::TEXT;
        style.textStyle.fontSize = TEXT_SIZE;
        // List lines are as tall as the closed field.
        style.itemHeight = FieldLook::FIELD_HEIGHT;
        dropdown.SetListStyle(style);
        dropdown.SetCaptionText(&AddCaption(box, CHEVRON_WIDTH + 6.f));
        AddChevron(box);

        auto& field = root.AddComponent<VyrDropDownInline>();
        field._title = &title;
        field._dropdown = &dropdown;
    });
}

Element& BuildInputField(Element& parent, std::string name, const AddWidgetComponent<VyrInputField>& addComponent) {
    return Engine::Instantiate(parent, std::move(name), [&](Element& root) {
        Engine::Label& title = AddRootAndTitle(root);
        Element& box = AddFieldBox(root, "InputField");
        auto& input = box.AddComponent<Engine::InputField>();
        Engine::Label& text = AddCaption(box, TEXT_PADDING);
        // The box has a fixed height of one row, so longer text must stay on its line instead of
        // wrapping out of it.
        text.SetWrap(Engine::TextWrap::NoWrap);
        input.SetTextComponent(&text);

        VyrInputField& field = addComponent(root);
        field._title = &title;
        field._inputField = &input;
        // These tests are independent, not an else chain, so a field that is both validating and
        // localized gets its colours as well as its title binder.
        if (auto* validating = dynamic_cast<ValidateVyrInputField*>(&field))
            validating->SetColors(WidgetLook::TEXT, FieldLook::ERROR_TEXT);
        if (auto* localized = dynamic_cast<LocalizedVyrInputField*>(&field)) localized->_localizeTitle = &AddBinder(title);
        if (auto* localized = dynamic_cast<LocalizedValidateVyrInputField*>(&field))
            localized->_localizeTitle = &AddBinder(title);
    });
}

namespace {
// T must derive from VyrInputField, since the lambda returns the new component as that base.
template <class T>
Element& BuildInputFieldOf(Element& parent, std::string name) {
    return BuildInputField(parent, std::move(name), [](Element& root) -> VyrInputField& { return root.AddComponent<T>(); });
}
}  // namespace

Element& BuildVyrInputField(Element& parent, std::string name) {
    return BuildInputFieldOf<VyrInputField>(parent, std::move(name));
}
Element& BuildLocalizedVyrInputField(Element& parent, std::string name) {
    return BuildInputFieldOf<LocalizedVyrInputField>(parent, std::move(name));
}
Element& BuildInternalValidateVyrInputField(Element& parent, std::string name) {
    return BuildInputFieldOf<InternalValidateVyrInputField>(parent, std::move(name));
}
Element& BuildExternalValidateVyrInputField(Element& parent, std::string name) {
    return BuildInputFieldOf<ExternalValidateVyrInputField>(parent, std::move(name));
}
// The title binder comes from the cast to this type in BuildInputField. A new localized type that
// matches none of the casts there would get no binder.
Element& BuildLocalizedValidateVyrInputField(Element& parent, std::string name) {
    return BuildInputFieldOf<LocalizedValidateVyrInputField>(parent, std::move(name));
}

}  // namespace VyrUI::UIElements
