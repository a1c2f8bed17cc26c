/*
 * Builds the widgets' element trees in code. Each general builder gives Engine::Instantiate a
 * lambda that shapes the root, creates graphics and toolkit controls, lets the caller's
 * addComponent attach the widget component and fills in that component's handles; the named
 * builders only choose the component type. Titles and binders depend on a dynamic_cast of the
 * component that comes back, so a derived widget gets them without a builder of its own. The
 * handles are filled after addComponent returns, so nothing that runs inside it can rely on them.
 */
#include "vyrui/UIElements/WidgetTemplates.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "vyrui/UIElements/SimpleButtonView.h"
#include "vyrui/UIElements/TemplateParts.h"
#include "vyrui/UIElements/VyrSidePanel.h"
#include "vyrui/UIElements/VyrSlider.h"
#include "vyrui/UIElements/VyrToggle.h"

namespace VyrUI::UIElements {

namespace {

using Engine::Element;

constexpr float TITLE_HEIGHT = 22.f;
constexpr float TITLE_SIZE = 14.f;
// Serves both as the knob's diameter and as the width taken off the track and the handle area, so
// a change here keeps the three in step.
constexpr float HANDLE = 20.f;
constexpr float BOX = 24.f;
// Also the width kept free at the right of the header for the close button, and the distance by
// which the menu column is shifted and shortened.
constexpr float HEADER_HEIGHT = 64.f;

// The root's size, for layout groups as well.
void SizeRoot(Element& root, float width, float height) {
    root.SetSizeDelta({width, height});
    auto& layout = root.AddComponent<Engine::LayoutElement>();
    // The minimum equals the preferred height, so a row keeps its height when a layout group runs
    // short of room; no minimum is set for the width.
    layout.SetMinHeight(height);
    layout.SetPreferredHeight(height);
    layout.SetPreferredWidth(width);
}

Engine::Label& AddTitle(Element& row) {
    Engine::Label& title = AddText(row, TITLE_SIZE, WidgetLook::TEXT_DIM);
    title.SetFontWeight(Engine::FontWeight::SemiBold);
    return title;
}

// A transparent graphic over the whole root so that a tap anywhere on it counts.
void MakeHitArea(Element& root) { root.AddComponent<Engine::Image>().SetColor(Engine::Color::Clear()); }

// Lays out a slider row whose upper edge is `top` below the root's. The track and the handle area
// both give up HANDLE of width, 300 left of a 320 wide row, which leaves the knob room to overhang
// at the ends of its travel. The Slider goes on the row itself, last, because it needs the fill
// and the handle to exist.
Engine::Slider& AddSliderTrack(Element& root, float top) {
    Element& area = root.AddChild("Slider");
    PlaceTopRow(area, top, WidgetLook::ROW_HEIGHT);
    // The track is only 6 high; this clear graphic lets a press anywhere in the 36 high row count.
    MakeHitArea(area);
    Element& track = area.AddChild("Track");
    track.SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
    track.SetSizeDelta({-HANDLE, 6.f});
    auto& trackImage = track.AddComponent<Engine::Image>();
    trackImage.SetColor(WidgetLook::TRACK);
    trackImage.SetCornerRadius(3.f);
    Element& fill = track.AddChild("Fill");
    // A zero size delta adds nothing to the span of the fill's anchors, so the fill is exactly as
    // large as that span.
    fill.SetSizeDelta({0.f, 0.f});
    auto& fillImage = fill.AddComponent<Engine::Image>();
    fillImage.SetColor(WidgetLook::ACCENT);
    fillImage.SetCornerRadius(3.f);
    fillImage.SetRaycastTarget(false);
    Element& handleArea = area.AddChild("Handle Area");
    handleArea.Stretch();
    handleArea.SetSizeDelta({-HANDLE, 0.f});
    Element& handle = handleArea.AddChild("Handle");
    // The height is relative to the handle's anchors: -(36 - 20) = -16, which over the full 36
    // high area leaves 20. That matches the width, so a corner radius of HANDLE / 2 gives a
    // circle.
    handle.SetSizeDelta({HANDLE, -(WidgetLook::ROW_HEIGHT - HANDLE)});
    auto& knob = handle.AddComponent<Engine::Image>();
    knob.SetColor(WidgetLook::TEXT);
    knob.SetCornerRadius(HANDLE / 2.f);
    knob.SetShadow({0.f, 0.f, 0.f, 0.7f}, 6.f, {0.f, 1.f});
    auto& slider = area.AddComponent<Engine::Slider>();
    slider.SetTargetGraphic(&knob);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    return slider;
}

// The Toggle sits on the root, not on the box, and the frame and the mark both ignore raycasts, so
// taps on the box fall through to the root's clear graphic like those beside it.
Engine::Toggle& AddCheckBox(Element& root) {
    Element& box = root.AddChild("Box");
    box.SetAnchors({0.f, 0.5f}, {0.f, 0.5f});
    box.SetPivot({0.f, 0.5f});
    box.SetSizeDelta({BOX, BOX});
    auto& frame = box.AddComponent<Engine::Image>();
    frame.SetColor(WidgetLook::BOX);
    frame.SetCornerRadius(5.f);
    frame.SetOutline(WidgetLook::BOX_OUTLINE, 1.5f);
    frame.SetRaycastTarget(false);
    Element& check = box.AddChild("Checkmark");
    check.Stretch();
    // Takes 10 off the 24 wide box in each direction, leaving a 14 square mark with the frame
    // visible around it.
    check.SetSizeDelta({-10.f, -10.f});
    auto& mark = check.AddComponent<Engine::Image>();
    mark.SetColor(WidgetLook::ACCENT);
    mark.SetCornerRadius(3.f);
    mark.SetRaycastTarget(false);
    MakeHitArea(root);
    auto& toggle = root.AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&frame);
    toggle.SetGraphic(&mark);
    return toggle;
}

}  // namespace

