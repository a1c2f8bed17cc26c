/*
 * Builds the element trees of the character editor in code: first the single pieces (section
 * title, column section, fields, buttons, dice section), then the whole view. The whole view is
 * assembled from the outside in, a scroll view with the centred form and a save bar, and
 * CreateCharacterScene is added to its root at the end. The pieces are not built along with it:
 * their builder functions are stored in the scene's fields, for the scene to call with a parent.
 * Wording is mostly left open too, since the pieces get a binder without a text reference; the
 * save caption is bound here.
 */
#include "app/characters/CharacterEditorTemplates.h"

#include <string>

#include "app/characters/ColorFormTemplates.h"
#include "app/characters/CreateCharacterScene.h"
#include "app/characters/FavRollTemplates.h"
#include "app/characters/FormContainer.h"
#include "app/characters/SheetWidgetTemplates.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ApplyThemeToText.h"
#include "app/themes/ThemeLocalizedValidateVyrInputField.h"
#include "app/themes/ThemedParts.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "vyrui/UIElements/ColumnFlowLayoutGroup.h"
#include "vyrui/UIElements/FieldTemplates.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "vyrui/UIElements/TemplateParts.h"
#include "vyrui/UIElements/VyrFormKeyboardNavigation.h"

namespace NoctavisTools {

namespace {

using Engine::Element;
using Slot = ThemeData::ThemeDataColor;
using Police = ThemeData::ThemeDataPolice;

// Wider than this, the form stands centred: a line of three columns stays readable.
constexpr float FORM_MAX_WIDTH = 1100.f;
// Used twice in BuildCreateCharacterScene, as the bar's height and as what the scroll view gives
// up at its bottom; one constant keeps the two from overlapping or leaving a gap.
constexpr float SAVE_BAR_HEIGHT = 72.f;
// Shared by the delete and export rows and by the save button, which stands in the 72 high save
// bar and so must stay lower than that.
constexpr float BUTTON_HEIGHT = 48.f;
constexpr float ADD_BUTTON_WIDTH = 300.f;
constexpr float ADD_BUTTON_HEIGHT = 44.f;
constexpr float SECTION_TITLE_HEIGHT = 44.f;
// Three sheet columns need this much each; a narrower form shows one.
constexpr float SHEET_COLUMN_WIDTH = 260.f;

// Gives a row a fixed height for the form's column, which sizes its children from their layout
// values. Minimum and preferred height are equal, so a shortage of room does not squeeze the row
// below its wording or picture.
void Size(Element& e, float height) {
    auto& layout = e.AddComponent<Engine::LayoutElement>();
    layout.SetMinHeight(height);
    layout.SetPreferredHeight(height);
}

// The states of a button over a veil: touching shades it.
Engine::ColorBlock ShadeColors() {
    // The normal colour stays at the ColorBlock's default. Hover and press are opaque greys, the
    // press darker than the hover, while the disabled state is white at 0.4 alpha, so it fades the
    // button where the others darken it.
    Engine::ColorBlock colors;
    colors.highlightedColor = {0.88f, 0.88f, 0.88f, 1.f};
    colors.pressedColor = {0.72f, 0.72f, 0.72f, 1.f};
    colors.disabledColor = {1.f, 1.f, 1.f, 0.4f};
    colors.fadeDuration = 0.08f;
    return colors;
}

// Puts the localized view on the row's root, although the button and the caption sit on elements
// below it; code that gets the root back from a builder can therefore find the view there
// directly. The caption gets a binder with no text reference, so the wording has to be set through
// the view afterwards.
VyrUI::UIElements::LocalizedSimpleButtonView& ButtonView(Element& root, const VyrUI::UIElements::ButtonParts& parts) {
    auto& view = root.AddComponent<VyrUI::UIElements::LocalizedSimpleButtonView>();
    view._button = &parts.button;
    view._text = &parts.caption;
    view._localizeTitle = &VyrUI::UIElements::AddBinder(parts.caption);
    return view;
}

}  // namespace

// The title row is 44 high and shared by two children. The text is stretched, made 6 shorter and
// held at the top edge by its pivot, so it covers 0 to 38; the rule is 3 high on the bottom edge
// and covers 41 to 44, which leaves a gap of 3.
Element& BuildSheetSectionTitle(Element& parent) {
    return Engine::Instantiate(parent, "SectionTitle", [](Element& root) {
        Size(root, SECTION_TITLE_HEIGHT);
        Element& text = root.AddChild("Text");
        text.Stretch();
        text.SetSizeDelta({0.f, -6.f});
        text.SetPivot({0.5f, 0.f});
        auto& label =
            ThemedLabel(text, 22.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Left, Police::Title);
        // Repeats the left alignment in order to add the vertical one: the wording sits at the
        // bottom of its box, close above the rule.
        label.SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Bottom);
        VyrUI::UIElements::AddBinder(label);
        Element& rule = root.AddChild("Rule");
        rule.SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rule.SetPivot({0.f, 1.f});
        rule.SetSizeDelta({56.f, 3.f});
        auto& accent = ThemedImage(rule, Slot::primaryColor);
        // Half the rule's thickness of 3, which makes its ends round.
        accent.SetCornerRadius(1.5f);
        accent.SetRaycastTarget(false);
    });
}

