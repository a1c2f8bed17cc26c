/*
 * Drives a VyrCaster through a headless 200 × 200 screen and checks which events its listeners
 * hear, in what order and with which hit. The pointer tests place cubes in a scene, make a caster
 * beside its camera, register Recorder listeners, then queue pointer input and run frames, during
 * which the caster dispatches. The recorders append to one shared list, so the order of its lines
 * is the order of the calls. MoveTo and Click empty that list just before the frame of interest,
 * so a test has to read it before it calls either of them again.
 */
#include "vyrspace/tools/Caster/VyrCaster.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "vyrspace/tools/Caster/RaycastedCollidersContainer.h"

namespace {

using Engine::Element;
using Engine::Vector2;
using VyrSpace::VyrCaster;
using Type = VyrSpace::VyrCasterEventType;

const char* NameOf(Type type) {
    switch (type) {
        case Type::mouseHoverEnded: return "hoverEnded";
        case Type::mouseHover: return "hover";
        case Type::clickDown: return "clickDown";
        case Type::clickUp: return "clickUp";
        case Type::click: return "click";
        case Type::doubleClick: return "doubleClick";
        case Type::rightClick: return "rightClick";
        default: return "none";
    }
}

// Writes "name event object" for every event (the layer set too when asked), and takes
// the events its predicate accepts.
struct Recorder : VyrSpace::IVyrCastListener {
    std::string name;
    // Shared by the recorders of a test and owned by the fixture. OnVyrCast writes through it
    // unchecked, so it must be set before the first frame; Listen does that.
    std::vector<std::string>* heard = nullptr;
    // Left empty, the recorder hears events but takes none.
    std::function<bool(Type)> takes;
    bool withLayers = false;

    bool OnVyrCast(const std::vector<int32_t>& layer, const Engine::Ray&, const Engine::RaycastHit* raycast, Type type,
                   const std::vector<Engine::RaycastHit>&) override {
        std::string line = name;
        line += ' ';
        line += NameOf(type);
        line += ' ';
        // A dash stands both for no hit at all and for a hit that has no element.
        line += raycast && raycast->element() ? raycast->element()->name : "-";
        if (withLayers) line += ' ' + VyrCaster::PrintLayers(layer);
        heard->push_back(line);
        // True claims the event, which is what keeps farther hits and later orders from hearing
        // it. An empty predicate converts to false, so it is not called.
        return takes && takes(type);
    }
};

class VyrCasterTest : public ::testing::Test {
protected:
    // The middle of the 200 × 200 screen, whose ray runs along the z axis and so through the
    // cubes, which are centred at x = y = 0 by default.
    static constexpr Vector2 CENTRE{100.f, 100.f};

