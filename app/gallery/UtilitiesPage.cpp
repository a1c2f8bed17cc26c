/*
 * Builds a page where boxes stacked in a 3D view can be hovered and picked, with a grid of cells
 * that mirrors their state. Build puts the camera, the caster and the BoxPicker on one view
 * element. BuildScene fills the picker's list with colliders and BuildGrid then gives each entry
 * its cell, so they must run in that order. Afterwards the caster's events only store what is
 * hovered or picked, and the picker's Update redraws the lines, cells and status text from that.
 */
#include "app/gallery/UtilitiesPage.h"

#include <string>
#include <vector>

#include "engine/core/Element.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/DebugLines.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "vyrspace/tools/Caster/VyrCaster.h"
#include "vyrspace/tools/Debug/DebugDrawer.h"
#include "vyrui/UIElements/ResizableGridLayoutGroup.h"

namespace NoctavisTools {

namespace {

using Engine::Color;
using Engine::Element;
using Engine::Vector3;
using VyrSpace::DebugDrawer;

constexpr Color CARD{0.094f, 0.067f, 0.078f, 1.f};
constexpr Color CELL{0.16f, 0.11f, 0.12f, 1.f};
constexpr Color TEXT{0.93f, 0.89f, 0.88f, 1.f};
constexpr Color TEXT_DIM{0.66f, 0.59f, 0.6f, 1.f};
constexpr Color GROUND{0.3f, 0.22f, 0.24f, 1.f};
constexpr Color PICKED{0.88f, 0.25f, 0.31f, 1.f};
constexpr Color HOVERED{0.95f, 0.78f, 0.35f, 1.f};
constexpr Color HOVERED_CELL{0.62f, 0.45f, 0.12f, 1.f};  // dark enough for the light caption

// One letter per stack, and BuildScene reads three of them. A box is named by its letter and its
// level counted from 1, such as "B2", the name ScreenPointOfBox expects.
constexpr const char* STACKS = "ABC";
constexpr int LEVELS = 3;
constexpr float BOX = 1.6f;
constexpr int GROUND_HALF_SIZE = 5;

// A child at a rectangle of the page (top-left corner and size).
Element& Placed(Element& parent, const std::string& name, Engine::Rect rect) {
    Element& e = parent.AddChild(name);
    e.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    e.SetPivot({0.f, 0.f});
    e.SetAnchoredPosition(rect.position());
    e.SetSizeDelta(rect.size());
    return e;
}

Engine::Label& AddLabel(Element& parent, const std::string& name, const std::string& text, float size, Color color,
                        Engine::Rect rect) {
    auto& label = Placed(parent, name, rect).AddComponent<Engine::Label>();
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetText(text);
    return label;
}

Element& Panel(Element& parent, const std::string& name, Engine::Rect rect) {
    Element& e = Placed(parent, name, rect);
    auto& background = e.AddComponent<Engine::Image>();
    background.SetColor(CARD);
    background.SetCornerRadius(10.f);
    background.SetRaycastTarget(false);  // the caster casts only where no interface is hit
    return e;
}

// Picks boxes of the view's scene: hovers and clicks come from the caster on the same
// element; every frame it draws the scene and paints the grid's cells after them.
class BoxPicker : public Engine::Component, public VyrSpace::IVyrCastListener {
public:
    struct Box {
        // Both are handles that Update tests before use, so an entry may lack its cell or lose its
        // collider.
        Engine::Handle<Engine::BoxCollider> collider;
        Engine::Handle<Engine::Image> cell;
    };
    std::vector<Box> boxes;  // editor field
    Engine::Handle<Engine::Label> status;

