/*
 * Builds a page of sample widgets under one root of the world. Build makes a fixed header and a
 * scrolling body, then runs one function per section, which adds its card to the element it is
 * given. The sections share helpers that attach layout groups, labels and complete widgets. Layout
 * groups place the cards and their rows by the sizes stated in LayoutElement components, while
 * anchors and size deltas place the parts inside a widget. What lives on in this code after
 * building is the state captured by the listeners.
 */
#include "engine/ui/WidgetGallery.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {

namespace {

// The palette: near-blacks, deep reds, warm light text.
constexpr Color BACKDROP{0.051f, 0.039f, 0.043f, 1.f};
constexpr Color HEADER{0.29f, 0.035f, 0.063f, 1.f};
constexpr Color CARD{0.094f, 0.067f, 0.078f, 1.f};
constexpr Color CARD_EDGE{0.2f, 0.1f, 0.12f, 1.f};
constexpr Color FIELD{0.055f, 0.04f, 0.045f, 1.f};
constexpr Color FIELD_EDGE{0.36f, 0.16f, 0.2f, 1.f};
constexpr Color ACCENT{0.70f, 0.13f, 0.18f, 1.f};
constexpr Color ACCENT_BRIGHT{0.88f, 0.25f, 0.31f, 1.f};
constexpr Color TEXT{0.93f, 0.89f, 0.88f, 1.f};
constexpr Color TEXT_DIM{0.66f, 0.59f, 0.6f, 1.f};
constexpr Color TEXT_MUTED{0.44f, 0.38f, 0.4f, 1.f};

constexpr const char* SANS = "DejaVu Sans";
constexpr const char* SERIF = "EB Garamond";
constexpr const char* BLACKLETTER = "Blankenburg";

// Turns 0xRRGGBB into an opaque colour by dividing each byte by 255: in 0x8a1422 the red byte is
// 138, which gives about 0.54. Bits above the lowest 24 are masked away.
Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
            static_cast<float>(rgb & 0xFF) / 255.f, 1.f};
}

// A button that shows one state whatever the pointer does: the gallery's state samples.
class StateSampleButton : public Button {
public:
    // Empty means that the button follows its real state.
    std::optional<SelectionState> pinned;

protected:
    // Swaps in the pinned state and leaves the rest to Button, so a sample is coloured by the same
    // code as a live button.
    void DoStateTransition(SelectionState state, bool instant) override {
        Button::DoStateTransition(pinned.value_or(state), instant);
    }
};

ColorBlock ButtonColors() {
    ColorBlock colors;
    colors.normalColor = Hex(0x8a1422);
    colors.highlightedColor = Hex(0xb3202e);
    colors.pressedColor = Hex(0x520a13);
    // The same as normalColor, so a button that holds the selection looks like one at rest.
    colors.selectedColor = Hex(0x8a1422);
    colors.disabledColor = Hex(0x33262a);
    colors.fadeDuration = 0.08f;
    return colors;
}

// Puts the label on a new child instead of on parent, so that a layout group on parent can place
// it beside others. Wrapping and alignment keep the defaults of TextStyle; a caller that needs
// others sets them on the returned label.
Label& AddLabel(Element& parent, const std::string& text, const char* family, float size, Color color,
                FontWeight weight = FontWeight::Normal) {
    Element& e = parent.AddChild("Label");
    auto& label = e.AddComponent<Label>();
    TextStyle style;
    style.fontFamily = family;
    style.fontSize = size;
    style.weight = weight;
    label.SetStyle(style);
    label.SetColor(color);
    label.SetText(text);
    return label;
}

// The group controls both measures of its children but forces expansion in width alone: children
// fill the column from side to side and are not stretched to use up spare height.
VerticalLayoutGroup& Column(Element& e, RectOffset padding, float spacing) {
    auto& group = e.AddComponent<VerticalLayoutGroup>();
    group.SetPadding(padding);
    group.SetSpacing(spacing);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, false);
    return group;
}

