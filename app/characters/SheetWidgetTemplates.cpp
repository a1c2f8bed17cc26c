/*
 * Builds the widgets of the character sheet in code, in place of prefabs. Each public function
 * instantiates a root element, lays out its children, adds the view component last and hands it
 * pointers to the parts it drives. The larger widgets are made from the smaller ones: both rating
 * rows contain the dice slider, and the form container contains the extend button. The helpers at
 * the top share out sizes and anchors, so that a widget has both a rectangle of its own and the
 * layout values a parent column reads.
 */
#include "app/characters/SheetWidgetTemplates.h"

#include <array>

#include "app/characters/CharacSlider.h"
#include "app/characters/DamageBoxesView.h"
#include "app/characters/DeletableCaracInline.h"
#include "app/characters/DiceCharacteristicSlider.h"
#include "app/characters/ExtendButton.h"
#include "app/characters/FormContainer.h"
#include "app/characters/LocalizedDamageableValueView.h"
#include "app/themes/ApplyColorToImage.h"
#include "app/themes/ApplyThemeToText.h"
#include "app/themes/ApplyTwoColorToImageShader.h"
#include "app/themes/ThemeLocalizedValidateVyrInputField.h"
#include "app/themes/ThemedParts.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Slider.h"
#include "vyrui/UIElements/FieldTemplates.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "vyrui/UIElements/TemplateParts.h"
#include "vyrui/UIElements/ValidateVyrInputField.h"