Element& BuildSheetSection(Element& parent) {
    return Engine::Instantiate(parent, "Section", [](Element& root) {
        auto& columns = root.AddComponent<VyrUI::UIElements::ColumnFlowLayoutGroup>();
        // Three columns take 3 × 260 + 2 × 20 = 820. Four would take 4 × 260 + 3 × 20 = 1100, more
        // than the form has left inside its side padding even at its full 1100, so check this sum
        // before changing a width, the spacing or the padding.
        columns.SetMinColumnWidth(SHEET_COLUMN_WIDTH);
        columns.SetSpacing({20.f, 8.f});
    });
}

Element& BuildSheetTextField(Element& parent) {
    Element& field = BuildThemeLocalizedValidateVyrInputField(parent);
    // The field's default slot and the slot of its title's theme component are separate values, so
    // both are changed; setting one alone would leave the title and the field on different slots.
    // A field without the component is returned as it was built.
    if (auto* themed = field.GetComponent<ThemeLocalizedValidateVyrInputField>()) {
        themed->_defaultColorTheme = Slot::secondaryOnColorText;
        if (ApplyThemeToText* title = themed->_titleTheme.get()) title->SetColor(Slot::secondaryOnColorText);
    }
    return field;
}

Element& BuildSheetDropDown(Element& parent) {
    // The widget library's template is built first and themed afterwards, because ThemeWidget
    // works on the finished field.
    Element& field = VyrUI::UIElements::BuildLocalizedVyrDropDownPopup(parent);
    ThemeWidget(field);
    return field;
}

// In the look of the favourite rolls' add button, in the middle of its row.
Element& BuildAddBackgroundButton(Element& parent) {
    // The root is the row, which the form stretches to its full width. The button is therefore a
    // child of its own, anchored to the middle: its width is the fixed 300 and its height follows
    // the row's 44.
    return Engine::Instantiate(parent, "AddBackground", [](Element& root) {
        Size(root, ADD_BUTTON_HEIGHT);
        Element& button = root.AddChild("Button");
        button.SetAnchors({0.5f, 0.f}, {0.5f, 1.f});
        button.SetSizeDelta({ADD_BUTTON_WIDTH, 0.f});
        Engine::Label* caption = nullptr;
        // ThemedTextButton fills in caption, which is dereferenced in the same braces. That works
        // because a braced list is evaluated from left to right; as plain function arguments the
        // order would not be guaranteed and the null pointer could be read first.
        ButtonView(root, {ThemedTextButton(button, caption), *caption});
    });
}

