/*
 * Assembles the element trees of the colour forms in code and hands the finished parts to the
 * components that drive them. The builders nest: the dice form makes its choosers with
 * BuildSelectColor, and a chooser makes its hex field with BuildColorDataForm. Shared helpers give
 * the two larger roots one shape, a full-width piece with a column of parts and a LayoutElement.
 * There the order counts twice: parts appear in the order they are added, and ComputeElementHeight
 * comes last, once the handles are assigned. No colour record is attached here; the components
 * take theirs in their own Initialize.
 */
#include "app/characters/ColorFormTemplates.h"

#include "app/characters/ColorDataForm.h"
#include "app/characters/CustomiseDiceForm.h"
#include "app/characters/SelectColor.h"
#include "app/dice/RollViewTemplates.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ThemeLocalizedValidateVyrInputField.h"
#include "app/themes/ThemedParts.h"
#include "engine/core/World.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "vyrui/UIElements/FieldTemplates.h"
#include "vyrui/UIElements/LocalizedVyrDropDownPopup.h"

namespace NoctavisTools {

namespace {

using Engine::Element;
using Slot = ThemeData::ThemeDataColor;
using VyrUI::UIElements::LocalizedVyrDropDownPopup;

constexpr float SPACING = 8.f;
constexpr float SWATCH = 26.f;
// Gap between the box's left edge and the swatch. Together with SWATCH it decides how far the
// caption moves: 9 + 26 = 35.
constexpr float SWATCH_INSET = 9.f;
constexpr float DICE_VIEW_HEIGHT = 72.f;
constexpr float DICE_SPACING = 18.f;
// The hex code is lettered in the form colours (black, red): it sits on a light box.
constexpr Engine::Color CODE_BOX{0.97f, 0.96f, 0.96f, 1.f};
constexpr Engine::Color CODE_CARET{0.1f, 0.1f, 0.1f, 1.f};
constexpr Engine::Color CODE_SELECTION{0.55f, 0.7f, 1.f, 0.5f};

// A full-width piece at the top of its parent, laid out by the parent's vertical layout.
void AsFormPiece(Element& root) {
    // The anchors span the parent's width, so a width delta of 0 means exactly as wide as the
    // parent. The vertical anchors coincide, so there the delta is the height itself, and it is
    // kept as it was.
    root.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    root.SetPivot({0.5f, 0.f});
    root.SetSizeDelta({0.f, root.sizeDelta().y});
}

// Parts stacked in a column across the whole width, each at its own height.
Engine::VerticalLayoutGroup& AddColumn(Element& root) {
    auto& group = root.AddComponent<Engine::VerticalLayoutGroup>();
    group.SetSpacing(SPACING);
    // The column sets both sizes of its children, but only spare width is shared out: forcing
    // height as well would stretch the parts beyond the heights their LayoutElements ask for.
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    return group;
}

Engine::LayoutElement& AddPieceLayout(Element& root) {
    auto& layout = root.AddComponent<Engine::LayoutElement>();
    layout.SetFlexibleWidth(1.f);
    return layout;
}

// A dropdown with popup in the view's colours, its popup answered with the catalogue's words.
Element& AddDropdown(Element& parent, const char* name) {
    Element& made = VyrUI::UIElements::BuildLocalizedVyrDropDownPopup(parent, name);
    ThemeWidget(made);
    if (auto* dropdown = made.GetComponent<LocalizedVyrDropDownPopup>()) {
        const auto& txt = ApplicationManager::txt();
        dropdown->SetLocalizedPopupConfirmAction(txt.validate());
        dropdown->SetLocalizedPopupCancelAction(txt.cancel());
    }
    return made;
}

// The swatch at the start of the dropdown's box, the caption moved past it.
Engine::Image* AddSwatch(Element& field) {
    Element* box = field.Find("Button");
    if (!box) return nullptr;
    Element& swatch = box->AddChild("Swatch");
    swatch.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    swatch.SetPivot({0.f, 0.5f});
    swatch.SetAnchoredPosition({SWATCH_INSET, 0.f});
    swatch.SetSizeDelta({SWATCH, SWATCH});
    auto& image = swatch.AddComponent<Engine::Image>();
    image.SetPicture("pictures/ui/colour_swatch.svg");
    // The swatch lies over the clickable box, so it must let clicks through to it.
    image.SetRaycastTarget(false);
    if (Element* caption = box->Find("Text")) {
        // The swatch covers 9 to 35 from the left edge, so the caption moves right by 35 and gives
        // up 35 of its width to pay for the move.
        const float shift = SWATCH + SWATCH_INSET;
        caption->SetAnchoredPosition(caption->anchoredPosition() + Engine::Vector2{shift, 0.f});
        caption->SetSizeDelta(caption->sizeDelta() - Engine::Vector2{shift, 0.f});
    }
    return &image;
}

}  // namespace

Element& BuildColorDataForm(Element& parent) {
    Element& root = BuildThemeLocalizedValidateVyrInputField(parent, "ColorDataForm");
    auto* field = root.GetComponent<ThemeLocalizedValidateVyrInputField>();
    if (field) {
        field->_defaultColorTheme = Slot::secondaryOnColorText;
        field->SetLocalizedTitle(ApplicationManager::txt().colorCode());
    }
    if (Element* box = root.Find("InputField")) {
        if (auto* background = box->GetComponent<Engine::Image>()) background->SetColor(CODE_BOX);
        if (auto* input = box->GetComponent<Engine::InputField>()) {
            // A dark caret and a half-transparent selection stay visible on the fixed light box,
            // whatever colours the theme gives the rest.
            input->SetCaretColor(CODE_CARET);
            input->SetSelectionColor(CODE_SELECTION);
        }
    }
    // The form sits on the field's own root, so BuildSelectColor can ask this one element for both
    // the ColorDataForm and the LayoutElement.
    root.AddComponent<ColorDataForm>()._validateVyrInputField = field;
    return root;
}

Element& BuildSelectColor(Element& parent) {
    return Engine::Instantiate(parent, "SelectColor", [](Element& root) {
        AsFormPiece(root);
        auto& group = AddColumn(root);
        auto& layout = AddPieceLayout(root);

        Element& dropdown = AddDropdown(root, "ColorSelection");
        auto* selection = dropdown.GetComponent<LocalizedVyrDropDownPopup>();
        Engine::Image* swatch = AddSwatch(dropdown);
        Element& form = BuildColorDataForm(root);

        auto& select = root.AddComponent<SelectColor>();
        select._layoutElement = &layout;
        select._layoutGroup = &group;
        select._dropdownLayoutElement = dropdown.GetComponent<Engine::LayoutElement>();
        select._colorDataFormLayoutElement = form.GetComponent<Engine::LayoutElement>();
        select._colorSelection = selection;
        select._colorDataForm = form.GetComponent<ColorDataForm>();
        // The dropdown's own title is the chooser's: the popup shows it too.
        if (selection) select._title = selection->_localizeTitle;
        select._swatch = swatch;
        // The hex form starts hidden, and this comes before the height is computed so that the
        // first height is taken in that state.
        select.SetColorDataVisible(false);
        select.ComputeElementHeight();
    });
}

Element& BuildCustomiseDiceForm(Element& parent) {
    return Engine::Instantiate(parent, "CustomiseDiceForm", [](Element& root) {
        AsFormPiece(root);
        auto& group = AddColumn(root);
        auto& layout = AddPieceLayout(root);
        auto& form = root.AddComponent<CustomiseDiceForm>();
        // These are the builder functions themselves, not dice: no die is made while the template
        // is assembled.
        form._simple2DV5NormalDicePrefab = BuildSimple2DV5NormalDice;
        form._simple2DV5HungerDicePrefab = BuildSimple2DV5HungerDice;
        form._layoutElement = &layout;
        form._layoutGroup = &group;

        // Each call fills two handles of the form, passed by reference. The new name tells the
        // choosers apart, since BuildSelectColor gives its root the same name each time.
        auto chooser = [&](const char* name, Engine::Handle<SelectColor>& select,
                           Engine::Handle<Engine::LayoutElement>& size) {
            Element& made = BuildSelectColor(root);
            made.name = name;
            select = made.GetComponent<SelectColor>();
            size = made.GetComponent<Engine::LayoutElement>();
        };
        chooser("NormalDiceColor", form._normalDiceColor, form._layoutElementNormalDiceColor);
        chooser("SelectedDiceColor", form._selectDiceColor, form._layoutElementSelectDiceColor);
        chooser("HungerDiceColor", form._hungerDiceColor, form._layoutElementHungerDiceColor);
        chooser("NormalSymbolColor", form._normalSymbolColor, form._layoutElementNormalSymbolColor);
        chooser("HungerSymbolColor", form._hungerSymbolColor, form._layoutElementHungerSymbolColor);

        Element& clanDice = AddDropdown(root, "ClanDiceSelection");
        form._clandDiceSelection = clanDice.GetComponent<LocalizedVyrDropDownPopup>();
        form._layoutElementClandDiceSelection = clanDice.GetComponent<Engine::LayoutElement>();

        // The previews in a row on a faint card, centred.
        Element& diceView = root.AddChild("DiceView");
        Veil(diceView, Slot::secondaryOnColorText, 0.08f, 8.f);
        auto& row = diceView.AddComponent<Engine::HorizontalLayoutGroup>();
        row.SetSpacing(DICE_SPACING);
        row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
        // The row only places the dice; they keep their own width and height and are not stretched
        // to fill the card.
        row.SetChildControlSize(false, false);
        row.SetChildForceExpand(false, false);
        auto& diceLayout = diceView.AddComponent<Engine::LayoutElement>();
        // Minimum and preferred height are equal, so the row asks for its 72 even with no dice in
        // it.
        diceLayout.SetMinHeight(DICE_VIEW_HEIGHT);
        diceLayout.SetPreferredHeight(DICE_VIEW_HEIGHT);
        form._layoutElementDiceView = &diceLayout;

        form.ComputeElementHeight();
    });
}

}  // namespace NoctavisTools