    // A camera at z = -10 looking along +z over the whole screen, casting into `layers`.
    VyrCaster& MakeCaster(std::vector<VyrSpace::PrioritizedLayer> layers = {Layers({0}, 0)}, float doubleClickTime = 0.f) {
        // The caster's fields are set inside the builder callback, so they are in place by the
        // time Instantiate returns.
        Element& view = Engine::Instantiate(world, "View", [&](Element& root) {
            root.Stretch();
            root.AddComponent<Engine::Camera>();
            auto& caster = root.AddComponent<VyrCaster>();
            caster._layers = std::move(layers);
            caster._doubleClickTime = doubleClickTime;
        });
        return *view.GetComponent<VyrCaster>();
    }
    static VyrSpace::PrioritizedLayer Layers(std::vector<int32_t> indices, int32_t order) {
        VyrSpace::PrioritizedLayer layer;
        layer.layers = std::move(indices);
        layer.executeOrder = order;
        return layer;
    }
    // Cubes of side 4 one behind the other under the centre of the screen.
    Engine::BoxCollider& Cube(Element& parent, const std::string& name, float z, int layer = 0) {
        // The collider's centre is moved, not the element. With side 4 a cube reaches 2 units
        // either way: the stack at z 0, 5 and 10 fills -2 to 2, 3 to 7 and 8 to 12. The cubes
        // never overlap, and the ray enters them in that order.
        auto& box = parent.AddChild(name).AddComponent<Engine::BoxCollider>();
        box.center = {0.f, 0.f, z};
        box.size = {4.f, 4.f, 4.f};
        box.layer = layer;
        return box;
    }
    void Stack() {
        Cube(scene, "Near", 0.f);
        Cube(scene, "Middle", 5.f);
        Cube(scene, "Far", 10.f);
    }
    // A lower order hears first. The reference returned lets a test change the recorder after it
    // is registered, since the caster was given a pointer to that same object.
    Recorder& Listen(VyrCaster& caster, const std::string& name, int order, std::function<bool(Type)> takes = {}) {
        Recorder& recorder = recorders.emplace_back();
        recorder.name = name;
        recorder.heard = &heard;
        recorder.takes = std::move(takes);
        caster.AddListener(&recorder, order);
        return recorder;
    }
    // What was heard of one kind of event.
    std::vector<std::string> Heard(Type type) const {
        std::vector<std::string> lines;
        // The spaces on both sides keep one kind from matching another: " hover " is not found in
        // "A hoverEnded Near", nor " click " in "A clickDown Near".
        std::string tag = " ";
        tag += NameOf(type);
        tag += ' ';
        for (const auto& line : heard)
            if (line.find(tag) != std::string::npos) lines.push_back(line);
        return lines;
    }
    // Pointer to `at`, one frame; heard is cleared first.
    void MoveTo(Vector2 at) {
        heard.clear();
        backend.QueuePointerMove(at);
        backend.RunFrame();
    }
    // A press, `frames` frames, a release `moved` away; heard holds the release frame.
    void Click(Vector2 at, int frames = 1, Vector2 moved = {}, int button = 0) {
        // The release is handled `frames` frames after the press, at 0.1 s a frame: 1 gives a
        // press of 0.1 s, 2 one of 0.2 s. Clearing in between drops the clickDown and the hovers
        // of the press.
        backend.QueuePointerDown(at, button);
        backend.RunFrames(frames);
        heard.clear();
        backend.QueuePointerUp(at + moved, button);
        backend.RunFrame();
    }
    static bool TakesClicks(Type type) { return type == Type::click; }

    Engine::LogCapture log;
    // The backend and the UI system are built on the world, so they are declared after it and are
    // destroyed before it.
    Engine::World world;
    Engine::HeadlessBackend backend{world, 200.f, 200.f, 1.f, 0.1f};
    Engine::UISystem ui{world};
    Element& scene = world.CreateRoot("Scene");
    std::vector<std::string> heard;
    // A deque leaves its elements in place when it grows at the end. A vector could move them and
    // break the pointers given to AddListener and the references Listen returned.
    std::deque<Recorder> recorders;
};

// Hits are walked from the nearest outwards, and for each hit the listeners from the lowest order
// up. A take stops the walk only after the whole order of the taker has heard that hit. When
// nobody takes, 3 hits times 3 listeners make 9 lines.
TEST_F(VyrCasterTest, ListenersAreOfferedHitsByOrderUntilOneTakesOne) {
    struct Case {
        const char* name;
        const char* taker;  // the listener that takes hovers ("" for none)
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"the first of order 0 takes: its peer still hears, order 1 does not", "A",
         {"A hover Near", "B hover Near"}},
        {"the second of order 0 takes", "B", {"A hover Near", "B hover Near"}},
        {"order 1 takes: nothing farther is offered", "C", {"A hover Near", "B hover Near", "C hover Near"}},
        {"nobody takes: every hit to everyone",
         "",
         {"A hover Near", "B hover Near", "C hover Near", "A hover Middle", "B hover Middle", "C hover Middle",
          "A hover Far", "B hover Far", "C hover Far"}},
    };
    Stack();
    VyrCaster& caster = MakeCaster();
    for (const auto& c : cases) {
        recorders.clear();
        const std::string taker = c.taker;
        // The inner lambda is kept in a Recorder, while `me` refers to a temporary string such as
        // takes("C"). Capturing by value copies the text, so the stored predicate does not depend
        // on that temporary.
        const auto takes = [taker](const std::string& me) { return [=](Type type) { return me == taker && type == Type::mouseHover; }; };
        // C is registered first but has order 1, so the expected lines show that the order
        // decides, and registration only among equals such as A and B.
        Listen(caster, "C", 1, takes("C"));
        Listen(caster, "A", 0, takes("A"));
        Listen(caster, "B", 0, takes("B"));
        MoveTo(CENTRE);
        EXPECT_EQ(Heard(Type::mouseHover), c.heard) << c.name;
        // The next case empties the deque, so the caster has to give up these pointers first.
        for (auto& recorder : recorders) caster.RemoveListener(&recorder);
    }
}

