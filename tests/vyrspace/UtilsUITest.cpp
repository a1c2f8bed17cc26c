/*
 * Moves a pointer over two boxes by queued input and asks UtilsUI what lies under it or is
 * selected. The queries are handed no world or event system, so the fixture keeps a UISystem alive
 * for them to find; the last test does without the fixture to cover having none.
 */
#include "vyrspace/tools/UtilsUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace {

using Engine::Element;
using VyrSpace::UtilsUI;

// Two overlapping boxes on a 200 × 200 screen: "under" at (0, 0) and "over" at (50, 50),
// each 100 × 100; the pointer is moved by real input events.
class UtilsUITest : public ::testing::Test {
protected:
    // With both anchors on one corner the size delta is the size itself, and the Image gives the
    // pointer something to hit.
    Element& Box(const std::string& name, float x, float y) {
        Element& e = screen.AddChild(name);
        e.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        e.SetPivot({0.f, 0.f});
        e.SetAnchoredPosition({x, y});
        e.SetSizeDelta({100.f, 100.f});
        e.AddComponent<Engine::Image>();
        return e;
    }
    void MovePointer(Engine::Vector2 to) {
        backend.QueuePointerMove(to);
        backend.RunFrame();
    }
    // True means the hit is left out. The name is copied into the filter, which outlives this
    // call.
    static UtilsUI::HitFilter Ignoring(std::string name) {
        return [name](const Engine::Graphic& hit) { return hit.element().name == name; };
    }

    Engine::LogCapture log;
    // The order of these members matters: the backend and the UI system take the world, and Box
    // adds to screen, so each must be made before its users.
    Engine::World world;
    Engine::HeadlessBackend backend{world, 200.f, 200.f};
    Engine::UISystem ui{world};
    Element& screen = world.CreateRoot("screen");
    Element& under = Box("under", 0.f, 0.f);
    Element& over = Box("over", 50.f, 50.f);

    void SetUp() override { screen.Stretch(); }
};

TEST_F(UtilsUITest, PointerOverUIObjectSeesEveryHitNotIgnored) {
    MovePointer({75.f, 75.f});
    EXPECT_TRUE(UtilsUI::IsPointerOverUIObject());
    EXPECT_TRUE(UtilsUI::IsPointerOverUIObject(Ignoring("over")));  // "under" is still there
    EXPECT_FALSE(UtilsUI::IsPointerOverUIObject(
        [](const Engine::Graphic& hit) { return hit.element().name != "nothing"; }));

    MovePointer({25.f, 25.f});
    EXPECT_FALSE(UtilsUI::IsPointerOverUIObject(Ignoring("under")));
    MovePointer({180.f, 20.f});
    EXPECT_FALSE(UtilsUI::IsPointerOverUIObject());

    // A graphic that is no raycast target does not count.
    over.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    MovePointer({140.f, 140.f});
    EXPECT_FALSE(UtilsUI::IsPointerOverUIObject());
}

TEST_F(UtilsUITest, SelectionCountsUnlessIgnored) {
    EXPECT_FALSE(UtilsUI::HasUIObjectSelected());
    ui.eventSystem().SetSelected(&over);
    EXPECT_TRUE(UtilsUI::HasUIObjectSelected());
    // The filter picks what to ignore, so one that matches only "under" leaves the selected "over"
    // counted.
    EXPECT_TRUE(UtilsUI::HasUIObjectSelected([](const Element& e) { return e.name == "under"; }));
    EXPECT_FALSE(UtilsUI::HasUIObjectSelected([](const Element& e) { return e.name == "over"; }));
}

TEST_F(UtilsUITest, PointerOverCameraTestsTheViewRectangle) {
    MovePointer({150.f, 40.f});
    // The rectangle spans x 100 to 200 and y 0 to 100, so (150, 40) is in it although no box is
    // there; the second one ends at x 100.
    EXPECT_TRUE(UtilsUI::IsPointerOverCamera({100.f, 0.f, 100.f, 100.f}));
    EXPECT_FALSE(UtilsUI::IsPointerOverCamera({0.f, 0.f, 100.f, 200.f}));
}

TEST(UtilsUIWithoutEventSystem, QueriesAnswerFalse) {
    Engine::World world;
    // An event system left current by another test would make the false answers below meaningless.
    ASSERT_EQ(Engine::EventSystem::current(), nullptr);
    EXPECT_FALSE(UtilsUI::IsPointerOverUIObject());
    EXPECT_FALSE(UtilsUI::HasUIObjectSelected());
}

}  // namespace