    bool OnVyrCast(const std::vector<int32_t>&, const Engine::Ray&, const Engine::RaycastHit* hit,
                   VyrSpace::VyrCasterEventType type, const std::vector<Engine::RaycastHit>&) override {
        using Type = VyrSpace::VyrCasterEventType;
        if (type == Type::mouseHover) {
            // A hover that hits nothing clears the hovered box. The point and normal keep their
            // old values then, which does no harm because Update draws them only while something
            // is hovered.
            _hovered = hit ? hit->element() : nullptr;
            if (hit) _hoverPoint = hit->point, _hoverNormal = hit->normal;
            return hit != nullptr;
        }
        // Only the end of the box still held as hovered clears it, so an end that arrives after
        // the hover of another box does not wipe the new one.
        if (type == Type::mouseHoverEnded && hit && hit->element() == _hovered.get()) _hovered.Reset();
        // A click on empty space does not get in here, so the last pick stays.
        if (type == Type::click && hit) {
            _picked = hit->element();
            return true;
        }
        return false;
    }

protected:
    void Awake() override {
        // The caster is looked up on the same element, which is why Build adds it before the
        // picker. Without one, the scene is still drawn but nothing can be picked.
        if (auto* caster = GetComponent<VyrSpace::VyrCaster>()) caster->AddListener(this, 0);
    }
    void OnDestroy() override {
        // Undoes the registration from Awake, which handed the caster a plain pointer to this
        // component.
        if (auto* caster = GetComponent<VyrSpace::VyrCaster>()) caster->RemoveListener(this);
    }
    void Update() override {
        // Draws 11 lines each way, one unit apart from -5 to 5, which makes a square ground of 10
        // by 10 at height 0.
        for (int line = -GROUND_HALF_SIZE; line <= GROUND_HALF_SIZE; ++line) {
            const float at = static_cast<float>(line), edge = static_cast<float>(GROUND_HALF_SIZE);
            DebugDrawer::DrawVector3Line({at, 0.f, -edge}, {at, 0.f, edge}, 0.f, GROUND);
            DebugDrawer::DrawVector3Line({-edge, 0.f, at}, {edge, 0.f, at}, 0.f, GROUND);
        }
        for (const Box& box : boxes) {
            const Engine::BoxCollider* collider = box.collider.get();
            if (!collider) continue;
            const Element* object = &collider->element();
            // Elements are compared by identity, not by name. An empty handle gives a null
            // pointer, which matches no box.
            const bool picked = object == _picked.get(), hovered = object == _hovered.get();
            // Picked goes before hovered, here and for the cell below, so a picked box keeps its
            // colour under the pointer.
            const Color color = picked ? PICKED : hovered ? HOVERED : TEXT_DIM;
            DebugDrawer::DrawBounds(collider->center, collider->size, 0.f, color);
            if (Engine::Image* cell = box.cell.get()) cell->SetColor(picked ? PICKED : hovered ? HOVERED_CELL : CELL);
        }
        if (_hovered) {
            // Where the pointer's ray meets the box, and the face's normal there.
            DebugDrawer::DrawPoint(_hoverPoint, 0.2f, 0.f, HOVERED);
            DebugDrawer::DrawVector3(_hoverPoint, _hoverNormal * 1.2f, 0.f, HOVERED);
        }
        if (Engine::Label* label = status.get())
            label->SetText("Picked: <b>" + Name(_picked) + "</b>    Hovered: <b>" + Name(_hovered) + "</b>");
    }

private:
    static std::string Name(const Engine::Handle<Element>& element) { return element ? element->name : "-"; }