namespace NoctavisTools {

namespace {

using Engine::Color;
using Engine::Element;
using Slot = ThemeData::ThemeDataColor;
using VyrUI::UIElements::FieldLook;
using VyrUI::UIElements::WidgetLook;

// The dice slider: six places of DICE_CELL, each wide enough to tap on a phone.
constexpr float DICE_CELL = 30.f;
// 6 places of 30 make a row 180 wide; the rows below reserve this width for the slider.
constexpr float DICE_ROW = 6.f * DICE_CELL;
constexpr float DICE_HEIGHT = 40.f;
constexpr float LARGE_DICE = 24.f;
constexpr float SMALL_DICE = 18.f;
// 4 more than the slider's height, which leaves 2 free above and below it.
constexpr float RATING_ROW = 44.f;
constexpr float NAME_ROW = 52.f;
constexpr float DELETE_SIZE = 36.f;
constexpr float GAP = 6.f;
// The track's fields: their titles may take two lines in a narrow column.
constexpr float TRACK_TITLE = 28.f;
constexpr float TRACK_FIELD_TITLE = 34.f;
// Title, gap and box of one field added up. TwoLineTitle places the parts by the same three
// values, so they have to change together.
constexpr float TRACK_FIELDS = TRACK_FIELD_TITLE + FieldLook::SPACING + FieldLook::FIELD_HEIGHT;
constexpr float DAMAGE_BOX = 24.f;
constexpr float EXTEND_ROW = 40.f;
constexpr float FORM_TITLE = 32.f;
constexpr float FORM_PADDING = 10.f;
constexpr float FORM_SPACING = 6.f;
// The unlit dot: the ring alone shows.
constexpr Color UNLIT{1.f, 1.f, 1.f, 0.f};

// Sizes for the parent's vertical layout; a width of -1 leaves it to the parent. Rows
// never grow into the space left at the foot of a column.
Engine::LayoutElement& SizeForLayout(Element& e, float height, float width = -1.f) {
    // Minimum and preferred height are equal and the flexible height is 0, so the parent's column
    // has no room to squeeze or stretch the row.
    auto& layout = e.AddComponent<Engine::LayoutElement>();
    layout.SetMinHeight(height);
    layout.SetPreferredHeight(height);
    layout.SetFlexibleHeight(0.f);
    if (width >= 0.f) {
        layout.SetMinWidth(width);
        layout.SetPreferredWidth(width);
    } else {
        // Without a width of its own the element takes a share of the free width instead.
        layout.SetFlexibleWidth(1.f);
    }
    return layout;
}

// A column whose height is its content's, never growing into the space left below.
Engine::LayoutElement& SizedByContent(Element& e) {
    // No height is set here, which leaves it to the layout group on the same element. Setting one
    // would cut off or pad content that changes in number.
    auto& layout = e.AddComponent<Engine::LayoutElement>();
    layout.SetFlexibleWidth(1.f);
    layout.SetFlexibleHeight(0.f);
    return layout;
}

// Children stacked at their heights across the full width.
Engine::VerticalLayoutGroup& Column(Element& e, float spacing) {
    auto& column = e.AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(spacing);
    // The column has to control its children's sizes, or the LayoutElement values set by
    // SizeForLayout would have no effect.
    column.SetChildControlSize(true, true);
    column.SetChildForceExpand(true, false);
    return column;
}

// The full width of the parent, `height` tall, at its top.
void FullWidth(Element& e, float height) {
    // The anchors span the parent's width, so a size delta of 0 in x means exactly that width,
    // while y holds the height itself because both anchors share one y.
    e.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    e.SetPivot({0.5f, 0.f});
    e.SetSizeDelta({0.f, height});
}

// Fills the parent's height, `width` wide, `right` from its right edge.
void AtRight(Element& e, float width, float right) {
    e.SetAnchors({1.f, 0.f}, {1.f, 1.f});
    e.SetPivot({1.f, 0.5f});
    // The pivot is on the right edge, so a negative x moves the element inwards: `right` at 42
    // leaves 42 free beside it.
    e.SetAnchoredPosition({-right, 0.f});
    e.SetSizeDelta({width, 0.f});
}

// Fills the parent but for `right` on its right.
void LeftOf(Element& e, float right) {
    e.Stretch();
    e.SetPivot({0.f, 0.5f});
    // The size delta is added to the stretched size, so a negative x narrows the element. The
    // pivot on the left edge makes the whole gap open on the right.
    e.SetSizeDelta({-right, 0.f});
}

Engine::Image& Icon(Element& parent, const char* name, const char* picture, float size, Slot slot) {
    Element& e = parent.AddChild(name);
    e.SetSizeDelta({size, size});
    auto& image = ThemedImage(e, slot);
    image.SetPicture(picture);
    image.SetPreserveAspect(true);
    // The picture must not take the pointer, or it would lie in the way of the button it sits on.
    image.SetRaycastTarget(false);
    return image;
}

// One place of the slider, centred at `x` (0..1) along its track: a themed dot under its
// ring, or for place 0 the mark of a rating of none.
Engine::Image& AddDie(Element& track, int place) {
    Element& die = track.AddChild("Dice" + std::to_string(place));
    // Six places have five steps between them: place 0 is at 0, place 3 at 0.6 and place 5 at 1.
    const float x = static_cast<float>(place) / 5.f;
    die.SetAnchors({x, 0.5f}, {x, 0.5f});
    die.SetSizeDelta({LARGE_DICE, LARGE_DICE});
    auto& image = die.AddComponent<Engine::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // Place 0 has a picture of its own and a single faint colour. It returns before the two-colour
    // theme and the ring are added, which belong to the rating dots alone.
    if (place == 0) {
        image.SetPicture("pictures/icons/rating_none.svg");
        auto& theme = die.AddComponent<ApplyColorAlphaToImage>();
        theme._color = Slot::secondaryOnColorText;
        theme._alpha = 0.45f;
        return image;
    }
    image.SetPicture("pictures/ui/rating_dot.svg");
    image.SetColor(UNLIT);
    auto& theme = die.AddComponent<ApplyTwoColorToImageShader>();
    theme._main = Slot::primaryColor;
    theme._secondary = Slot::primaryColorLight;
    // The ring is a child of the dot, so it is drawn over it and follows its size, and it stays
    // visible while the dot itself is fully transparent.
    Element& ring = die.AddChild("Ring");
    ring.Stretch();
    ThemedImage(ring, Slot::primaryColor).SetPicture("pictures/icons/rating_ring.svg");
    ring.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    return image;
}

// A themed label on a new child, with a binder when asked.
Engine::Label& AddTitle(Element& parent, const char* name, float size, Engine::HorizontalAlignment align,
                        ThemeData::ThemeDataPolice police = ThemeData::ThemeDataPolice::MainFont) {
    Element& e = parent.AddChild(name);
    Engine::Label& label = ThemedLabel(e, size, Slot::secondaryOnColorText, align, police);
    // Titles let the pointer through to whatever lies beneath them.
    label.SetRaycastTarget(false);
    return label;
}

// The track's field titles take two lines when the column is narrow.
void TwoLineTitle(Element& field) {
    // Keeps the width and changes the height alone. The layout element below gets the same height,
    // as a parent's layout group goes by that and not by the rectangle.
    field.SetSizeDelta({field.sizeDelta().x, TRACK_FIELDS});
    if (auto* layout = field.GetComponent<Engine::LayoutElement>()) {
        layout->SetMinHeight(TRACK_FIELDS);
        layout->SetPreferredHeight(TRACK_FIELDS);
        // A minimum of 0 lets three fields share a narrow row instead of pushing past its edge.
        layout->SetMinWidth(0.f);
    }
    // The parts are looked up by the names the field templates give them; a part that is not found
    // is skipped and keeps its place.
    if (Element* title = field.Find("Title")) {
        VyrUI::UIElements::PlaceTopRow(*title, 0.f, TRACK_FIELD_TITLE);
        if (auto* label = title->GetComponent<Engine::Label>()) {
            label->SetWrap(Engine::TextWrap::Wrap);
            // Aligned to the bottom, a title of one line stays next to its box instead of floating
            // a line above it.
            label->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Bottom);
        }
        // A field that already has a themed title keeps its component and colour; a second one
        // would compete for the same label.
        if (!title->GetComponent<ApplyThemeToText>()) title->AddComponent<ApplyThemeToText>()._color = Slot::secondaryOnColorText;
    }
    if (Element* box = field.Find("InputField"))
        VyrUI::UIElements::PlaceTopRow(*box, TRACK_FIELD_TITLE + FieldLook::SPACING, FieldLook::FIELD_HEIGHT);
}

// One box of a track: a frame and its mark in the text colour, as a pen marks the sheet
// (the accent reads too faintly on the light themes).
Element& BuildDamageBox(Element& parent) {
    // Has the form of a prefab function, so that DamageBoxesView can be given it and make boxes
    // when it needs them. The mark starts without a picture, and neither image takes the pointer.
    return Engine::Instantiate(parent, "Box", [](Element& root) {
        root.SetSizeDelta({DAMAGE_BOX, DAMAGE_BOX});
        auto& frame = root.AddComponent<Engine::Image>();
        frame.SetPicture("pictures/icons/track_box.svg");
        frame.SetRaycastTarget(false);
        auto& frameTheme = root.AddComponent<ApplyColorAlphaToImage>();
        frameTheme._color = Slot::secondaryOnColorText;
        frameTheme._alpha = 0.8f;
        Element& mark = root.AddChild("Mark");
        mark.Stretch();
        auto& image = ThemedImage(mark, Slot::secondaryOnColorText);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
    });
}

}  // namespace

