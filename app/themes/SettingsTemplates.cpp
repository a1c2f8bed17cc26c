/*
 * Builds the element trees of the settings screen, from single rows up to the whole scene. Each
 * public builder passes Engine::Instantiate a lambda that creates the children, adds their
 * components and stores pointers to them in the root's own component, which is how that component
 * later reaches its parts. The builders nest: the scene calls BuildSelectTheme, which calls
 * BuildThemeDataForm, which calls BuildThemePreview. Creation order is screen order inside a
 * column, since children are appended and stacked. Most parts take their colours from the active
 * theme through slots, while the preview card and the samples are left unpainted here for
 * ThemePreview.
 */
#include "app/themes/SettingsTemplates.h"

#include <string>

#include "app/characters/ColorFormTemplates.h"
#include "app/characters/CustomiseDiceForm.h"
#include "app/characters/ExtendButton.h"
#include "app/characters/FavRollTemplates.h"
#include "app/characters/FormContainer.h"
#include "app/characters/ManageFavRollView.h"
#include "app/characters/SelectColor.h"
#include "app/characters/SheetWidgetTemplates.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ApplyThemeToText.h"
#include "app/themes/ApplicationDataScene.h"
#include "app/themes/ReadableColumn.h"
#include "app/themes/SelectTheme.h"
#include "app/themes/ThemeDataForm.h"
#include "app/themes/ThemePreview.h"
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
#include "vyrui/UIElements/FieldTemplates.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "vyrui/UIElements/VyrToggle.h"
#include "vyrui/UIElements/WidgetTemplates.h"