// With expand the children share the spare width. Without it, a child grows only if its
// LayoutElement gives it a flexible width, which keeps small parts such as a toggle's box at their
// size.
HorizontalLayoutGroup& Row(Element& e, float spacing, bool expand = true) {
    auto& group = e.AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(spacing);
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(expand, false);
    group.SetChildAlignment(TextAnchor::MiddleLeft);
    return group;
}

// Cards side by side, all as tall as the tallest.
void CardRow(Element& e) {
    auto& group = e.AddComponent<HorizontalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildControlSize(true, true);
    // The second true is the difference from Row: it stretches shorter cards to the height of the
    // row.
    group.SetChildForceExpand(true, true);
}

// Callers pass -1 for a measure they leave open, as the default of flexibleWidth does. The
// preferred height is also the minimum, so a crowded column cannot squeeze the element below it;
// the width gets no such floor.
LayoutElement& Size(Element& e, float preferredWidth, float preferredHeight, float flexibleWidth = -1.f) {
    auto& layout = e.AddComponent<LayoutElement>();
    layout.SetPreferredWidth(preferredWidth);
    layout.SetPreferredHeight(preferredHeight);
    layout.SetMinHeight(preferredHeight);
    layout.SetFlexibleWidth(flexibleWidth);
    return layout;
}

// A titled card; returns its body.
Element& Card(Element& parent, const std::string& title) {
    Element& card = parent.AddChild(title);
    auto& background = card.AddComponent<Image>();
    background.SetColor(CARD);
    background.SetCornerRadius(10.f);
    background.SetOutline(CARD_EDGE, 1.f);
    // Pointer hits pass through the background to whatever lies under the card.
    background.SetRaycastTarget(false);
    Column(card, {14, 14, 8, 10}, 7);
    Element& heading = card.AddChild("Heading");
    // Not expanded, or the bar would take a share of the spare width instead of staying 3 wide.
    Row(heading, 8, false);
    Element& bar = heading.AddChild("Bar");
    Size(bar, 3, 16);
    bar.AddComponent<Image>().SetColor(ACCENT);
    AddLabel(heading, title, SERIF, 19.f, ACCENT_BRIGHT, FontWeight::SemiBold);
    return card;
}

// With pinned set, the button is a sample that keeps showing that state; with nullopt it is an
// ordinary Button. The equal preferred widths and the flexible width of 1 let several of them
// share a row evenly.
Element& MakeButton(Element& parent, const std::string& caption, std::optional<SelectionState> pinned,
                    bool interactable = true) {
    Element& e = parent.AddChild(caption);
    Size(e, 100, 40, 1);
    auto& image = e.AddComponent<Image>();
    image.SetCornerRadius(7.f);
    Button* button = nullptr;
    if (pinned) {
        auto& sample = e.AddComponent<StateSampleButton>();
        // Set before the colours and the interactable flag, so that any transition those calls
        // cause already shows the pinned state.
        sample.pinned = pinned;
        button = &sample;
    } else {
        button = &e.AddComponent<Button>();
    }
    button->SetColors(ButtonColors());
    button->SetInteractable(interactable);
    Element& text = e.AddChild("Text");
    // No layout group is attached to the button, so the text is stretched over it to be centred in
    // its full area.
    text.Stretch();
    auto& label = text.AddComponent<Label>();
    label.SetStyle({.fontFamily = SANS, .fontSize = 14.f, .weight = FontWeight::SemiBold,
                    .horizontalAlignment = HorizontalAlignment::Center, .verticalAlignment = VerticalAlignment::Middle,
                    .wrap = TextWrap::Ellipsis});
    label.SetColor(interactable ? TEXT : TEXT_MUTED);
    label.SetText(caption);
    return e;
}

void Typography(Element& body) {
    Element& card = Card(body, "Typography");
    AddLabel(card, "DejaVu Sans — the interface face, clear at 15", SANS, 15.f, TEXT);
    AddLabel(card, "EB Garamond — <i>the night is</i> <color=#e0414f>dark and full of blood</color>", SERIF, 20.f,
             TEXT);
    AddLabel(card, "Blankenburg Vampire Nights", BLACKLETTER, 30.f, TEXT);
    Label& wrapped = AddLabel(card,
                              "Long texts wrap at the width of their card, and the layout makes room "
                              "for every line they take.",
                              SANS, 12.f, TEXT_DIM);
    // Asked for explicitly, because AddLabel leaves wrapping at the style's default.
    wrapped.SetWrap(TextWrap::Wrap);
}

