/*
 * Builds the element trees of the favourite roll editor and wires the parts into the components'
 * fields. Both row builders first make the part below the name field, since its height decides the
 * card's height, and then hand the total to BuildRowFrame, which adds the card, the name and the
 * delete button. The manager view holds a title, a rows container and an add button, and receives
 * the two row builders as its prefabs. Heights that depend on the rows start at 0 here and are
 * left to the view.
 */
#include "app/characters/FavRollTemplates.h"

#include <string>

#include "app/characters/DeletableFavoriteFixedRoll.h"
#include "app/characters/DeletableFavoriteStatRoll.h"
#include "app/characters/ManageFavRollView.h"
#include "app/dice/RollViewTemplates.h"
#include "app/shell/ApplicationManager.h"
#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ThemeExternalValidateVyrInputField.h"
#include "app/themes/ThemedParts.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Slider.h"
#include "vyrui/UIElements/FieldTemplates.h"
#include "vyrui/UIElements/TemplateParts.h"
#include "vyrui/UIElements/WidgetTemplates.h"

namespace NoctavisTools {

namespace {
using Engine::Element;
using Slot = ThemeData::ThemeDataColor;
using VyrUI::UIElements::FieldLook;

constexpr float PADDING = 10.f;
// The name widget's full height: its title, the gap under it and the input box. Whatever stands
// below the name is placed from this sum.
constexpr float NAME_HEIGHT = FieldLook::TITLE_HEIGHT + FieldLook::SPACING + FieldLook::FIELD_HEIGHT;
// As tall as the input box, so that the button can line up with it exactly.
constexpr float DELETE_SIZE = FieldLook::FIELD_HEIGHT;
constexpr float GAP = 8.f;
constexpr float TITLE_HEIGHT = 32.f;
constexpr float ADD_BUTTON_HEIGHT = 44.f;
constexpr float DICE_NUMBER_WIDTH = 48.f;

// Anchored to the parent's top edge, `top` down, the full width less the insets.
void TopRow(Element& e, float top, float height, float left, float right) {
    // The anchors span the parent's width but share one vertical position, so below the size's x
    // is a difference from the parent's width while its y is the height itself.
    e.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    e.SetPivot({0.f, 0.f});
    e.SetAnchoredPosition({left, top});
    // In a parent 400 wide, insets of 10 and 10 give an x of -20 and so a row 380 wide.
    e.SetSizeDelta({-(left + right), height});
}

// Minimum and preferred height are equal, so a parent layout does not squeeze the element, and the
// flexible width of 1 lets it take spare width. Callers keep the returned element to change these
// values later.
Engine::LayoutElement& FixedHeight(Element& e, float height) {
    auto& layout = e.AddComponent<Engine::LayoutElement>();
    layout.SetMinHeight(height);
    layout.SetPreferredHeight(height);
    layout.SetFlexibleWidth(1.f);
    return layout;
}

// The card every row sits on, its size, its name field and its delete button.
void BuildRowFrame(Element& root, float height, DeletableFavoriteRoll& row) {
    // The height is set twice: as the size here, and in the layout element below for a parent that
    // arranges the rows itself.
    TopRow(root, 0.f, height, 0.f, 0.f);
    Veil(root, Slot::secondaryOnColorText, 0.07f, 10.f);
    row._layoutElement = &FixedHeight(root, height);

    Element& name = BuildThemeExternalValidateVyrInputField(root, "Name");
    // The right inset keeps room for the delete button: outer padding, the button's width and a
    // gap between the two.
    TopRow(name, PADDING, NAME_HEIGHT, PADDING, PADDING + DELETE_SIZE + GAP);
    auto* field = name.GetComponent<ThemeExternalValidateVyrInputField>();
    // The title sits in a part of the field that may be absent; the caption is bound, not written
    // once, so that it follows the language.
    if (field && field->_title)
        VyrUI::UIElements::AddBinder(*field->_title).SetStringReference(ApplicationManager::txt().ccName());
    row._validateInputField = field;

    // Level with the name's box.
    Element& remove = root.AddChild("Delete");
    remove.SetAnchors({1.f, 0.f}, {1.f, 0.f});
    remove.SetPivot({1.f, 0.f});
    // The name ends at PADDING + NAME_HEIGHT; going up by the button's height puts both bottoms on
    // one line. The negative x moves it inwards from the right edge.
    remove.SetAnchoredPosition({-PADDING, PADDING + NAME_HEIGHT - DELETE_SIZE});
    remove.SetSizeDelta({DELETE_SIZE, DELETE_SIZE});
    auto& background = Veil(remove, Slot::errors, 0.16f, 8.f);
    auto& button = remove.AddComponent<Engine::Button>();
    button.SetTargetGraphic(&background);
    Element& icon = remove.AddChild("Icon");
    icon.SetSizeDelta({24.f, 24.f});
    auto& picture = ThemedImage(icon, Slot::errors);
    picture.SetPicture("pictures/icons/delete.svg");
    picture.SetPreserveAspect(true);
    // The icon lies over the button's background, so it must let presses through to the graphic
    // that the button uses.
    picture.SetRaycastTarget(false);
    auto& view = remove.AddComponent<VyrUI::UIElements::SimpleButtonView>();
    view._button = &button;
    row._deleteButton = &view;
}
}  // namespace

Element& BuildDeletableFavoriteFixedRoll(Element& parent) {
    return Engine::Instantiate(parent, "DeletableFavoriteFixedRoll", [](Element& root) {
        auto& row = root.AddComponent<DeletableFavoriteFixedRoll>();
        // BuildSlider takes the component from this callback, which puts the dice variant on the
        // widget; it is looked up again further down.
        Element& made = VyrUI::UIElements::BuildSlider(root, "Dice", [](Element& e) -> VyrUI::UIElements::VyrSlider& {
            return e.AddComponent<VyrUI::UIElements::DiceLocalizedVyrSlider>();
        });
        // The slider begins one gap below the name field, which itself starts at PADDING.
        const float sliderTop = PADDING + NAME_HEIGHT + GAP;
        TopRow(made, sliderTop, made.sizeDelta().y, PADDING, PADDING);
        // Slider top, slider height and a closing padding make the card's height, so the slider
        // has to exist before the frame.
        BuildRowFrame(root, sliderTop + made.sizeDelta().y + PADDING, row);
        ThemeWidget(made);
        auto* slider = made.GetComponent<VyrUI::UIElements::DiceLocalizedVyrSlider>();
        // The frame is complete by now, so a row without the slider component still has its name
        // and delete button.
        if (!slider) return;
        // A fixed favourite is rolled as the tab's situational modifier: it cannot go past it.
        if (Engine::Slider* track = slider->_slider.get()) {
            track->SetWholeNumbers(true);
            // Starts at 1, so a fixed favourite cannot stand for zero dice.
            track->SetRange(1.f, static_cast<float>(CharacterStatSelection::situationalMax));
            // Sets the starting count without running the change listeners, as nobody has edited
            // anything yet.
            track->SetValueWithoutNotify(1.f);
        }
        slider->SetLocalizedTitle(ApplicationManager::txt().diceNumber());
        // The count at the right end of the title row.
        if (Element* title = made.Find("Title")) TopRow(*title, 0.f, title->sizeDelta().y, 0.f, DICE_NUMBER_WIDTH);
        Element& number = made.AddChild("DiceNumber");
        number.SetAnchors({1.f, 0.f}, {1.f, 0.f});
        number.SetPivot({1.f, 0.f});
        // The widget's height less the track's row leaves the height of the title row, where the
        // count stands. Its width is the same amount the title gave up on the right.
        number.SetSizeDelta({DICE_NUMBER_WIDTH, made.sizeDelta().y - VyrUI::UIElements::WidgetLook::ROW_HEIGHT});
        Engine::Label& label = ThemedLabel(number, 17.f, Slot::secondaryOnColorText, Engine::HorizontalAlignment::Right);
        label.SetFontWeight(Engine::FontWeight::Bold);
        slider->_diceNumber = &label;
        row._diceLocalizedVyrSlider = slider;
    });
}

Element& BuildDeletableFavoriteStatRoll(Element& parent) {
    return Engine::Instantiate(parent, "DeletableFavoriteStatRoll", [](Element& root) {
        auto& row = root.AddComponent<DeletableFavoriteStatRoll>();
        const float selectionTop = PADDING + NAME_HEIGHT;
        // Behind the choice fields: it tints the card while nothing is chosen.
        Element& overlay = root.AddChild("Overlay");
        Engine::Image& tint = Veil(overlay, Slot::errors, 0.f, 8.f);
        // A tint that took presses could catch those meant for the card's controls.
        tint.SetRaycastTarget(false);
        row._applyColorAlpha = overlay.GetComponent<ApplyColorAlphaToImage>();

        Element& selection = BuildCharacterStatSelection(root);
        // No side insets here, unlike the name field: the selection spans the whole card.
        TopRow(selection, selectionTop, selection.sizeDelta().y, 0.f, 0.f);
        // The overlay was added earlier to lie behind the fields, but can be sized only now that
        // the selection's height is known. It is inset by 5 on each side.
        TopRow(overlay, selectionTop, selection.sizeDelta().y, PADDING / 2.f, PADDING / 2.f);
        row._characterStatSelection = selection.GetComponent<CharacterStatSelection>();
        BuildRowFrame(root, selectionTop + selection.sizeDelta().y + PADDING / 2.f, row);
    });
}

Element& BuildManageFavRollView(Element& parent) {
    return Engine::Instantiate(parent, "ManageFavRollView", [](Element& root) {
        // Height 0 is a placeholder until the view has computed the real one.
        TopRow(root, 0.f, 0.f, 0.f, 0.f);
        auto& view = root.AddComponent<ManageFavRollView>();
        auto& layout = root.AddComponent<Engine::VerticalLayoutGroup>();
        layout.SetSpacing(GAP);
        layout.SetPadding({0.f, 0.f, 4.f, 4.f});
        layout.SetChildControlSize(true, true);
        // Without forced expansion the children's own flexible widths decide: the title and the
        // rows stretch, the add button does not.
        layout.SetChildForceExpand(false, false);
        layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
        view._layoutElement = &FixedHeight(root, 0.f);

        Element& title = root.AddChild("Title");
        Engine::Label& titleLabel = ThemedLabel(title, 20.f, Slot::secondaryOnColorText,
                                                Engine::HorizontalAlignment::Left, ThemeData::ThemeDataPolice::Title);
        view._titleLayoutElement = &FixedHeight(title, TITLE_HEIGHT);
        view._title = &VyrUI::UIElements::AddBinder(titleLabel);

        Element& rows = root.AddChild("Rows");
        auto& rowsLayout = rows.AddComponent<Engine::VerticalLayoutGroup>();
        rowsLayout.SetSpacing(GAP);
        rowsLayout.SetChildControlSize(true, true);
        rowsLayout.SetChildForceExpand(true, false);
        // An empty container takes no height; the view has to raise this as rows come in.
        FixedHeight(rows, 0.f);
        view._viewParent = &rows;

        Element& add = root.AddChild("AddFavRoll");
        Engine::Label* caption = nullptr;
        Engine::Button& button = ThemedTextButton(add, caption);
        auto& addLayout = FixedHeight(add, ADD_BUTTON_HEIGHT);
        // Takes back the flexible width that FixedHeight has just set, which would stretch the
        // button across the view. It stays between 200 and 300 wide and is centred by the layout's
        // alignment.
        addLayout.SetFlexibleWidth(-1.f);
        addLayout.SetMinWidth(200.f);
        addLayout.SetPreferredWidth(300.f);
        view._buttonLayoutElement = &addLayout;
        auto& addView = add.AddComponent<VyrUI::UIElements::LocalizedSimpleButtonView>();
        addView._button = &button;
        addView._text = caption;
        addView._localizeTitle = &VyrUI::UIElements::AddBinder(*caption);
        view._addFavRollButton = &addView;

        // The view gets the functions themselves, so no row is built with the template.
        view._deletableFavoriteFixedRollPrefab = BuildDeletableFavoriteFixedRoll;
        view._deletableFavoriteStatRollPrefab = BuildDeletableFavoriteStatRoll;
    });
}

}  // namespace NoctavisTools
