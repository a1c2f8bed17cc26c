/*
 * Drives whole frames through a headless backend and checks which trigger and mouse events
 * elements hear, and in what order. The Listeners of a test write into one shared list, so the
 * order between elements is checked as well as the events themselves. A test builds colliders with
 * Add or Add2D, changes them or queues pointer input, then calls Frame, which runs one frame and
 * returns just that frame's events. Changes therefore show up only at the next Frame call.
 */
#include "engine/scene/SceneEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/SceneEventHandlers.h"
#include "engine/services/Log.h"
#include "tests/engine/scene/SceneRoot.h"

namespace {

using Engine::Element;
using Engine::Vector2;

// Writes every event its element hears as "event other".
struct Listener : Engine::Component,
                  Engine::ITriggerEnterHandler,
                  Engine::ITriggerStayHandler,
                  Engine::ITriggerExitHandler,
                  Engine::ITriggerEnter2DHandler,
                  Engine::ITriggerStay2DHandler,
                  Engine::ITriggerExit2DHandler,
                  Engine::IMouseHandler {
    // Points at the fixture's list and is not owned. Note uses it without a null check, so it must
    // be set before the first event arrives; Add does that as it creates the Listener.
    std::vector<std::string>* heard = nullptr;

    // Puts the hearing element's name first, so "Zone enter Ball" means that Zone was told about
    // Ball.
    void Note(const std::string& what) { heard->push_back(element().name + " " + what); }
    void OnTriggerEnter(Engine::Collider& other) override { Note("enter " + other.element().name); }
    void OnTriggerStay(Engine::Collider& other) override { Note("stay " + other.element().name); }
    void OnTriggerExit(Engine::Collider& other) override { Note("exit " + other.element().name); }
    void OnTriggerEnter(Engine::Collider2D& other) override { Note("enter2D " + other.element().name); }
    void OnTriggerStay(Engine::Collider2D& other) override { Note("stay2D " + other.element().name); }
    void OnTriggerExit(Engine::Collider2D& other) override { Note("exit2D " + other.element().name); }
    void OnMouseEnter() override { Note("mouse enter"); }
    void OnMouseOver() override { Note("mouse over"); }
    void OnMouseExit() override { Note("mouse exit"); }
    void OnMouseDown() override { Note("mouse down"); }
    void OnMouseDrag() override { Note("mouse drag"); }
    void OnMouseUp() override { Note("mouse up"); }
    void OnMouseUpAsButton() override { Note("mouse up as button"); }
};

class SceneEventsTest : public ::testing::Test {
protected:
    // Gives a new child of the scene root a Listener as well as the collider, so whatever the
    // collider causes on that element is recorded.
    template <class C>
    C& Add(const std::string& name) {
        Element& element = scene.AddChild(name);
        element.AddComponent<Listener>().heard = &heard;
        return element.AddComponent<C>();
    }
    // A 2D collider over a screen rectangle.
    template <class C>
    C& Add2D(const std::string& name, Engine::Rect rect) {
        C& collider = Add<C>(name);
        Element& element = collider.element();
        // Both anchors and the pivot sit on the same corner, so the position and size delta set
        // below are the rectangle's own corner and size in screen units.
        element.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        element.SetPivot({0.f, 0.f});
        element.SetAnchoredPosition(rect.position());
        element.SetSizeDelta(rect.size());
        return collider;
    }
    // Empties the list before the frame and returns a copy, so a result holds one frame's events
    // and stays unchanged when the next frame clears the list.
    std::vector<std::string> Frame() {
        heard.clear();
        backend.RunFrame();
        return heard;
    }

    Engine::LogCapture log;
    // Member order matters here: the backend and the scene root are both built from the world, so
    // it has to be declared before them.
    Engine::World world;
    Engine::HeadlessBackend backend{world, 200.f, 200.f};
    Element& scene = Engine::Testing::ScreenRoot(world);
    std::vector<std::string> heard;
};

// Follows one pair through its life: nothing while apart, enter on the first frame of contact,
// stay while it lasts, exit once on parting, then silence.
TEST_F(SceneEventsTest, ATriggerReportsEnterStayAndExitToBothSides) {
    auto& zone = Add<Engine::BoxCollider>("Zone");
    zone.isTrigger = true;
    zone.size = {2.f, 2.f, 2.f};
    auto& ball = Add<Engine::SphereCollider>("Ball");
    // The ball spans x from 4.5 to 5.5 while the zone ends at 1, so they start apart.
    ball.center = {5.f, 0.f, 0.f};
    ball.radius = 0.5f;
    EXPECT_TRUE(Frame().empty());

    ball.center = {1.4f, 0.f, 0.f};  // touching reach: 1 + 0.5
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Zone stay Ball", "Ball stay Zone"}));
    // Now 1.6 is beyond the reach of 1.5: the ball's near side is at 1.1 and the zone ends at 1.
    ball.center = {1.6f, 0.f, 0.f};
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Zone exit Ball", "Ball exit Zone"}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(SceneEventsTest, OnlyPairsWithATriggerAreReportedAndDisablingEndsThem) {
    auto& a = Add<Engine::SphereCollider>("A");
    auto& b = Add<Engine::SphereCollider>("B");  // overlapping solids: nothing to say
    EXPECT_TRUE(Frame().empty());
    auto& ground = Add<Engine::PlaneCollider>("Ground");
    ground.isTrigger = true;
    // Ground was added last but is named first: within a pair the trigger hears before the solid,
    // while the pairs follow the order of A and B. A and B still overlap and still say nothing of
    // each other.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Ground enter A", "A enter Ground", "Ground enter B", "B enter Ground"}));
    // Disabling ends the contact like moving apart does: both sides hear an exit in the next
    // frame, B included, while A's contact goes on as a stay.
    b.SetEnabled(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Ground stay A", "A stay Ground", "Ground exit B", "B exit Ground"}));
    Engine::DestroyImmediate(a.element());  // gone: nobody to name in an exit
    EXPECT_TRUE(Frame().empty());
}

// Each of the two could claim the other as its partner. The pair must still give two events, one
// for each side, and not four.
TEST_F(SceneEventsTest, TwoTriggersArePairedOnce) {
    auto& a = Add<Engine::SphereCollider>("A");
    auto& b = Add<Engine::SphereCollider>("B");
    a.isTrigger = b.isTrigger = true;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"A enter B", "B enter A"}));
}