    Engine::Handle<Element> _picked;
    Engine::Handle<Element> _hovered;
    Vector3 _hoverPoint, _hoverNormal;
};

void BuildScene(Element& view, BoxPicker& picker) {
    Element& scene = view.AddChild("Scene");
    for (int stack = 0; stack < 3; ++stack)
        for (int level = 0; level < LEVELS; ++level) {
            Element& object = scene.AddChild(std::string(1, STACKS[stack]) + std::to_string(level + 1));
            auto& box = object.AddComponent<Engine::BoxCollider>();
            // Stacks stand at x = -3, 0 and 3, each 1.5 further along z than the one before. The
            // half level puts the lowest box on the ground and the others flush on top: the
            // centres are at heights 0.8, 2.4 and 4, so "B2" is at (0, 2.4, 0).
            box.center = {(static_cast<float>(stack) - 1.f) * 3.f, BOX * (static_cast<float>(level) + 0.5f),
                          static_cast<float>(stack - 1) * 1.5f};
            box.size = {BOX, BOX, BOX};
            // The cell stays empty until BuildGrid fills it in.
            picker.boxes.push_back({&box, nullptr});
        }
}

void BuildGrid(Element& parent, BoxPicker& picker) {
    Element& card = Panel(parent, "Grid", {20.f, 640.f, 500.f, 300.f});
    auto& grid = card.AddComponent<VyrUI::UIElements::ResizableGridLayoutGroup>();
    grid.SetPadding({12.f, 12.f, 12.f, 12.f});
    grid.SetSpacing({8.f, 8.f});
    grid._minCellSize = {60.f, 40.f};
    grid._preferedCellSize = {240.f, 140.f};
    // Taken by reference because the new cell is stored back into the picker's own entry; with a
    // copy, Update would have no cell to colour. The cells follow the order of the list: A1, A2,
    // A3, then B1.
    for (BoxPicker::Box& box : picker.boxes) {
        Element& cell = card.AddChild("Cell");
        auto& image = cell.AddComponent<Engine::Image>();
        image.SetColor(CELL);
        image.SetCornerRadius(6.f);
        image.SetRaycastTarget(false);
        box.cell = &image;
        Element& caption = cell.AddChild("Caption");
        caption.Stretch();
        auto& label = caption.AddComponent<Engine::Label>();
        label.SetFontSize(22.f);
        label.SetColor(TEXT);
        label.SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
        // The collider handle is used without a test, so the boxes from BuildScene must still
        // exist here.
        label.SetText(box.collider->element().name);
    }
}

}  // namespace

Engine::Element& UtilitiesPage::Build(Engine::World& world) {
    // The ground, the boxes and the hover mark are drawn as debug lines only; the scene's elements
    // carry colliders and no visible component.
    Engine::DebugLines::SetVisible(true);
    Element& page = world.CreateRoot("Utilities");
    page.Stretch();
    AddLabel(page, "Title", "Utilities", 30.f, TEXT, {20.f, 22.f, 500.f, 40.f});
    AddLabel(page, "Hint", "Click a box; click again in place to go down the stack behind it.", 15.f, TEXT_DIM,
             {20.f, 64.f, 500.f, 24.f});
    Element& view = Panel(page, "View", {20.f, 100.f, 500.f, 480.f});
    auto& camera = view.AddComponent<Engine::Camera>();
    camera.position = {0.f, 6.5f, -11.f};
    // Aims a little below the middle of the stacks, which reach from 0 to 4.8.
    camera.LookAt({0.f, 2.f, 0.f});
    camera.fieldOfView = 50.f;
    auto& caster = view.AddComponent<VyrSpace::VyrCaster>();
    VyrSpace::PrioritizedLayer boxes;
    boxes.layers = {0};
    caster._layers = {boxes};
    auto& picker = view.AddComponent<BoxPicker>();
    BuildScene(view, picker);
    // Update passes over an empty status handle, so the label can be attached after the picker is
    // created.
    picker.status = &AddLabel(page, "Status", "", 17.f, TEXT, {20.f, 596.f, 500.f, 30.f});
    BuildGrid(page, picker);
    return page;
}

Engine::Vector2 UtilitiesPage::ScreenPointOfBox(const Engine::Element& page, std::string_view box) {
    const Element* view = page.Find("View");
    // Relies on the element names given in Build and BuildScene: "B2" is looked up as "Scene/B2"
    // under "View", and renaming either element breaks the search.
    const Element* object = view ? view->Find("Scene/" + std::string(box)) : nullptr;
    const auto* camera = view ? view->GetComponent<Engine::Camera>() : nullptr;
    const auto* collider = object ? object->GetComponent<Engine::BoxCollider>() : nullptr;
    // An unknown box gives a default point, not an error, so the caller has to pass a name that
    // exists.
    if (!camera || !collider) return {};
    // The collider's centre is used directly as a world position, as Update does when it draws the
    // bounds.
    const Vector3 at = camera->WorldToScreenPoint(collider->center);
    return {at.x, at.y};
}

}  // namespace NoctavisTools