// The slider works on whole numbers from 0 to 5, one for each of the six dice AddDie places along
// the track. The dice are only pictures: the clear image on the root takes the pointer, the slider
// holds the value, and DiceCharacteristicSlider gets both to show one by the other.
Element& BuildDiceCharacteristicSlider(Element& parent) {
    return Engine::Instantiate(parent, "DiceCharacteristicSlider", [](Element& root) {
        root.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
        root.SetPivot({0.f, 0.5f});
        root.SetSizeDelta({DICE_ROW, DICE_HEIGHT});
        SizeForLayout(root, DICE_HEIGHT, DICE_ROW);
        // The whole row takes the pointer.
        root.AddComponent<Engine::Image>().SetColor(Color::Clear());
        // The track runs from the centre of the first place to the centre of the last, so
        // a tap anywhere in a place rounds to that place's rating.
        Element& track = root.AddChild("Handle Area");
        track.Stretch();
        // Half a cell goes at each end: 180 less 30 leaves 150, so the places lie 30 apart. A tap
        // at 100 from the row's left is 85 along the track, and 85 / 150 * 5 = 2.83 rounds to 3,
        // the place that covers 90 to 120.
        track.SetSizeDelta({-DICE_CELL, 0.f});
        std::array<Engine::Image*, 6> dice{};
        for (int place = 0; place < 6; ++place) dice[static_cast<size_t>(place)] = &AddDie(track, place);
        Element& handle = track.AddChild("Handle");
        // The handle has no size and no picture; it is there because the slider needs a rectangle
        // to move, while the dice show the rating.
        handle.SetSizeDelta({0.f, 0.f});

        auto& slider = root.AddComponent<Engine::Slider>();
        slider.SetTransition(Engine::Transition::None);
        slider.SetWholeNumbers(true);
        // The range has to match the number of dice: a sixth step would have no picture to show
        // it.
        slider.SetRange(0.f, 5.f);
        slider.SetHandleRect(&handle);

        auto& view = root.AddComponent<DiceCharacteristicSlider>();
        view._slider = &slider;
        // The view gets both sizes to choose from; AddDie starts each die at the large one.
        view._largeDiceSize = LARGE_DICE;
        view._smallDiceSize = SMALL_DICE;
        view._enabledColor = Color::White();
        view._dice0 = dice[0];
        view._dice1 = dice[1];
        view._dice2 = dice[2];
        view._dice3 = dice[3];
        view._dice4 = dice[4];
        view._dice5 = dice[5];
    });
}