void Buttons(Element& body) {
    Element& card = Card(body, "Buttons");
    Element& row = card.AddChild("States");
    Row(row, 8);
    MakeButton(row, "Normal", SelectionState::Normal);
    MakeButton(row, "Highlighted", SelectionState::Highlighted);
    MakeButton(row, "Pressed", SelectionState::Pressed);
    // Not pinned: an ordinary Button reaches its disabled look through the interactable flag.
    MakeButton(row, "Disabled", std::nullopt, false);

    Element& live = card.AddChild("Live");
    Row(live, 10, false);
    Element& roll = MakeButton(live, "Roll the dice", std::nullopt);
    // MakeButton has already attached a LayoutElement with a flexible width of 1. It is changed
    // here, not joined by a second one, so that the button stays 150 wide and leaves the rest of
    // the row to the text.
    roll.GetComponent<LayoutElement>()->SetPreferredWidth(150);
    roll.GetComponent<LayoutElement>()->SetFlexibleWidth(0);
    Label& count = AddLabel(live, "Tap to roll: no roll yet", SANS, 13.f, TEXT_DIM);
    // The listener outlives this function, so it must not capture references to locals. The handle
    // yields null once the label is gone, and the shared pointer keeps the count alive as long as
    // the listener.
    Handle<Label> counter(count);
    auto rolls = std::make_shared<int>(0);
    roll.GetComponent<Button>()->onClick.AddListener([counter, rolls] {
        // Incremented before it is printed, so the first click shows 1. The count stands still
        // when the label no longer exists.
        if (Label* l = counter.get()) l->SetText("Rolled <color=#e0414f>" + std::to_string(++*rolls) + "</color> times");
    });
}

// The Toggle sits on the row, not on the box: the box's frame serves as its target graphic for the
// state colours, and the mark inside is the graphic shown while it is on.
Toggle& MakeToggle(Element& parent, const std::string& caption, bool on) {
    Element& e = parent.AddChild(caption);
    Row(e, 10, false);
    Size(e, -1, 28, 1);
    Element& box = e.AddChild("Box");
    Size(box, 24, 24);
    auto& frame = box.AddComponent<Image>();
    frame.SetColor(FIELD);
    frame.SetCornerRadius(5.f);
    frame.SetOutline(FIELD_EDGE, 1.5f);
    Element& check = box.AddChild("Check");
    check.Stretch();
    // The delta is taken off the stretched size: in a box of 24 by 24 the mark becomes 14 by 14.
    check.SetSizeDelta({-10, -10});
    auto& mark = check.AddComponent<Image>();
    mark.SetColor(ACCENT_BRIGHT);
    mark.SetCornerRadius(3.f);
    mark.SetRaycastTarget(false);
    AddLabel(e, caption, SANS, 14.f, TEXT);
    auto& toggle = e.AddComponent<Toggle>();
    toggle.SetTargetGraphic(&frame);
    ColorBlock colors;
    colors.highlightedColor = {1.f, 0.85f, 0.85f, 1.f};
    toggle.SetColors(colors);
    toggle.SetGraphic(&mark);
    // Without notification, as this is the starting value. For false, Set returns at once because
    // a new toggle is already off; the mark has by then been hidden by SetGraphic.
    toggle.SetIsOnWithoutNotify(on);
    // The whole row is the target of a tap.
    auto& hit = e.AddComponent<Image>();
    // Wanted for its area and not its looks: a clear image paints nothing visible but can still be
    // hit by the pointer.
    hit.SetColor(Color::Clear());
    return toggle;
}