namespace NoctavisTools {

namespace {

using Engine::Element;
using Slot = ThemeData::ThemeDataColor;
using Police = ThemeData::ThemeDataPolice;

constexpr float SECTION_PADDING = 12.f;
constexpr float SECTION_SPACING = 8.f;
constexpr float SECTION_TITLE = 32.f;
constexpr float BUTTON_HEIGHT = 44.f;
constexpr float COLOR_ROW = 44.f;
// A colour row keeps CODE_WIDTH + SWATCH + 2 * GAP = 118 + 30 + 16 = 164 units at its right for
// the code and the swatch; the title gets the rest.
constexpr float CODE_WIDTH = 118.f;
constexpr float SWATCH = 30.f;
constexpr float GAP = 8.f;
// Must hold the parts placed by hand inside the card: the lowest one starts at 104 and is 44 high,
// so it ends at 148 and leaves 16 units below.
constexpr float PREVIEW_CARD = 164.f;
constexpr float CONTRAST_ROW = 36.f;
constexpr float HINT_HEIGHT = 40.f;  // two lines
constexpr float SAMPLE_WIDTH = 52.f;
constexpr float RATIO_WIDTH = 64.f;
constexpr float MARK_WIDTH = 24.f;
constexpr float VIEW_TITLE = 56.f;
constexpr float TOGGLE_ROW = 52.f;
// Used twice, as the height of the bar and as the height the scroll view gives up, so that the two
// meet without overlapping.
constexpr float SAVE_BAR = 72.f;
constexpr float SAVE_BUTTON_WIDTH = 280.f;
constexpr float SECTIONS_SPACING = 16.f;

// A fixed height for the parent's vertical layout.
Engine::LayoutElement& FixedHeight(Element& e, float height) {
    // Reuses a LayoutElement that the element already has, because the library's widgets can come
    // with one and the height must be set in a single place.
    auto* layout = e.GetComponent<Engine::LayoutElement>();
    if (!layout) layout = &e.AddComponent<Engine::LayoutElement>();
    // Minimum and preferred height are equal, so the element asks for the same height even when
    // its column is short of room.
    layout->SetMinHeight(height);
    layout->SetPreferredHeight(height);
    return *layout;
}

// Children fill the column's width but are not stretched to fill its height: each takes the height
// it asks for, which is why the parts set one with FixedHeight.
Engine::VerticalLayoutGroup& Column(Element& e, float spacing, float padding = 0.f) {
    auto& column = e.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    column.SetPadding({padding, padding, padding, padding});
    column.SetChildControlSize(true, true);
    column.SetChildForceExpand(true, false);
    return column;
}

// A label in a theme colour and font that takes no taps.
Engine::Label& ThemedText(Element& e, float size, Slot slot, Police police = Police::MainFont,
                          Engine::TextWrap wrap = Engine::TextWrap::Ellipsis) {
    // ThemedLabel is always asked for left alignment here; callers that need another one set it on
    // the returned label.
    auto& label = ThemedLabel(e, size, slot, Engine::HorizontalAlignment::Left, police);
    label.SetWrap(wrap);
    label.SetRaycastTarget(false);
    return label;
}

// A label the preview paints itself, in the edited theme rather than the active one.
Engine::Label& PlainText(Element& e, float size, Engine::HorizontalAlignment align, Engine::TextWrap wrap) {
    auto& label = e.AddComponent<Engine::Label>();
    label.SetFontSize(size);
    label.SetAlignment(align, Engine::VerticalAlignment::Middle);
    label.SetWrap(wrap);
    label.SetRaycastTarget(false);
    return label;
}

Engine::LocalizeStringEvent& Bind(Engine::Label& label, const Engine::LocalizedText& text) {
    // The binder sits on the label's own element, so a label and the source of its text stay
    // together.
    auto& binder = label.element().AddComponent<Engine::LocalizeStringEvent>();
    binder.SetTarget(&label);
    binder.SetStringReference(text);
    return binder;
}

// A themed validating field whose title reads on the view's background.
ThemeLocalizedValidateVyrInputField* ThemedField(Element& root) {
    auto* field = root.GetComponent<ThemeLocalizedValidateVyrInputField>();
    // Callers store the result as it is, so a root without the component leaves their handle
    // empty.
    if (!field) return nullptr;
    // The field's stored default and the title's present colour are set together, so that both
    // name the same slot.
    field->_defaultColorTheme = Slot::secondaryOnColorText;
    if (ApplyThemeToText* title = field->_titleTheme.get()) title->SetColor(Slot::secondaryOnColorText);
    return field;
}

// The widget library's button, filled with a theme colour and captioned in another.
void ThemeButton(Element& root, Slot fill, Slot caption) {
    // The fill is a slot rather than a fixed colour, so the button follows the theme. The caption
    // is looked up by the child name "Text"; without such a child only the fill is themed.
    root.AddComponent<ApplyColorToImage>()._color = fill;
    // A default ColorBlock replaces the state colours the widget library gave the button, which
    // were chosen for its own fill and not for a theme colour.
    if (auto* button = root.GetComponent<Engine::Button>()) button->SetColors(Engine::ColorBlock{});
    if (Element* text = root.Find("Text")) text->AddComponent<ApplyThemeToText>()._color = caption;
}

// A popup dropdown in the views' colours.
VyrUI::UIElements::LocalizedVyrDropDownPopup* Dropdown(Element& parent, const char* name) {
    Element& root = VyrUI::UIElements::BuildLocalizedVyrDropDownPopup(parent, name);
    // Themes the whole widget from its root, so callers only adjust what differs, as
    // BuildSelectTheme does with the title.
    ThemeWidget(root);
    return root.GetComponent<VyrUI::UIElements::LocalizedVyrDropDownPopup>();
}

// A colour code on one row: its title, the "#RRGGBB" field and the swatch of its colour.
ThemeLocalizedValidateVyrInputField* ColorRow(Element& parent, const char* name, Engine::Handle<Engine::Image>& swatch) {
    Element& root = BuildThemeLocalizedValidateVyrInputField(parent, name);
    FixedHeight(root, COLOR_ROW);
    if (Element* title = root.Find("Title")) {
        // Two lines on a narrow screen rather than a cut name.
        if (auto* label = title->GetComponent<Engine::Label>()) label->SetWrap(Engine::TextWrap::Wrap);
        // Stretched over the row, then narrowed by 164 units; the left pivot makes the whole cut
        // fall on the right. In a row 400 wide the title covers 0 to 236.
        title->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        title->SetPivot({0.f, 0.5f});
        title->SetAnchoredPosition({0.f, 0.f});
        title->SetSizeDelta({-(CODE_WIDTH + SWATCH + 2.f * GAP), 0.f});
    }
    if (Element* box = root.Find("InputField")) {
        // Hung from the right edge, with SWATCH + GAP = 38 units left free for the swatch. In a
        // row 400 wide the box covers 244 to 362 and the swatch 370 to 400.
        box->SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
        box->SetPivot({1.f, 0.5f});
        box->SetAnchoredPosition({-(SWATCH + GAP), 0.f});
        box->SetSizeDelta({CODE_WIDTH, COLOR_ROW - 4.f});
    }
    Element& sample = root.AddChild("Swatch");
    sample.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    sample.SetPivot({1.f, 0.5f});
    sample.SetSizeDelta({SWATCH, SWATCH});
    auto& image = sample.AddComponent<Engine::Image>();
    image.SetCornerRadius(6.f);
    image.SetOutline(VyrUI::UIElements::WidgetLook::BOX_OUTLINE, 1.f);
    image.SetRaycastTarget(false);
    // Handed back through the reference because the function's return value is the field; no
    // colour is set on the swatch here.
    swatch = &image;
    return ThemedField(root);
}

// A child of a row at the row's right edge, `right` from it.
Element& RightOf(Element& row, const char* name, float right, float width, float height) {
    Element& e = row.AddChild(name);
    // Anchor and pivot both sit at the middle of the right edge, so `right` is the distance
    // between the two right edges whatever the row's width.
    e.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    e.SetPivot({1.f, 0.5f});
    e.SetAnchoredPosition({-right, 0.f});
    e.SetSizeDelta({width, height});
    return e;
}

}  // namespace

// The root gets a column but no fixed height, so its height follows from its heading, card, hint
// and contrast rows. Inside the card nothing is laid out automatically: the parts have fixed
// places.
Element& BuildThemePreview(Element& parent) {
    return Engine::Instantiate(parent, "ThemePreview", [](Element& root) {
        Column(root, SECTION_SPACING);
        const auto& txt = ApplicationManager::txt();
        auto& preview = root.AddComponent<ThemePreview>();

        Element& heading = root.AddChild("Heading");
        FixedHeight(heading, SECTION_TITLE);
        Bind(ThemedText(heading, 18.f, Slot::secondaryOnColorText, Police::Title), txt.themePreview());

        // The card in the edited theme.
        Element& card = root.AddChild("Card");
        FixedHeight(card, PREVIEW_CARD);
        auto& cardImage = card.AddComponent<Engine::Image>();
        cardImage.SetCornerRadius(10.f);
        cardImage.SetOutline(VyrUI::UIElements::WidgetLook::BOX_OUTLINE, 1.f);
        cardImage.SetRaycastTarget(false);
        // Like the labels and the button below, the card is stored without a colour, since it must
        // show the edited theme and not the active one.
        preview._card = &cardImage;
        // Places a strip across the card, measured from its top edge with y growing downwards. The
        // width delta of -32 around a centred pivot leaves 16 units on each side. Title covers 12
        // to 46, body 48 to 92 and actions 104 to 148 of the 164 available.
        auto place = [&card](const char* name, float top, float height) -> Element& {
            Element& e = card.AddChild(name);
            e.SetAnchors({0.f, 0.f}, {1.f, 0.f});
            e.SetPivot({0.5f, 0.f});
            e.SetAnchoredPosition({0.f, top});
            e.SetSizeDelta({-32.f, height});
            return e;
        };
        Element& title = place("Title", 12.f, 34.f);
        preview._title = &PlainText(title, 24.f, Engine::HorizontalAlignment::Left, Engine::TextWrap::Ellipsis);
        Bind(*preview._title, txt.previewTitle());
        Element& body = place("Body", 48.f, 44.f);
        preview._body = &PlainText(body, 16.f, Engine::HorizontalAlignment::Left, Engine::TextWrap::Wrap);
        // PlainText centres vertically; the body starts at the top instead, so that a one-line
        // text stays close under the title.
        preview._body->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Top);
        Bind(*preview._body, txt.previewBody());
        Element& actions = place("Actions", 104.f, 44.f);
        Element& button = actions.AddChild("Button");
        button.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        button.SetPivot({0.f, 0.5f});
        button.SetSizeDelta({132.f, 40.f});
        // Only the picture of a button: it has no Button component and takes no taps.
        auto& buttonImage = button.AddComponent<Engine::Image>();
        buttonImage.SetCornerRadius(8.f);
        buttonImage.SetRaycastTarget(false);
        preview._button = &buttonImage;
        Element& caption = button.AddChild("Text");
        caption.Stretch();
        caption.SetSizeDelta({-12.f, 0.f});
        preview._buttonText = &PlainText(caption, 17.f, Engine::HorizontalAlignment::Center, Engine::TextWrap::Ellipsis);
        preview._buttonText->SetFontWeight(Engine::FontWeight::SemiBold);
        Bind(*preview._buttonText, txt.previewButton());
        Element& error = actions.AddChild("Error");
        error.Stretch();
        error.SetPivot({0.f, 0.5f});
        // Starts 16 units after the button, at 132 + 16 = 148, and gives up the same 148 in width,
        // so its right edge stays on that of the strip. Both numbers must change with the button's
        // width.
        error.SetAnchoredPosition({132.f + 16.f, 0.f});
        error.SetSizeDelta({-(132.f + 16.f), 0.f});
        preview._error = &PlainText(error, 16.f, Engine::HorizontalAlignment::Left, Engine::TextWrap::Ellipsis);
        Bind(*preview._error, txt.previewError());

        Element& hint = root.AddChild("Hint");
        FixedHeight(hint, HINT_HEIGHT);
        Bind(ThemedText(hint, 14.f, Slot::secondaryOnColorText, Police::MainFont, Engine::TextWrap::Wrap),
             txt.contrastHint());

        // One row per text and background pair: sample, name, ratio, mark.
        for (size_t i = 0; i < ThemePreview::CONTRAST_PAIRS.size(); ++i) {
            // The index ties everything together: pair i names row i and fills _contrastRows[i],
            // so that array needs a place for each entry of CONTRAST_PAIRS.
            Element& row = root.AddChild("Contrast" + std::to_string(i));
            FixedHeight(row, CONTRAST_ROW);
            Element& sample = row.AddChild("Sample");
            sample.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
            sample.SetPivot({0.f, 0.5f});
            sample.SetSizeDelta({SAMPLE_WIDTH, CONTRAST_ROW - 6.f});
            auto& sampleImage = sample.AddComponent<Engine::Image>();
            sampleImage.SetCornerRadius(6.f);
            sampleImage.SetOutline(VyrUI::UIElements::WidgetLook::BOX_OUTLINE, 1.f);
            sampleImage.SetRaycastTarget(false);
            Element& sampleText = sample.AddChild("Text");
            sampleText.Stretch();
            auto& sampleLabel = PlainText(sampleText, 16.f, Engine::HorizontalAlignment::Center, Engine::TextWrap::NoWrap);
            sampleLabel.SetFontWeight(Engine::FontWeight::SemiBold);
            sampleLabel.SetPlainText("Aa");
            Element& name = row.AddChild("Name");
            name.Stretch();
            name.SetPivot({0.f, 0.5f});
            name.SetAnchoredPosition({SAMPLE_WIDTH + GAP, 0.f});
            // Leaves out the sample, the ratio, the mark and three gaps: 52 + 64 + 24 + 24 = 164.
            // In a row 400 wide the name covers 60 to 296, the ratio 304 to 368 and the mark 376
            // to 400.
            name.SetSizeDelta({-(SAMPLE_WIDTH + RATIO_WIDTH + MARK_WIDTH + 3.f * GAP), 0.f});
            // Two lines where a long name needs them.
            Bind(ThemedText(name, 14.f, Slot::secondaryOnColorText, Police::MainFont, Engine::TextWrap::Wrap),
                 (txt.*ThemePreview::CONTRAST_PAIRS[i].name)());
            Element& ratio = RightOf(row, "Ratio", MARK_WIDTH + GAP, RATIO_WIDTH, CONTRAST_ROW);
            auto& ratioLabel = ThemedText(ratio, 15.f, Slot::secondaryOnColorText);
            // Right alignment lines the ratios up in front of the mark, whatever their number of
            // digits.
            ratioLabel.SetAlignment(Engine::HorizontalAlignment::Right, Engine::VerticalAlignment::Middle);
            Element& mark = RightOf(row, "Warning", 0.f, MARK_WIDTH, CONTRAST_ROW);
            ThemedText(mark, 18.f, Slot::secondaryOnColorText).SetPlainText("⚠");
            // The order must follow the fields of the row's type. For the mark the element is kept
            // and not its label, so it can be switched as a whole.
            preview._contrastRows[i] = {&sampleImage, &sampleLabel, &ratioLabel, &mark};
        }
    });
}