Element& BuildButtonView(Element& parent, std::string name, const AddWidgetComponent<SimpleButtonView>& addComponent) {
    return Engine::Instantiate(parent, std::move(name), [&](Element& root) {
        SizeRoot(root, WidgetLook::BUTTON_WIDTH, WidgetLook::BUTTON_HEIGHT);
        ButtonParts parts = AddRoundedButton(
            root, ButtonColors(WidgetLook::BUTTON, WidgetLook::BUTTON_HIGHLIGHTED, WidgetLook::BUTTON_PRESSED), 17.f);
        SimpleButtonView& view = addComponent(root);
        view._button = &parts.button;
        view._text = &parts.caption;
        // Tests the component itself, not which builder was called, so classes derived from the
        // localised view get their binder too.
        if (auto* localized = dynamic_cast<LocalizedSimpleButtonView*>(&view))
            localized->_localizeTitle = &AddBinder(parts.caption);
    });
}

// The lambda has to spell out its reference return type, here and in the other named builders: a
// deduced one would return the component by value instead of the one living on the root.
Element& BuildSimpleButtonView(Element& parent, std::string name) {
    return BuildButtonView(parent, std::move(name),
                           [](Element& root) -> SimpleButtonView& { return root.AddComponent<SimpleButtonView>(); });
}

Element& BuildLocalizedSimpleButtonView(Element& parent, std::string name) {
    return BuildButtonView(parent, std::move(name), [](Element& root) -> SimpleButtonView& {
        return root.AddComponent<LocalizedSimpleButtonView>();
    });
}

Element& BuildSlider(Element& parent, std::string name, const AddWidgetComponent<VyrSlider>& addComponent) {
    return Engine::Instantiate(parent, std::move(name), [&](Element& root) {
        // Comes before any layout because the component's type decides it: with a title the root
        // is 22 + 36 = 58 high and the track starts at 22, without one it is 36 high and the track
        // starts at 0.
        VyrSlider& widget = addComponent(root);
        auto* titled = dynamic_cast<VyrSliderWithTitle*>(&widget);
        float top = titled ? TITLE_HEIGHT : 0.f;
        SizeRoot(root, 320.f, top + WidgetLook::ROW_HEIGHT);
        if (titled) {
            Element& row = root.AddChild("Title");
            PlaceTopRow(row, 0.f, TITLE_HEIGHT);
            Engine::Label& title = AddTitle(row);
            titled->_title = &title;
            if (auto* localized = dynamic_cast<LocalizedVyrSlider*>(titled)) localized->_localizeTitle = &AddBinder(title);
        }
        widget._slider = &AddSliderTrack(root, top);
    });
}