// Assembles track, fill and handle first and then gives the last two to the Slider, which needs
// their elements to exist. The returned slider has no listeners yet.
Slider& MakeSlider(Element& parent, float min, float max, float value, bool whole) {
    Element& e = parent.AddChild("Slider");
    Size(e, -1, 26, 1);
    Element& track = e.AddChild("Track");
    // Anchored along the horizontal middle of the slider, so the track follows its width, less 16,
    // and keeps a height of 6 whatever the slider's height is.
    track.SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    track.SetSizeDelta({-16, 6});
    auto& trackImage = track.AddComponent<Image>();
    trackImage.SetColor(Hex(0x2a1c20));
    trackImage.SetCornerRadius(3.f);
    Element& fill = track.AddChild("Fill");
    fill.SetSizeDelta({0, 0});
    auto& fillImage = fill.AddComponent<Image>();
    fillImage.SetColor(ACCENT);
    fillImage.SetCornerRadius(3.f);
    fillImage.SetRaycastTarget(false);
    Element& handleArea = e.AddChild("Handle Area");
    handleArea.Stretch();
    // Narrowed by the same 16 as the track, so that the handle's range and the visible track have
    // equal widths.
    handleArea.SetSizeDelta({-16, 0});
    Element& handle = handleArea.AddChild("Handle");
    handle.SetSizeDelta({18, 0});
    auto& knob = handle.AddComponent<Image>();
    knob.SetColor(TEXT);
    knob.SetCornerRadius(9.f);
    knob.SetShadow({0.f, 0.f, 0.f, 0.7f}, 6.f, {0.f, 1.f});
    auto& hit = e.AddComponent<Image>();
    hit.SetColor(Color::Clear());
    auto& slider = e.AddComponent<Slider>();
    slider.SetTargetGraphic(&knob);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetWholeNumbers(whole);
    // The step and the range are settled before the value, so that the value is judged by the
    // limits it was meant for.
    slider.SetRange(min, max);
    slider.SetValueWithoutNotify(value);
    return slider;
}

void TogglesAndSliders(Element& body) {
    Element& row = body.AddChild("Toggles and sliders");
    CardRow(row);
    Element& toggles = Card(row, "Toggles");
    // Both cards of this row state the same preferred and flexible width, so they split it evenly
    // whatever they contain.
    Size(toggles, 100, -1, 1);
    MakeToggle(toggles, "Sound on", true);
    MakeToggle(toggles, "Clan dice", false);

    Element& sliders = Card(row, "Sliders");
    Size(sliders, 100, -1, 1);
    Element& poolRow = sliders.AddChild("Pool");
    Row(poolRow, 8, false);
    Slider& pool = MakeSlider(poolRow, 0, 10, 6, true);
    // The text must match the starting value 6 by hand: MakeSlider sets the value without
    // notifying, and the listener below is added later still.
    Label& poolValue = AddLabel(poolRow, "6 dice", SANS, 13.f, TEXT_DIM);
    // A fixed width keeps the slider beside it from changing length when the text goes from "6
    // dice" to "10 dice".
    poolValue.element().AddComponent<LayoutElement>().SetPreferredWidth(52);
    Handle<Label> poolText(poolValue);
    pool.onValueChanged.AddListener([poolText](float v) {
        // The cast drops no fraction, since this slider was made with whole numbers.
        if (Label* l = poolText.get()) l->SetText(std::to_string(static_cast<int>(v)) + " dice");
    });
    Element& hungerRow = sliders.AddChild("Hunger");
    Row(hungerRow, 8, false);
    MakeSlider(hungerRow, 0, 1, 0.35f, false);
    AddLabel(hungerRow, "Hunger", SANS, 13.f, TEXT_DIM).element().AddComponent<LayoutElement>().SetPreferredWidth(52);
}