TEST_F(VyrCasterTest, MovingOffAnObjectEndsItsHoverOnceForEachListenerOfferedIt) {
    Cube(scene, "Near", 0.f);
    VyrCaster& caster = MakeCaster();
    Listen(caster, "A", 0, [](Type type) { return type == Type::mouseHover; });
    Listen(caster, "B", 0);
    Listen(caster, "C", 1);  // never offered: A takes the hover first
    MoveTo(CENTRE);
    MoveTo({101.f, 101.f});  // still over it: no end
    EXPECT_TRUE(Heard(Type::mouseHoverEnded).empty());
    // The pointer leaves the cube. A took the hover and B was merely offered it, and both hear the
    // end; C heard no hover and so hears no end.
    MoveTo({5.f, 5.f});
    EXPECT_EQ(Heard(Type::mouseHoverEnded), (std::vector<std::string>{"A hoverEnded Near", "B hoverEnded Near"}));
    // Nothing under: no hit; A takes it, B of the same order still hears.
    EXPECT_EQ(Heard(Type::mouseHover), (std::vector<std::string>{"A hover -", "B hover -"}));
    // Still over nothing: the end was already sent and is not repeated.
    MoveTo({6.f, 6.f});
    EXPECT_TRUE(Heard(Type::mouseHoverEnded).empty());
}

// The time held and the distance travelled must both stay within their limits. The cases place the
// time limit between 0.1 s, which passes, and 0.2 s, which does not.
TEST_F(VyrCasterTest, AClickIsAShortPressAndReleaseInPlace) {
    struct Case {
        const char* name;
        int frames;  // 0.1 s each
        Vector2 moved;
        bool click;
    };
    // 2 % of the diagonal of 200 × 200: √(4² + 4²) ≈ 5.66.
    const Case cases[] = {
        {"0.1 s in place", 1, {}, true},
        {"0.2 s is too long", 2, {}, false},
        {"0.1 s, 5 units off", 1, {3.f, 4.f}, true},
        {"0.1 s, 6 units off", 1, {0.f, 6.f}, false},
    };
    Cube(scene, "Near", 0.f);
    VyrCaster& caster = MakeCaster();
    Listen(caster, "A", 0);
    for (const auto& c : cases) {
        // The case before may have released elsewhere, for example at (103, 104), so the pointer
        // is first brought back to the centre.
        MoveTo(CENTRE);
        Click(CENTRE, c.frames, c.moved);
        EXPECT_EQ(Heard(Type::click), c.click ? std::vector<std::string>{"A click Near"} : std::vector<std::string>{})
            << c.name;
        backend.RunFrames(10);  // past any double-click window
    }
}

TEST_F(VyrCasterTest, PressAndReleaseAreOfferedWithTheNearestHit) {
    Stack();
    VyrCaster& caster = MakeCaster();
    Listen(caster, "A", 0);
    Listen(caster, "B", 1);
    MoveTo(CENTRE);
    heard.clear();
    backend.QueuePointerDown(CENTRE);
    backend.RunFrame();
    // Neither listener takes anything, yet Middle and Far are not offered. A hover would have gone
    // on to them.
    EXPECT_EQ(Heard(Type::clickDown), (std::vector<std::string>{"A clickDown Near", "B clickDown Near"}));
    // With 0 frames, Click queues its press and its release into one and the same frame.
    Click(CENTRE, 0);
    EXPECT_EQ(Heard(Type::clickUp), (std::vector<std::string>{"A clickUp Near", "B clickUp Near"}));
}