// Quiet, at the right: a tinted band in the error colour with its picture.
namespace {

// A band of a button on its own row, with a picture and a caption, in a theme colour.
Element& BandButton(Element& parent, const char* name, const char* picture, Slot slot, bool right) {
    return Engine::Instantiate(parent, name, [&](Element& root) {
        Size(root, BUTTON_HEIGHT);
        Element& band = root.AddChild("Button");
        // Anchors and pivot share this x, so the band lies flush with the chosen edge of the row:
        // 1 for the right, 0 for the left. The width of 260 then grows inwards from that edge.
        const float side = right ? 1.f : 0.f;
        band.SetAnchors({side, 0.f}, {side, 1.f});
        band.SetPivot({side, 0.5f});
        band.SetSizeDelta({260.f, 0.f});
        auto& button = band.AddComponent<Engine::Button>();
        // The veil is both the band's background and the graphic the button's state colours act
        // on. It is the one graphic here that keeps its raycast setting; picture and caption have
        // theirs switched off so that a touch on them reaches the band.
        button.SetTargetGraphic(&Veil(band, slot, 0.16f, 8.f));
        button.SetColors(ShadeColors());
        constexpr float ICON = 24.f, ICON_LEFT = 14.f;
        Element& icon = band.AddChild("Icon");
        icon.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        icon.SetPivot({0.f, 0.5f});
        icon.SetAnchoredPosition({ICON_LEFT, 0.f});
        icon.SetSizeDelta({ICON, ICON});
        auto& image = ThemedImage(icon, slot);
        image.SetPicture(picture);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        // The caption centred in what the picture leaves.
        Element& text = band.AddChild("Text");
        // In a band 260 wide the picture covers 14 to 38. The caption's box is 2 × 14 + 24 = 52
        // narrower than the band, so 208 wide, and its right edge is held 14 from the band's: it
        // covers 38 to 246, starting where the picture ends.
        text.Stretch();
        text.SetPivot({1.f, 0.5f});
        text.SetAnchoredPosition({-ICON_LEFT, 0.f});
        text.SetSizeDelta({-(2.f * ICON_LEFT + ICON), 0.f});
        Engine::Label& caption = ThemedLabel(text, 17.f, slot, Engine::HorizontalAlignment::Center);
        caption.SetFontWeight(Engine::FontWeight::SemiBold);
        caption.SetRaycastTarget(false);
        ButtonView(root, {button, caption});
    });
}

}  // namespace

Element& BuildDeleteCharacterButton(Element& parent) {
    return BandButton(parent, "DeleteCharacter", "pictures/icons/delete.svg", Slot::errors, true);
}

Element& BuildExportCharacterButton(Element& parent) {
    return BandButton(parent, "ExportCharacter", "pictures/icons/export.svg", Slot::secondaryOnColorText, true);
}

Element& BuildDiceSection(Element& parent) {
    Element& section = BuildFormContainer(parent);
    // The dice form goes into the container's foldable part, so it folds away with it. If the
    // container component or its foldable part is missing, the section is returned without a form.
    if (auto* container = section.GetComponent<FormContainer>())
        if (Element* foldable = container->foldableTransform()) BuildCustomiseDiceForm(*foldable);
    return section;
}