// Builds a frame with two labels laid over each other, one for the hint and one for the typed
// text, and connects them to an InputField on the same element as the frame.
InputField& MakeField(Element& parent, const std::string& placeholder, const std::string& text) {
    Element& e = parent.AddChild("Field");
    Size(e, 100, 38, 1);
    auto& frame = e.AddComponent<Image>();
    frame.SetColor(FIELD);
    frame.SetCornerRadius(6.f);
    frame.SetOutline(FIELD_EDGE, 1.f);
    Element& hint = e.AddChild("Placeholder");
    hint.Stretch();
    hint.SetSizeDelta({-20, 0});
    auto& hintLabel = hint.AddComponent<Label>();
    hintLabel.SetStyle({.fontFamily = SANS, .fontSize = 14.f, .italic = true,
                        .verticalAlignment = VerticalAlignment::Middle, .wrap = TextWrap::Ellipsis});
    hintLabel.SetColor(TEXT_MUTED);
    hintLabel.SetText(placeholder);
    Element& value = e.AddChild("Text");
    value.Stretch();
    // The same inset as the placeholder's, so that typed text starts where the hint stood.
    value.SetSizeDelta({-20, 0});
    auto& valueLabel = value.AddComponent<Label>();
    valueLabel.SetStyle({.fontFamily = SANS, .fontSize = 14.f, .verticalAlignment = VerticalAlignment::Middle});
    valueLabel.SetColor(TEXT);
    auto& field = e.AddComponent<InputField>();
    ColorBlock colors;
    colors.highlightedColor = {1.f, 0.9f, 0.9f, 1.f};
    colors.selectedColor = {2.2f, 1.2f, 1.2f, 1.f};  // the focused field's outline glows red
    field.SetColors(colors);
    field.SetTextComponent(&valueLabel);
    field.SetPlaceholder(&hintLabel);
    // Comes after both labels are connected, so that the field has somewhere to show the text and
    // a placeholder to go with it.
    field.SetTextWithoutNotify(text);
    return field;
}

void Fields(Element& body) {
    Element& card = Card(body, "Text fields and dropdown");
    Element& names = card.AddChild("Names");
    Row(names, 10);
    MakeField(names, "Character name…", "");
    MakeField(names, "Sire", "Lucrezia Vasari");

    Element& second = card.AddChild("Second");
    Row(second, 10);
    InputField& blood = MakeField(second, "Blood potency", "3");
    // These rules arrive after the starting text, so that text has to satisfy them by itself: "3"
    // is an integer, and its one character is within the limit of 2.
    blood.SetContentType(InputField::ContentType::IntegerNumber);
    blood.SetCharacterLimit(2);

    Element& e = second.AddChild("Dropdown");
    Size(e, 100, 38, 1);
    auto& frame = e.AddComponent<Image>();
    frame.SetColor(Hex(0x241519));
    frame.SetCornerRadius(6.f);
    frame.SetOutline(FIELD_EDGE, 1.f);
    Element& captionElement = e.AddChild("Caption");
    captionElement.Stretch();
    // Being 44 narrower and shifted 12 to the left, the caption leaves 22 - 12 = 10 free on the
    // left and 22 + 12 = 34 on the right, where the arrow stands.
    captionElement.SetSizeDelta({-44, 0});
    captionElement.SetAnchoredPosition({-12, 0});
    auto& caption = captionElement.AddComponent<Label>();
    caption.SetStyle({.fontFamily = SANS, .fontSize = 14.f, .verticalAlignment = VerticalAlignment::Middle,
                      .wrap = TextWrap::Ellipsis});
    caption.SetColor(TEXT);
    Element& arrow = e.AddChild("Arrow");
    // Both anchors lie on the middle of the right edge, so the arrow keeps its distance from that
    // edge when the dropdown changes width.
    arrow.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    arrow.SetSizeDelta({20, 20});
    arrow.SetAnchoredPosition({-18, 0});
    auto& arrowLabel = arrow.AddComponent<Label>();
    arrowLabel.SetStyle({.fontFamily = SANS, .fontSize = 12.f, .horizontalAlignment = HorizontalAlignment::Center,
                         .verticalAlignment = VerticalAlignment::Middle});
    arrowLabel.SetColor(ACCENT_BRIGHT);
    arrowLabel.SetText("▼");
    auto& dropdown = e.AddComponent<Dropdown>();
    Dropdown::ListStyle style;
    style.textStyle.fontFamily = SANS;
    style.textStyle.fontSize = 14.f;
    style.textStyle.color = TEXT;
    style.itemHeight = 34.f;
    style.maxHeight = 240.f;
    dropdown.SetListStyle(style);
    dropdown.SetCaptionText(&caption);
    dropdown.AddOptions({"Brujah", "Gangrel", "Malkavian", "Nosferatu", "Toreador", "Tremere", "Ventrue", "Lasombra"});
    // Chosen after the options are added, so that the value has an entry to refer to.
    dropdown.SetValueWithoutNotify(4);
}