Element& BuildVyrSlider(Element& parent, std::string name) {
    return BuildSlider(parent, std::move(name), [](Element& root) -> VyrSlider& { return root.AddComponent<VyrSlider>(); });
}

Element& BuildVyrSliderWithTitle(Element& parent, std::string name) {
    return BuildSlider(parent, std::move(name),
                       [](Element& root) -> VyrSlider& { return root.AddComponent<VyrSliderWithTitle>(); });
}

Element& BuildLocalizedVyrSlider(Element& parent, std::string name) {
    return BuildSlider(parent, std::move(name),
                       [](Element& root) -> VyrSlider& { return root.AddComponent<LocalizedVyrSlider>(); });
}

Element& BuildToggle(Element& parent, std::string name, const AddWidgetComponent<VyrToggle>& addComponent) {
    return Engine::Instantiate(parent, std::move(name), [&](Element& root) {
        SizeRoot(root, 320.f, WidgetLook::ROW_HEIGHT);
        VyrToggle& widget = addComponent(root);
        widget._toggle = &AddCheckBox(root);
        if (auto* titled = dynamic_cast<VyrToggleWithTitle*>(&widget)) {
            Element& row = root.AddChild("Title");
            row.Stretch();
            // With the pivot on the left edge, the title starts 36 in, past the 24 wide box and a
            // gap of 12, and loses the same 36 of width. In a 320 wide row it is 284 wide and
            // still ends at the root's right edge; shift and width must change together.
            row.SetPivot({0.f, 0.5f});
            row.SetAnchoredPosition({BOX + 12.f, 0.f});
            row.SetSizeDelta({-(BOX + 12.f), 0.f});
            Engine::Label& title = AddText(row, 16.f, WidgetLook::TEXT);
            titled->_title = &title;
            if (auto* localized = dynamic_cast<LocalizedVyrToggle*>(titled)) localized->_localizeTitle = &AddBinder(title);
        }
    });
}

Element& BuildVyrToggle(Element& parent, std::string name) {
    return BuildToggle(parent, std::move(name), [](Element& root) -> VyrToggle& { return root.AddComponent<VyrToggle>(); });
}

Element& BuildVyrToggleWithTitle(Element& parent, std::string name) {
    return BuildToggle(parent, std::move(name),
                       [](Element& root) -> VyrToggle& { return root.AddComponent<VyrToggleWithTitle>(); });
}

Element& BuildLocalizedVyrToggle(Element& parent, std::string name) {
    return BuildToggle(parent, std::move(name),
                       [](Element& root) -> VyrToggle& { return root.AddComponent<LocalizedVyrToggle>(); });
}