Element& BuildThemeDataForm(Element& parent) {
    return Engine::Instantiate(parent, "ThemeDataForm", [](Element& root) {
        // The height starts at 0 and nothing here measures the content. The form receives both the
        // LayoutElement that carries the height and the column whose padding and spacing count
        // towards it.
        auto& layout = FixedHeight(root, 0.f);
        auto& column = Column(root, SECTION_SPACING);
        auto& form = root.AddComponent<ThemeDataForm>();
        form._layoutElement = &layout;
        form._layoutGroup = &column;

        Element& remove = VyrUI::UIElements::BuildLocalizedSimpleButtonView(root, "RemoveTheme");
        FixedHeight(remove, BUTTON_HEIGHT);
        // The removal button is filled with the errors colour, which sets it apart from the save
        // button in the primary colour.
        ThemeButton(remove, Slot::errors, Slot::secondaryOnColorText);
        form._removeTheme = remove.GetComponent<VyrUI::UIElements::LocalizedSimpleButtonView>();

        form._themeNameInputField = ThemedField(BuildThemeLocalizedValidateVyrInputField(root, "ThemeName"));
        form._mainFontSelection = Dropdown(root, "MainFont");
        form._titleFontSelection = Dropdown(root, "TitleFont");
        // The table drives the rows: each entry gives a slot, whose enum name becomes the
        // element's name, and the form's member that receives the field. The swatch goes to the
        // same index i, so _colorSwatches and COLOR_FIELDS must keep the same order and length.
        for (size_t i = 0; i < ThemeDataForm::COLOR_FIELDS.size(); ++i) {
            const ThemeDataForm::ColorField& color = ThemeDataForm::COLOR_FIELDS[i];
            const std::string name = VyrSpace::EnumName(color.slot);
            // Reads as form.*(color.field): the entry's member pointer selects which handle of the
            // form is assigned.
            form.*color.field = ColorRow(root, name.c_str(), form._colorSwatches[i]);
        }
        // Built last, so that the preview stands below the fields it illustrates.
        form._preview = BuildThemePreview(root).GetComponent<ThemePreview>();
    });
}