// A rating row: the title on the left, wrapped if it is long, and the dice slider on the right.
// CharacSlider gets the title's label, its binder and the slider's view, so the trait can be named
// and rated from one component.
Element& BuildCharacSlider(Element& parent) {
    return Engine::Instantiate(parent, "CharacSlider", [](Element& root) {
        FullWidth(root, RATING_ROW);
        SizeForLayout(root, RATING_ROW);
        Engine::Label& title = AddTitle(root, "Title", 15.f, Engine::HorizontalAlignment::Left);
        title.SetWrap(Engine::TextWrap::Wrap);
        // Keeps 186 free on the right: 180 for the slider and a gap of 6.
        LeftOf(title.element(), DICE_ROW + GAP);
        Element& dice = BuildDiceCharacteristicSlider(root);
        // Replaces the left-hand anchors the slider was built with. AtRight also fills the row's
        // height, so the next line has to come after it to take that back to 40: 44 less 4.
        AtRight(dice, DICE_ROW, 0.f);
        dice.SetSizeDelta({DICE_ROW, -(RATING_ROW - DICE_HEIGHT)});

        auto& view = root.AddComponent<CharacSlider>();
        view._title = &title;
        view._localizeTitle = &VyrUI::UIElements::AddBinder(title);
        view._diceCharacteristicSlider = dice.GetComponent<DiceCharacteristicSlider>();
    });
}

// A rating row the player names and can remove: from left to right an input, the dice slider and a
// delete button. The widths reserved for the last two are subtracted from the input, which takes
// what is left.
Element& BuildDeletableCaracInline(Element& parent) {
    return Engine::Instantiate(parent, "DeletableCaracInline", [](Element& root) {
        FullWidth(root, NAME_ROW);
        SizeForLayout(root, NAME_ROW);

        // The name: a framed one-line input in the look of the form's fields.
        Element& box = root.AddChild("InputField");
        // 180 for the slider, 36 for the button and two gaps of 6 keep 228 free on the right.
        LeftOf(box, DICE_ROW + DELETE_SIZE + 2.f * GAP);
        // The width set by LeftOf is kept; the height becomes that of a form field, centred in the
        // row.
        box.SetSizeDelta({box.sizeDelta().x, -(NAME_ROW - FieldLook::FIELD_HEIGHT)});
        auto& background = box.AddComponent<Engine::Image>();
        background.SetColor(WidgetLook::BOX);
        background.SetCornerRadius(6.f);
        background.SetOutline(WidgetLook::BOX_OUTLINE, 1.f);
        auto& input = box.AddComponent<Engine::InputField>();
        Element& text = box.AddChild("Text");
        text.Stretch();
        // The text is 16 narrower than its box, so that it does not touch the frame.
        text.SetSizeDelta({-16.f, 0.f});
        auto& label = VyrUI::UIElements::AddText(text, 15.f, WidgetLook::TEXT);
        label.SetWrap(Engine::TextWrap::NoWrap);
        // The input writes into this label, so the label has to exist before it can be handed
        // over.
        input.SetTextComponent(&label);
        input.SetCaretColor(WidgetLook::TEXT);

        Element& dice = BuildDiceCharacteristicSlider(root);
        // Moved in by 42, the button's 36 and a gap of 6, so that the two do not overlap.
        AtRight(dice, DICE_ROW, DELETE_SIZE + GAP);
        dice.SetSizeDelta({DICE_ROW, -(NAME_ROW - DICE_HEIGHT)});

        Element& remove = root.AddChild("Delete");
        AtRight(remove, DELETE_SIZE, 0.f);
        // 16 less than the row's 52 makes the button a square of 36.
        remove.SetSizeDelta({DELETE_SIZE, -(NAME_ROW - DELETE_SIZE)});
        auto& button = remove.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&Veil(remove, Slot::secondaryOnColorText, 0.1f, 8.f));
        Icon(remove, "Icon", "pictures/icons/delete.svg", 24.f, Slot::secondaryOnColorText);
        Element& caption = remove.AddChild("Text");
        caption.Stretch();
        auto& deleteView = remove.AddComponent<VyrUI::UIElements::SimpleButtonView>();
        deleteView._button = &button;
        // SimpleButtonView is given a label as well. No wording is set on it here; the icon tells
        // what the button does.
        deleteView._text = &VyrUI::UIElements::AddText(caption, 12.f, WidgetLook::TEXT);

        auto& row = root.AddComponent<DeletableCaracInline>();
        row._diceCharacteristicSlider = dice.GetComponent<DiceCharacteristicSlider>();
        row._simpleButtonView = &deleteView;
        row._inputField = &input;
        // Both colours are handed to the row, so that it can mark a name in the error colour and
        // go back to the normal one.
        row._normalColor = WidgetLook::TEXT;
        row._errorColor = FieldLook::ERROR_TEXT;
    });
}