Element& BuildCreateCharacterScene(Element& parent) {
    return Engine::Instantiate(parent, "CreateCharacterScene", [](Element& root) {
        root.Stretch();
        Element& view = root.AddChild("ScrollView");
        view.Stretch();
        view.SetPivot({0.5f, 0.f});
        // Stretched, then shortened by the bar's height with the pivot on the top edge, so the
        // whole loss is at the bottom, where the save bar stands.
        view.SetSizeDelta({0.f, -SAVE_BAR_HEIGHT});
        // A drag anywhere on the view scrolls it, between the rows too.
        view.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
        // Clips the form to the view; without it, scrolled rows would show over the save bar.
        view.AddComponent<Engine::RectMask>();
        auto& scroll = view.AddComponent<Engine::ScrollRect>();
        scroll.SetScrollSensitivity(56.f);

        Element& content = view.AddChild("Content");
        // Spans the view's width from its top edge and starts with no height. The fitter below
        // sets the height to what the form prefers, and with the pivot at the top the content
        // grows downwards.
        content.SetAnchors({0.f, 0.f}, {1.f, 0.f});
        content.SetPivot({0.5f, 0.f});
        content.SetSizeDelta({0.f, 0.f});
        // A horizontal group with a single child, used only to centre the form. Width is not
        // force-expanded, since that would stretch the form past its preferred width; height is,
        // so the form fills the content.
        auto& centre = content.AddComponent<Engine::HorizontalLayoutGroup>();
        centre.SetChildAlignment(Engine::TextAnchor::UpperCenter);
        centre.SetChildControlSize(true, true);
        centre.SetChildForceExpand(false, true);
        auto& fitter = content.AddComponent<Engine::ContentSizeFitter>();
        fitter.SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&content);

        Element& form = content.AddChild("Form");
        auto& width = form.AddComponent<Engine::LayoutElement>();
        // Lets the form shrink with a narrow view yet stop at 1100: in a view 1400 wide it takes
        // 1100 and leaves 150 on each side, in one 700 wide it takes 700. The flexible width of 0
        // keeps it from claiming the rest.
        width.SetMinWidth(0.f);
        width.SetPreferredWidth(FORM_MAX_WIDTH);
        width.SetFlexibleWidth(0.f);
        auto& column = form.AddComponent<Engine::VerticalLayoutGroup>();
        column.SetPadding({16.f, 16.f, 8.f, 32.f});
        column.SetSpacing(8.f);
        column.SetChildControlSize(true, true);
        // Rows are stretched to the form's width but keep their own heights, which is why the
        // builders above set a height through Size.
        column.SetChildForceExpand(true, false);
        view.AddComponent<VyrUI::UIElements::VyrFormKeyboardNavigation>()._scrollRect = &scroll;

        // The save bar: a faint band with a rule on top, the button in its middle.
        Element& bar = root.AddChild("SaveBar");
        bar.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        bar.SetPivot({0.5f, 1.f});
        bar.SetSizeDelta({0.f, SAVE_BAR_HEIGHT});
        Veil(bar, Slot::secondaryOnColorText, 0.06f, 0.f);
        Element& rule = bar.AddChild("Rule");
        rule.SetAnchors({0.f, 0.f}, {1.f, 0.f});
        rule.SetPivot({0.5f, 0.f});
        rule.SetSizeDelta({0.f, 1.f});
        Veil(rule, Slot::secondaryOnColorText, 0.2f, 0.f).SetRaycastTarget(false);
        Element& save = bar.AddChild("Save");
        // With a height of 48 in a bar of 72, the button leaves 12 free above and below.
        save.SetSizeDelta({280.f, BUTTON_HEIGHT});
        Engine::Label* saveCaption = nullptr;
        Engine::Button& saveButton = ThemedTextButton(save, saveCaption);
        VyrUI::UIElements::AddBinder(*saveCaption).SetStringReference(ApplicationManager::txt().ccSaveCharacter());

        // Added once the scroll view, form, button and fitter exist, as its fields point to them.
        // The fields are filled after AddComponent, so nothing that needs them may run before this
        // builder has finished; Inititlize is called later.
        auto& scene = root.AddComponent<CreateCharacterScene>();
        scene._currentScrollRect = &scroll;
        scene._parentTransform = &form;
        scene._validateButton = &saveButton;
        scene._contentSizeFitter = &fitter;
        // From here on the fields take builder functions, not elements. Each must append its
        // subtree to the parent it is given and return the root, with the component the scene
        // looks for on it.
        scene._localizedVyrDropDownPopup = BuildSheetDropDown;
        scene._localizedVyrInputFieldPrefab = BuildSheetTextField;
        scene._titlePrefab = BuildSheetSectionTitle;
        scene._sectionPrefab = BuildSheetSection;
        scene._characSliderPrefab = BuildCharacSlider;
        scene._deletablecharacSliderInputFieldPrefab = BuildDeletableCaracInline;
        scene._addBackgroundButtonPrefab = BuildAddBackgroundButton;
        scene._manageFavRollViewPrefab = BuildManageFavRollView;
        scene._damageableValuePrefab = BuildLocalizedDamageableValueView;
        scene._deleteButtonPrefab = BuildDeleteCharacterButton;
        scene._exportButtonPrefab = BuildExportCharacterButton;
        scene._characterColorPrefab = BuildSelectColor;
        // The dice builder rather than the plain BuildFormContainer, so a container made through
        // this field already holds its dice form.
        scene._formContainerPrefab = BuildDiceSection;
    });
}

}  // namespace NoctavisTools