TEST_F(SceneEventsTest, TwoDimensionalTriggersFollowTheirElementsRectangles) {
    auto& zone = Add2D<Engine::BoxCollider2D>("Zone", {0.f, 0.f, 50.f, 50.f});
    zone.isTrigger = true;
    auto& coin = Add2D<Engine::CircleCollider2D>("Coin", {80.f, 80.f, 20.f, 20.f});
    coin.radius = 10.f;
    // At 190 the pointer is outside both rectangles, which reach no further than 100, so no mouse
    // events mix with the trigger events.
    backend.QueuePointerMove({190.f, 190.f});  // the pointer out of the way
    EXPECT_TRUE(Frame().empty());
    // Only the element moves and the collider's own fields stay as they are, so the collider has
    // to take its place from the element in each frame.
    coin.element().SetAnchoredPosition({45.f, 45.f});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Zone enter2D Coin", "Coin enter2D Zone"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Zone stay2D Coin", "Coin stay2D Zone"}));
    coin.element().SetAnchoredPosition({58.f, 58.f});  // the circle misses the corner
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Zone exit2D Coin", "Coin exit2D Zone"}));
}

// Walks the pointer on to a cube, presses, holds and releases, then repeats the press but releases
// elsewhere. The expected lists also fix the order of events within a frame.
TEST_F(SceneEventsTest, ThePointerOverAColliderPressesReleasesAndLeavesIt) {
    Element& view = world.CreateRoot("View");
    view.Stretch();
    auto& camera = view.AddComponent<Engine::Camera>();
    camera.position = {0.f, 0.f, -10.f};
    auto& cube = Add<Engine::BoxCollider>("Cube");
    cube.size = {2.f, 2.f, 2.f};
    // The screen is 200 by 200, so the centre lies on the camera's line to the cube at the origin,
    // and aside is near a corner and misses it.
    const Vector2 centre{100.f, 100.f}, aside{5.f, 5.f};

    backend.QueuePointerMove(aside);
    EXPECT_TRUE(Frame().empty());
    backend.QueuePointerMove(centre);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Cube mouse enter", "Cube mouse over"}));
    backend.QueuePointerDown(centre);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Cube mouse down", "Cube mouse over"}));
    // No input is queued here: a held button gives a drag in every frame, even with the pointer
    // still. The frame of the press itself gave none.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Cube mouse drag", "Cube mouse over"}));
    backend.QueuePointerUp(centre);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Cube mouse up as button", "Cube mouse up", "Cube mouse over"}));

    backend.QueuePointerDown(centre);
    // The events of this second press are dropped, as they repeat the ones checked above.
    Frame();
    backend.QueuePointerMove(aside);
    // The drag still goes to the cube that was pressed although the pointer has left it, and it
    // comes before the exit.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Cube mouse drag", "Cube mouse exit"}));
    backend.QueuePointerUp(aside);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Cube mouse up"}));  // not over it: no button release
}

// The pointer is inside the button's rectangle, 90 to 110 on both axes, and only the button may
// answer. No move is queued: the press alone brings the pointer there, so down comes before enter.
TEST_F(SceneEventsTest, A2DColliderUnderThePointerComesBeforeTheScene) {
    Element& view = world.CreateRoot("View");
    view.Stretch();
    view.AddComponent<Engine::Camera>();
    Add<Engine::BoxCollider>("Cube");
    Add2D<Engine::BoxCollider2D>("Button", {90.f, 90.f, 20.f, 20.f});
    backend.QueuePointerDown({100.f, 100.f});
    EXPECT_EQ(Frame(), (std::vector<std::string>{"Button mouse down", "Button mouse enter", "Button mouse over"}));
}

}  // namespace