Element& BuildSelectTheme(Element& parent) {
    return Engine::Instantiate(parent, "SelectTheme", [](Element& root) {
        // As in the theme form, the height starts at 0, and the section gets the LayoutElement and
        // the column that a later height depends on.
        auto& layout = FixedHeight(root, 0.f);
        Veil(root, Slot::secondaryOnColorText, 0.06f, 10.f);
        auto& column = Column(root, SECTION_SPACING, SECTION_PADDING);
        auto& section = root.AddComponent<SelectTheme>();
        section._layoutElement = &layout;
        section._layoutGroup = &column;

        // The dropdown's title is the section's (its popup shows it too), lettered as the
        // other sections' titles are.
        auto* selection = Dropdown(root, "ThemeSelection");
        section._themeSelection = selection;
        // The section reads its title and its LayoutElement from the dropdown, so without the
        // dropdown these handles stay empty as well.
        if (selection) {
            section._themeSelectionLayoutElement = selection->GetComponent<Engine::LayoutElement>();
            section._title = selection->_localizeTitle;
            if (Engine::Label* title = selection->_title.get()) {
                title->SetFontSize(18.f);
                title->SetFontWeight(Engine::FontWeight::Normal);
                if (auto* theme = title->GetComponent<ApplyThemeToText>()) theme->SetFont(Police::Title);
            }
        }

        // Built before the form it folds so that it stands above it; the two are linked only once
        // the form exists, at the end.
        Element& extend = BuildExtendButton(root);
        section._extendButton = extend.GetComponent<ExtendButton>();
        section._extendButtonLayoutElement = extend.GetComponent<Engine::LayoutElement>();

        Element& formElement = BuildThemeDataForm(root);
        // The section starts folded. An inactive child counts for nothing in StackHeight, neither
        // its height nor a gap.
        formElement.SetActive(false);
        section._themeDataForm = formElement.GetComponent<ThemeDataForm>();
        section._themeDataFormLayoutElement = formElement.GetComponent<Engine::LayoutElement>();
        // Gives the button the element it folds and unfolds, which is the form's root and not its
        // component.
        if (ExtendButton* button = section._extendButton.get()) button->SetControlledTransform(&formElement);
    });
}