// A track such as health: a title, a row of three number fields and the boxes, stacked in a
// column. LocalizedDamageableValueView gets the fields and the box view and is the one place where
// numbers and boxes meet.
Element& BuildLocalizedDamageableValueView(Element& parent) {
    return Engine::Instantiate(parent, "LocalizedDamageableValueView", [](Element& root) {
        // A starting height with one row of boxes: three parts and the two gaps between them.
        FullWidth(root, TRACK_TITLE + TRACK_FIELDS + DAMAGE_BOX + 2.f * GAP);
        // The height is its column's: the boxes may take several rows.
        SizedByContent(root);
        Column(root, GAP);

        Engine::Label& title = AddTitle(root, "Title", 17.f, Engine::HorizontalAlignment::Left);
        title.SetFontWeight(Engine::FontWeight::SemiBold);
        SizeForLayout(title.element(), TRACK_TITLE);

        Element& fields = root.AddChild("Fields");
        SizeForLayout(fields, TRACK_FIELDS);
        auto& row = fields.AddComponent<Engine::HorizontalLayoutGroup>();
        row.SetSpacing(GAP);
        row.SetChildControlSize(true, true);
        // The three fields divide the width evenly, which works on narrow screens because
        // TwoLineTitle sets their minimum width to 0.
        row.SetChildForceExpand(true, true);
        // The total is built from the validated, themed field, the two damages from the plain one,
        // hence the different component types looked up below.
        Element& total = BuildThemeLocalizedValidateVyrInputField(fields, "Total");
        Element& superficial = VyrUI::UIElements::BuildLocalizedVyrInputField(fields, "Superficial");
        Element& aggravated = VyrUI::UIElements::BuildLocalizedVyrInputField(fields, "Aggravated");
        for (Element* field : {&total, &superficial, &aggravated}) TwoLineTitle(*field);
        auto* totalField = total.GetComponent<ThemeLocalizedValidateVyrInputField>();
        if (totalField) {
            totalField->_defaultColorTheme = Slot::secondaryOnColorText;
            // TwoLineTitle leaves the colour of an existing theme component alone, so the total's
            // title is given the colour of the other two here.
            if (ApplyThemeToText* theme = totalField->_titleTheme.get()) theme->_color = Slot::secondaryOnColorText;
        }

        Element& boxesElement = root.AddChild("Boxes");
        auto& boxes = boxesElement.AddComponent<DamageBoxesView>();
        boxes._boxPrefab = BuildDamageBox;
        boxes._superficialMark = Engine::Picture::Load("pictures/icons/damage_superficial.svg");
        boxes._aggravatedMark = Engine::Picture::Load("pictures/icons/damage_aggravated.svg");
        // The same size BuildDamageBox gives a box; the two have to agree for the view's rows to
        // come out right.
        boxes._boxSize = DAMAGE_BOX;
        Engine::Label& hidden = AddTitle(boxesElement, "Hidden", 15.f, Engine::HorizontalAlignment::Left);
        // Starts inactive, as it is there for the case in which the boxes do not all fit.
        hidden.element().SetActive(false);
        boxes._overflowLabel = &hidden;

        auto& view = root.AddComponent<LocalizedDamageableValueView>();
        view._title = &title;
        view._localizeTitle = &VyrUI::UIElements::AddBinder(title);
        view._totalValue = totalField;
        view._superficialValue = superficial.GetComponent<VyrUI::UIElements::LocalizedVyrInputField>();
        view._aggravatedValue = aggravated.GetComponent<VyrUI::UIElements::LocalizedVyrInputField>();
        view._damageBoxes = &boxes;
    });
}