TEST_F(VyrCasterTest, ClicksInPlaceCycleThroughStackedObjectsUntilThePointerMovesAway) {
    Stack();
    VyrCaster& caster = MakeCaster();
    Listen(caster, "A", 0, TakesClicks);
    // A takes the first click it is offered, so the front line names the object the cycle has
    // reached.
    const auto firstOffered = [&] {
        const auto clicks = Heard(Type::click);
        return clicks.empty() ? std::string("none") : clicks.front();
    };
    MoveTo(CENTRE);
    std::vector<std::string> order;
    // The clicks reach Near, Middle and Far, and the fourth wraps round to Near.
    for (int k = 0; k < 4; ++k) {
        Click(CENTRE);
        order.push_back(firstOffered());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A click Near", "A click Middle", "A click Far", "A click Near"}));

    // The click before gave Near, so this one goes on to Middle. The pointer is 8 units off, and
    // 0.05 × √(200² + 200²) ≈ 14.1.
    Click({108.f, 100.f});  // within 5 % of the diagonal (about 14): the cycle goes on
    EXPECT_EQ(firstOffered(), "A click Middle");
    // At 20 units off the move by itself, without a click, ends the cycle, so the next click at
    // the centre begins at Near again.
    MoveTo({100.f, 120.f});  // beyond: forgotten
    MoveTo(CENTRE);
    Click(CENTRE);
    EXPECT_EQ(firstOffered(), "A click Near");
    EXPECT_EQ(Heard(Type::click).size(), 1u);  // taken: nothing farther offered
}

TEST_F(VyrCasterTest, AClickOnOtherObjectsStartsANewCycle) {
    Stack();
    // Cube returns its collider, so the centre can be replaced here: Aside fills x from 6 to 10
    // and the ray through the middle of the screen misses it.
    Cube(scene, "Aside", 0.f).center = {8.f, 0.f, 0.f};
    VyrCaster& caster = MakeCaster();
    Listen(caster, "A", 0, TakesClicks);
    Click(CENTRE);
    Click(CENTRE);
    EXPECT_EQ(Heard(Type::click).front(), "A click Middle");
    // Two clicks have reached Middle, and Far would be next. With Far gone the ray hits two
    // objects instead of the remembered three, and the click lands on Near.
    Engine::DestroyImmediate(*scene.Find("Far"));  // a remembered object is gone
    Click(CENTRE);
    EXPECT_EQ(Heard(Type::click).front(), "A click Near");
}

TEST_F(VyrCasterTest, AContainersCollidersCountAsOneObject) {
    Element& stack = Engine::Instantiate(scene, "Stack", [&](Element& root) {
        root.AddComponent<VyrSpace::RaycastedCollidersContainer>();
        Cube(root, "Near", 0.f);
        Cube(root, "Middle", 5.f);
    });
    // The container already knows the colliders below it without a call to Reset. Near is one of
    // them; Far, a child of the scene, is not.
    auto& container = *stack.GetComponent<VyrSpace::RaycastedCollidersContainer>();
    Cube(scene, "Far", 10.f);
    EXPECT_TRUE(container.PocessCollider(*stack.Find("Near")->GetComponent<Engine::Collider>()));
    EXPECT_FALSE(container.PocessCollider(*scene.Find("Far")->GetComponent<Engine::Collider>()));
    scene.Find("Stack/Middle")->SetActive(false);
    container.Reset();  // inactive colliders are gathered too
    EXPECT_TRUE(container.PocessCollider(*stack.Find("Middle")->GetComponent<Engine::Collider>()));
    // Switched on again so that the ray meets both colliders of the stack in the checks below.
    scene.Find("Stack/Middle")->SetActive(true);

    VyrCaster& caster = MakeCaster();
    Listen(caster, "A", 0, TakesClicks);
    MoveTo(CENTRE);
    // Near and Middle merge into one hit, reported under the nearer collider, so the clicks below
    // cycle through two objects and not three.
    EXPECT_EQ(Heard(Type::mouseHover), (std::vector<std::string>{"A hover Near", "A hover Far"}));
    std::vector<std::string> order;
    for (int k = 0; k < 3; ++k) {
        Click(CENTRE);
        order.push_back(Heard(Type::click).front());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A click Near", "A click Far", "A click Near"}));
}

TEST_F(VyrCasterTest, LayerSetsAreCastIntoInTheirOrderWithTheirMasks) {
    Cube(scene, "Ground", 0.f, 3);
    Cube(scene, "Unit", 5.f, 1);
    Cube(scene, "Hidden", 10.f, 7);
    // The sets are passed with order 5 first, and the caster sorts them. The set {1, 3} finds
    // Ground and Unit, then {3} finds Ground a second time, since a hit in one set is not dropped
    // from a later one. Hidden is on layer 7, which neither set includes.
    VyrCaster& caster = MakeCaster({Layers({3}, 5), Layers({1, 3}, 0)});
    EXPECT_EQ(caster.layers().front().executeOrder, 0);
    Listen(caster, "A", 0).withLayers = true;
    MoveTo(CENTRE);
    EXPECT_EQ(Heard(Type::mouseHover),
              (std::vector<std::string>{"A hover Ground [1, 3]", "A hover Unit [1, 3]", "A hover Ground [3]"}));
    const int32_t indices[] = {1, 3};
    // Each index sets its own bit: (1 << 1) | (1 << 3) = 2 + 8 = 0b1010. No indices give 0, a mask
    // without layers.
    EXPECT_EQ(VyrSpace::PrioritizedLayer::GetLayerMask(indices), 0b1010u);
    EXPECT_EQ(VyrSpace::PrioritizedLayer::GetLayerMask({}), 0u);
}

TEST_F(VyrCasterTest, RightClicksAndTheBeginListenerSeeTheirClicks) {
    // Writes one line per call: left click, right click, down, up and the pointer's x, with a dash
    // for whatever is missing.
    struct Begin : VyrSpace::IBeginRaycastListener {
        std::vector<std::string> calls;
        void OnBeginRaycast(const VyrSpace::ClickData* left, const VyrSpace::ClickData* right, bool down, bool up,
                            Vector2 at) override {
            std::string call = left ? "left" : "-";
            call += right ? " right" : " -";
            call += down ? " down" : " -";
            call += up ? " up" : " -";
            calls.push_back(call + " " + std::to_string(static_cast<int>(at.x)));
        }
    } begin;
    Cube(scene, "Near", 0.f);
    VyrCaster& caster = MakeCaster();
    caster.IDOnBeginRaycast.AddListener(&begin);
    Listen(caster, "A", 0);
    // Button 1 is the right one. Its click is reported as rightClick and not as click as well.
    Click(CENTRE, 1, {}, 1);
    EXPECT_EQ(Heard(Type::rightClick), (std::vector<std::string>{"A rightClick Near"}));
    EXPECT_TRUE(Heard(Type::click).empty());
    Click(CENTRE);
    // One line for each of the four frames. The right press shows nothing, because the down and up
    // flags follow the left button, and its release brings the right click. The left press then
    // sets down, and its release brings the left click along with up.
    EXPECT_EQ(begin.calls, (std::vector<std::string>{"- - - - 100", "- right - - 100", "- - down - 100", "left - - up 100"}));
    // `begin` is local to this test while the caster lives until the fixture's world ends, so it
    // is unregistered before it goes out of scope.
    caster.IDOnBeginRaycast.RemoveListener(&begin);
}

TEST_F(VyrCasterTest, NothingIsDispatchedWhileThePointerIsOverTheInterface) {
    Cube(scene, "Near", 0.f);
    VyrCaster& caster = MakeCaster();
    Listen(caster, "A", 0);
    // The stretched image covers the whole screen, so the pointer is over the interface wherever
    // it is.
    Element& panel = world.CreateRoot("Panel");
    panel.Stretch();
    panel.AddComponent<Engine::Image>();
    MoveTo(CENTRE);
    Click(CENTRE);
    EXPECT_TRUE(heard.empty());
    backend.QueuePointerDown(CENTRE);
    backend.RunFrame();
    // The panel goes between press and release, so the caster sees a release whose press it had
    // ignored. Hovers resume in that very frame, but a click needs a new press.
    Engine::DestroyImmediate(panel);
    heard.clear();
    backend.QueuePointerUp(CENTRE);
    backend.RunFrame();
    EXPECT_TRUE(Heard(Type::click).empty());  // the press over the panel was not remembered
    EXPECT_EQ(Heard(Type::mouseHover), std::vector<std::string>{"A hover Near"});
    Click(CENTRE);
    EXPECT_EQ(Heard(Type::click), std::vector<std::string>{"A click Near"});
}

TEST_F(VyrCasterTest, DoubleClicksAreDetectedOnlyWithAWindow) {
    struct Case {
        float window;
        std::vector<const char*> kinds;  // of three quick clicks in place
    };
    // Each Click takes two frames, so presses are 0.2 s apart. In a window of 0.5 s the second
    // click pairs with the first and uses it up, so the third counts as a single click again.
    const Case cases[] = {
        {0.f, {"click", "click", "click"}},
        {0.5f, {"click", "doubleClick", "click"}},
        {0.1f, {"click", "click", "click"}},  // presses 0.2 s apart: too slow
    };
    Cube(scene, "Near", 0.f);
    for (const auto& c : cases) {
        VyrCaster& caster = MakeCaster({Layers({0}, 0)}, c.window);
        Listen(caster, "A", 0);
        std::vector<const char*> kinds;
        for (int k = 0; k < 3; ++k) {
            Click(CENTRE);
            kinds.push_back(!Heard(Type::doubleClick).empty() ? "doubleClick" : !Heard(Type::click).empty() ? "click" : "none");
        }
        EXPECT_EQ(kinds, c.kinds) << c.window;
        // Otherwise this caster would go on writing to the same list during the next case. The 10
        // frames then put a full second between the cases.
        Engine::DestroyImmediate(caster.element());
        backend.RunFrames(10);
    }
}

TEST_F(VyrCasterTest, AListenerRemovedDuringAPassIsNotCalledAgain) {
    Stack();
    VyrCaster& caster = MakeCaster();
    Recorder& b = Listen(caster, "B", 1);
    Recorder& a = Listen(caster, "A", 0);
    // Set after registration because it needs b. A runs before B for the first hit, so B misses
    // even that one. The removal is repeated for each later hit, when B is already gone, and
    // refusing the hits lets the pass run on to Far.
    a.takes = [&](Type) {
        caster.RemoveListener(&b);
        return false;
    };
    MoveTo(CENTRE);
    EXPECT_EQ(Heard(Type::mouseHover), (std::vector<std::string>{"A hover Near", "A hover Middle", "A hover Far"}));
}

TEST(ClickDataTest, ADoubleClickLiesBetweenItsClicks) {
    Engine::LogCapture log;
    const VyrSpace::ClickData first(false, {10.f, 20.f}, 1.f), second(false, {20.f, 40.f}, 2.f);
    // Position and time are the means of the two clicks: (10 + 20) / 2 = 15, (20 + 40) / 2 = 30
    // and (1 + 2) / 2 = 1.5.
    const VyrSpace::ClickData both(&first, &second);
    EXPECT_TRUE(both.isDoubleClick);
    EXPECT_EQ(both.position, (Vector2{15.f, 30.f}));
    EXPECT_FLOAT_EQ(both.clickTime, 1.5f);
    EXPECT_TRUE(log.Lines().empty());

    // With one click missing nothing is averaged: position and time stay zero, the double-click
    // flag stays off and a single warning is logged.
    const VyrSpace::ClickData broken(&first, nullptr);
    EXPECT_FALSE(broken.isDoubleClick);
    EXPECT_EQ(broken.position, (Vector2{0.f, 0.f}));
    EXPECT_EQ(broken.clickTime, 0.f);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "One of the given click for double click is null, this constructor  will not work as expected !");
}

TEST_F(VyrCasterTest, ScreenDistancesFollowTheViewsDiagonal) {
    VyrCaster& caster = MakeCaster();
    using Kind = VyrSpace::ScreenDistanceType;
    // The limits are inclusive: (4, 4) is √32 ≈ 5.66 long, just 2 % of the diagonal, and (10, 10)
    // is about 14.14, just 5 %. A tenth of a unit more falls outside.
    EXPECT_TRUE(caster.MouseInRange({0.f, 0.f}, {4.f, 4.f}, Kind::click));
    EXPECT_FALSE(caster.MouseInRange({0.f, 0.f}, {4.f, 4.1f}, Kind::doubleClickDistance));
    EXPECT_TRUE(caster.MouseInRange({0.f, 0.f}, {10.f, 10.f}, Kind::nextClickDistance));
    EXPECT_FALSE(caster.MouseInRange({0.f, 0.f}, {10.f, 10.1f}, Kind::nextClickDistance));
    backend.SetScreenSize(400.f, 400.f);
    backend.RunFrame();  // the view grew: the limits too
    // The diagonal is now about 565.7, so 2 % is about 11.31, the length of (8, 8).
    EXPECT_TRUE(caster.MouseInRange({0.f, 0.f}, {8.f, 8.f}, Kind::click));
    log.Clear();
    // A kind outside the enum logs a warning and acts as a limit of zero: equal positions are in
    // range, 1 unit apart is not.
    EXPECT_TRUE(caster.MouseInRange({0.f, 0.f}, {0.f, 0.f}, static_cast<Kind>(7)));
    EXPECT_FALSE(caster.MouseInRange({0.f, 0.f}, {0.f, 1.f}, static_cast<Kind>(7)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Not implement case !"));
    EXPECT_EQ(VyrCaster::PrintLayers({}), "[]");
}

}  // namespace