// The order of the children matters: the overlay is added first so that the panel lies over it.
// The component goes on the full-screen root, which stays put while the panel slides.
Element& BuildSidePanel(Element& parent, std::string name, const AddWidgetComponent<VyrSidePanel>& addComponent) {
    return Engine::Instantiate(parent, std::move(name), [&](Element& root) {
        root.Stretch();
        const float width = WidgetLook::SIDE_PANEL_WIDTH;

        Element& overview = root.AddChild("CloseOverview");
        overview.Stretch();
        auto& veil = overview.AddComponent<Engine::Image>();
        veil.SetColor(WidgetLook::OVERLAY);
        auto& overviewButton = overview.AddComponent<Engine::Button>();
        // A press would otherwise tint the veil, and with it the whole screen.
        overviewButton.SetTransition(Engine::Transition::None);

        Element& panel = root.AddChild("Panel");
        // Anchored to the left edge over the full height, with the pivot on that same edge, so the
        // anchored x is simply the offset of the panel's left side from the screen's.
        panel.SetAnchors({0.f, 0.f}, {0.f, 1.f});
        panel.SetPivot({0.f, 0.5f});
        panel.SetSizeDelta({width, 0.f});
        // The panel's own graphic takes taps so that they do not reach the overlay.
        auto& background = panel.AddComponent<Engine::Image>();
        background.SetColor(WidgetLook::PANEL);

        // A separate child, so the shadow moves with the panel yet can be hidden without it. It
        // has the panel's own colour, so showing or hiding it leaves the panel's surface looking
        // the same.
        Element& shadow = panel.AddChild("DropShadow");
        shadow.Stretch();
        auto& shadowImage = shadow.AddComponent<Engine::Image>();
        shadowImage.SetColor(WidgetLook::PANEL);
        shadowImage.SetShadow({0.f, 0.f, 0.f, 0.85f}, 22.f, {8.f, 0.f});
        shadowImage.SetRaycastTarget(false);

        Element& edge = panel.AddChild("Edge");
        edge.SetAnchors({1.f, 0.f}, {1.f, 1.f});
        // The pivot on the right keeps the 2 wide strip inside the panel instead of straddling its
        // border.
        edge.SetPivot({1.f, 0.5f});
        edge.SetSizeDelta({2.f, 0.f});
        auto& edgeImage = edge.AddComponent<Engine::Image>();
        edgeImage.SetColor(WidgetLook::PANEL_EDGE);
        edgeImage.SetRaycastTarget(false);

        Element& header = panel.AddChild("Header");
        PlaceTopRow(header, 0.f, HEADER_HEIGHT);
        Element& title = header.AddChild("Title");
        title.Stretch();
        title.SetPivot({0.f, 0.5f});
        title.SetAnchoredPosition({20.f, 0.f});
        // The title starts at 20 and gives up 84 of the 300 width, so it ends at 236. The close
        // button, 40 wide and 12 from the right, covers 248 to 288, and a long title cannot run
        // under it.
        title.SetSizeDelta({-(20.f + HEADER_HEIGHT), 0.f});
        Engine::Label& titleLabel = AddText(title, 22.f, WidgetLook::ACCENT);
        titleLabel.SetFontWeight(Engine::FontWeight::SemiBold);
        titleLabel.SetText("Menu");
        Element& close = header.AddChild("Close");
        close.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
        close.SetPivot({1.f, 0.5f});
        close.SetAnchoredPosition({-12.f, 0.f});
        close.SetSizeDelta({40.f, 40.f});
        ButtonParts closeParts = AddRoundedButton(
            close, ButtonColors(WidgetLook::TRACK, WidgetLook::BUTTON, WidgetLook::BUTTON_PRESSED), 18.f, "✕");

        Element& content = panel.AddChild("Content");
        content.Stretch();
        content.SetPivot({0.5f, 0.f});
        content.SetAnchors({0.f, 0.f}, {1.f, 1.f});
        // The shift and the lost height are the same amount, measured from the pivot's edge: in a
        // panel 800 high the column is 736 long, from 64 to 800, flush with the far edge.
        content.SetAnchoredPosition({0.f, HEADER_HEIGHT});
        content.SetSizeDelta({0.f, -HEADER_HEIGHT});
        auto& column = content.AddComponent<Engine::VerticalLayoutGroup>();
        column.SetPadding({16.f, 16.f, 8.f, 16.f});
        column.SetSpacing(10.f);
        // The column sets its entries' size both ways but expands them only across, so they fill
        // the width while spare height is not shared out among them.
        column.SetChildControlSize(true, true);
        column.SetChildForceExpand(true, false);

        VyrSidePanel& sidePanel = addComponent(root);
        sidePanel._closeOverview = &overviewButton;
        sidePanel._closeButton = &closeParts.button;
        sidePanel._panel = &panel;
        sidePanel._dropShadow = &shadow;
        // At 0 the panel is flush with the screen's left edge; at the closed position, -340, its
        // right side lies 40 outside it.
        sidePanel._openPosition = 0.f;
        // Far enough out that the shadow leaves the screen too.
        sidePanel._closePosition = -(width + 40.f);
        // Replaces the default of one second: the 340 units of a full slide pass at 1360 a second,
        // and a reversal half-way takes 0.125 seconds.
        sidePanel._animationTime = 0.25f;
    });
}

Element& BuildVyrSidePanel(Element& parent, std::string name) {
    return BuildSidePanel(parent, std::move(name),
                          [](Element& root) -> VyrSidePanel& { return root.AddComponent<VyrSidePanel>(); });
}

}  // namespace VyrUI::UIElements