// Root of the screen, with two children that share its height: the scroll view above and the save
// bar below. The scroll view is filled first because several sections need a pointer to it.
Element& BuildApplicationDataScene(Element& parent) {
    return Engine::Instantiate(parent, "ApplicationDataScene", [](Element& root) {
        root.Stretch();
        auto& scene = root.AddComponent<ApplicationDataScene>();
        const auto& txt = ApplicationManager::txt();

        // The sections scroll above the save bar.
        Element& viewport = root.AddChild("Scroll");
        viewport.Stretch();
        // With the pivot on the top edge, the height taken off is lost at the bottom. On a screen
        // 800 high the view covers 0 to 728 and the bar 728 to 800.
        viewport.SetPivot({0.5f, 0.f});
        viewport.SetSizeDelta({0.f, -SAVE_BAR});
        viewport.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());  // drags on the gaps too
        viewport.AddComponent<Engine::RectMask>();
        auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
        scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        Element& content = viewport.AddChild("Content");
        content.SetAnchors({0.f, 0.f}, {1.f, 0.f});
        content.SetPivot({0.5f, 0.f});
        // The content hangs from the top with no height of its own; the ContentSizeFitter below
        // gives it the column's preferred height, and the part beyond the viewport is what can be
        // scrolled.
        content.SetSizeDelta({0.f, 0.f});
        auto& column = Column(content, SECTIONS_SPACING);
        // Replaces the zero padding that Column has just set, since its single value cannot give
        // different sides.
        column.SetPadding({16.f, 16.f, 8.f, 24.f});
        content.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        content.AddComponent<ReadableColumn>()._layoutGroup = &column;
        scroll.SetContent(&content);
        scene._parentTransform = &content;

        // From here on each builder appends to `content`, so the order of these calls is the order
        // of the sections on the screen.
        Element& title = content.AddChild("Title");
        FixedHeight(title, VIEW_TITLE);
        auto& titleLabel = ThemedText(title, 30.f, Slot::secondaryOnColorText, Police::Title);
        titleLabel.SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
        Bind(titleLabel, txt.applicationData());

        Element& toggle = VyrUI::UIElements::BuildLocalizedVyrToggle(content, "DiceSliderToggle");
        FixedHeight(toggle, TOGGLE_ROW);
        ThemeWidget(toggle);
        if (Element* label = toggle.Find("Title"))
            if (auto* text = label->GetComponent<Engine::Label>()) text->SetWrap(Engine::TextWrap::Wrap);
        scene._characterTabUseDiceSliderToggle = toggle.GetComponent<VyrUI::UIElements::LocalizedVyrToggle>();

        scene._manageFavRollView = BuildManageFavRollView(content).GetComponent<ManageFavRollView>();
        scene._characterColor = BuildSelectColor(content).GetComponent<SelectColor>();
        Element& dice = BuildFormContainer(content);
        auto* container = dice.GetComponent<FormContainer>();
        scene._formContainer = container;
        // The dice form lives inside the container's foldable part and not directly in the column.
        // Without a container or a foldable part it is not built, and its handle stays empty.
        if (container) {
            container->_currentScrollRect = &scroll;
            if (Element* foldable = container->foldableTransform())
                scene._customiseDiceForm = BuildCustomiseDiceForm(*foldable).GetComponent<CustomiseDiceForm>();
        }
        auto* theme = BuildSelectTheme(content).GetComponent<SelectTheme>();
        // The section is handed the scroll view it stands in, as the dice container is above.
        if (theme) theme->SetScrollRect(&scroll);
        scene._applicationTheme = theme;

        // The save bar.
        Element& bar = root.AddChild("SaveBar");
        // Anchored to the bottom edge across the full width, outside the scroll view, so it stays
        // in place while the sections move.
        bar.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        bar.SetPivot({0.5f, 1.f});
        bar.SetSizeDelta({0.f, SAVE_BAR});
        // Made a raycast target so that a tap beside the button lands on the bar and not on
        // something behind it.
        Veil(bar, Slot::secondaryOnColorText, 0.08f, 0.f).SetRaycastTarget(true);
        Element& save = VyrUI::UIElements::BuildLocalizedSimpleButtonView(bar, "Save");
        save.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        save.SetPivot({0.5f, 0.5f});
        // The button is 44 + 4 = 48 high, centred in a bar of 72, which leaves 12 units above and
        // below.
        save.SetSizeDelta({SAVE_BUTTON_WIDTH, BUTTON_HEIGHT + 4.f});
        ThemeButton(save, Slot::primaryColor, Slot::primaryOnColorText);
        scene._validateButton = save.GetComponent<VyrUI::UIElements::LocalizedSimpleButtonView>();
    });
}

}  // namespace NoctavisTools