// A full-width bar with an arrow that folds a part in and out. The part itself is not known here:
// whoever builds the button has to set _controlledTransform, as BuildFormContainer does.
Element& BuildExtendButton(Element& parent) {
    return Engine::Instantiate(parent, "ExtendButton", [](Element& root) {
        FullWidth(root, EXTEND_ROW);
        SizeForLayout(root, EXTEND_ROW);
        auto& button = root.AddComponent<Engine::Button>();
        button.SetTargetGraphic(&Veil(root, Slot::secondaryOnColorText, 0.08f, 8.f));
        auto& view = root.AddComponent<ExtendButton>();
        view._extendButton = &button;
        view._extendButtonImage = &Icon(root, "Arrow", "pictures/icons/expand.svg", 28.f, Slot::secondaryOnColorText);
        // Unfolded, the arrow points to where the part folds back.
        view._extendSprite = Engine::Picture::Load("pictures/icons/shrink.svg");
        // The same picture the arrow is built with, so that a new button already matches a part
        // that starts folded.
        view._shrinkSprite = Engine::Picture::Load("pictures/icons/expand.svg");
    });
}

// A section of the sheet with a title, an extend button and a part that folds away. It is built
// folded, and FormContainer receives the layout elements of the whole and of each part, so that
// the height can follow when the part opens.
Element& BuildFormContainer(Element& parent) {
    return Engine::Instantiate(parent, "FormContainer", [](Element& root) {
        // Two paddings of 10, one gap of 6, the title's 32 and the button's 40 make 98. One gap is
        // enough, as the inactive foldable takes no place in the column.
        const float folded = 2.f * FORM_PADDING + FORM_SPACING + FORM_TITLE + EXTEND_ROW;
        FullWidth(root, folded);
        auto& layout = SizeForLayout(root, folded);
        Veil(root, Slot::secondaryOnColorText, 0.06f, 10.f);
        auto& column = Column(root, FORM_SPACING);
        column.SetPadding({FORM_PADDING, FORM_PADDING, FORM_PADDING, FORM_PADDING});

        Engine::Label& title =
            AddTitle(root, "Title", 18.f, Engine::HorizontalAlignment::Left, ThemeData::ThemeDataPolice::Title);
        auto& titleLayout = SizeForLayout(title.element(), FORM_TITLE);
        Element& extend = BuildExtendButton(root);
        // Holds the section's content, in a column of its own.
        Element& foldable = root.AddChild("Foldable");
        // Its height comes from the content put into it, so it needs no number here.
        auto& foldableLayout = SizedByContent(foldable);
        Column(foldable, FORM_SPACING);
        // Has to start inactive to agree with the folded height above and with the arrow's first
        // picture.
        foldable.SetActive(false);

        auto* extendButton = extend.GetComponent<ExtendButton>();
        // Links the button to the part it folds; without this the arrow would have nothing to act
        // on.
        if (extendButton) extendButton->_controlledTransform = &foldable;
        auto& form = root.AddComponent<FormContainer>();
        form._layoutElement = &layout;
        form._layoutGroup = &column;
        form._title = &VyrUI::UIElements::AddBinder(title);
        form._titleLayoutElement = &titleLayout;
        form._extendButton = extendButton;
        form._extendButtonLayoutElement = extend.GetComponent<Engine::LayoutElement>();
        form._foldableLayoutElement = &foldableLayout;
    });
}

}  // namespace NoctavisTools