void Pictures(Element& row) {
    Element& card = Card(row, "Images");
    Size(card, 100, -1, 1);
    Element& icons = card.AddChild("Icons");
    Row(icons, 12, false);
    // Adds one square icon cell, with the path doubling as the element's name. The image is
    // returned so that each call below can colour its picture in its own way.
    auto picture = [&](const char* path, float size) -> Image& {
        Element& e = icons.AddChild(path);
        Size(e, size, size);
        auto& image = e.AddComponent<Image>();
        image.SetPicture(std::string_view(path));
        image.SetPreserveAspect(true);
        return image;
    };
    picture("pictures/gallery/fang.svg", 56).SetColor(ACCENT_BRIGHT);
    Image& two = picture("pictures/gallery/die_two.svg", 56);
    // The first picture is tinted with a single colour; this one and the next get a material with
    // as many colours as the caption below names, two and six.
    two.SetMaterial(Material::FromColors({Hex(0x3b0a12), Hex(0xf2d7a6)}));
    Image& six = picture("pictures/gallery/ring_six.svg", 56);
    six.SetMaterial(Material::FromColors(
        {Hex(0xe40303), Hex(0xff8c00), Hex(0xffed00), Hex(0x008026), Hex(0x004dff), Hex(0x750787)}));
    AddLabel(card, "Tint · two colours · six colours", SANS, 11.f, TEXT_MUTED);
}

void Grid(Element& row) {
    Element& card = Card(row, "Grid");
    Size(card, 100, -1, 1);
    Element& gridElement = card.AddChild("Cells");
    auto& grid = gridElement.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({34, 34});
    grid.SetSpacing({6, 6});
    // Ten cells in five columns make two rows. A row is 5 * 34 + 4 * 6 = 194 wide.
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 5);
    grid.SetChildAlignment(TextAnchor::UpperLeft);
    for (int i = 1; i <= 10; ++i) {
        Element& cell = gridElement.AddChild("Cell");
        auto& image = cell.AddComponent<Image>();
        // True for 8, 9 and 10, which get the red fill. Cell 10 also has a thicker, brighter
        // outline and a bright number.
        bool hunger = i > 7;
        image.SetColor(hunger ? Hex(0x6b0f1a) : Hex(0x2a1c20));
        image.SetCornerRadius(6.f);
        image.SetOutline(i == 10 ? ACCENT_BRIGHT : CARD_EDGE, i == 10 ? 2.f : 1.f);
        Element& number = cell.AddChild("Value");
        number.Stretch();
        auto& label = number.AddComponent<Label>();
        label.SetStyle({.fontFamily = SANS, .fontSize = 14.f, .weight = FontWeight::Bold,
                        .horizontalAlignment = HorizontalAlignment::Center,
                        .verticalAlignment = VerticalAlignment::Middle});
        label.SetColor(i == 10 ? ACCENT_BRIGHT : TEXT);
        label.SetText(std::to_string(i));
    }
}

void ScrollList(Element& body) {
    Element& card = Card(body, "Scroll view");
    Element& view = card.AddChild("Viewport");
    // Kept lower than its content so that there is something to scroll: twelve lines of 26 with
    // eleven gaps of 2 already need 334, before padding.
    Size(view, -1, 112, 1);
    auto& viewImage = view.AddComponent<Image>();
    viewImage.SetColor(FIELD);
    viewImage.SetCornerRadius(6.f);
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    Element& content = view.AddChild("Content");
    // Attached to the top edge over the full width, with the pivot there too, so that the content
    // grows downwards as lines are added. Its height is left to the ContentSizeFitter below.
    content.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    content.SetPivot({0.5f, 0.f});
    content.SetSizeDelta({0, 0});
    Column(content, {10, 10, 6, 6}, 2);
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&content);
    const char* names[] = {"Strength", "Dexterity", "Stamina",  "Charisma", "Manipulation", "Composure",
                           "Intelligence", "Wits", "Resolve", "Brawl", "Melee", "Occult"};
    int ratings[] = {3, 2, 4, 1, 3, 2, 4, 2, 3, 5, 1, 2};
    // The bound must match the length of both arrays; a new name needs a rating at the same index
    // and a higher bound.
    for (int i = 0; i < 12; ++i) {
        Element& line = content.AddChild(names[i]);
        Row(line, 8);
        Size(line, -1, 26);
        auto& stripe = line.AddComponent<Image>();
        // Even lines get a faint white tint and odd ones none, which makes the stripes.
        stripe.SetColor(i % 2 ? Color::Clear() : Color{1.f, 1.f, 1.f, 0.03f});
        stripe.SetRaycastTarget(false);
        AddLabel(line, names[i], SERIF, 16.f, TEXT);
        std::string dots = "<color=#e0414f>";
        for (int d = 0; d < 5; ++d) {
            // Ends the red span at the rating: for 3 it happens before the fourth dot, giving
            // three red and two grey. For 5 it does not happen, and the tag after the loop closes
            // the red span instead.
            if (d == ratings[i]) dots += "</color><color=#4a3a3e>";
            dots += "●";
        }
        dots += "</color>";
        Label& value = AddLabel(line, dots, SANS, 13.f, TEXT);
        value.SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Top);
    }
}

}  // namespace

// Adds a new root on each call; nothing here looks for an earlier gallery.
Element& WidgetGallery::Build(World& world) {
    Element& root = world.CreateRoot("Gallery");
    root.Stretch();
    root.AddComponent<Image>().SetColor(BACKDROP);

    Element& header = root.AddChild("Header");
    header.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    header.SetPivot({0.5f, 0.f});
    header.SetSizeDelta({0, 64});
    auto& headerImage = header.AddComponent<Image>();
    headerImage.SetColor(HEADER);
    headerImage.SetShadow({0.f, 0.f, 0.f, 0.8f}, 14.f, {0.f, 4.f});
    Element& title = header.AddChild("Title");
    title.Stretch();
    title.SetSizeDelta({-32, 0});
    auto& titleLabel = title.AddComponent<Label>();
    titleLabel.SetStyle({.fontFamily = BLACKLETTER, .fontSize = 34.f, .verticalAlignment = VerticalAlignment::Middle});
    titleLabel.SetColor(TEXT);
    titleLabel.SetText("Noctavis <size=60%><color=#e6a0a6>widget gallery</color></size>");

    Element& view = root.AddChild("Scroll");
    view.Stretch();
    // Makes room for the header, which is 64 high: the view loses that height and moves down by
    // half of it. In a root 600 high it is 536 high with its middle at 332, so it runs from 64 to
    // 600.
    view.SetSizeDelta({0, -64});
    view.SetAnchoredPosition({0, 32});
    view.AddComponent<RectMask>();
    auto& viewImage = view.AddComponent<Image>();
    // Invisible, but gives the view a surface to be hit in the gaps between the cards.
    viewImage.SetColor(Color::Clear());
    auto& scroll = view.AddComponent<ScrollRect>();
    Element& body = view.AddChild("Body");
    body.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    body.SetPivot({0.5f, 0.f});
    body.SetSizeDelta({0, 0});
    Column(body, {12, 12, 10, 16}, 8);
    body.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&body);

    Typography(body);
    Buttons(body);
    TogglesAndSliders(body);
    Fields(body);
    Element& pictures = body.AddChild("Images and grid");
    // Pictures and Grid are handed this row in place of the body, so their cards stand side by
    // side.
    CardRow(pictures);
    Pictures(pictures);
    Grid(pictures);
    ScrollList(body);
    header.SetAsLastSibling();  // its shadow falls over the scrolling body
    return root;
}

}  // namespace Engine
