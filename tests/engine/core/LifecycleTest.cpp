/*
 * Drives a small world frame by frame through a headless backend and checks when components get
 * their lifecycle calls. Recorders append "tag.Call" lines to a shared journal, and tests compare
 * it with an exact list, so a missing, extra or misplaced call fails. Where only later calls
 * matter, the journal is cleared after the setup. Handles, counts and the captured log cover what
 * the journal cannot show, such as an object that is already doomed but still in the tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/services/Log.h"
#include "tests/engine/core/Recorder.h"

using namespace Engine;
using namespace EngineTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the world, whose end the recorders report
    LogCapture log;
    // Must stay ahead of backend and root, which are built from it; members are initialised in
    // this order and destroyed in reverse.
    World world;
    HeadlessBackend backend{world, 400.f, 300.f, 1.f, 0.25f};
    Element& root = world.CreateRoot("root");
};

TEST_F(LifecycleTest, AwakeAndOnEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    root.AddComponent<Recorder>(&journal, "a");
    // Checked before a frame runs, so both calls must have come from AddComponent itself.
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake", "a.OnEnable"));
    backend.RunFrames(2);
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto& a = root.AddComponent<Recorder>(&journal, "a");
    a.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        root.AddComponent<Recorder>(&journal, "b");
    };
    backend.RunFrame();
    // Drops a's first frame together with b's Awake and OnEnable, which came while b was being
    // added.
    journal.Clear();
    backend.RunFrame();
    // b.Start precedes even a.Update: pending Starts run before the frame's Updates.
    EXPECT_THAT(journal.lines, ElementsAre("b.Start", "a.Update", "b.Update"));
}

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAnyAwakeAndTheCopyIsTheLastChild) {
    root.AddChild("existing");
    std::vector<std::string> seenInAwake;
    Element& made = Instantiate(root, "Made", [&](Element& e) {
        // Added without a journal, so an Awake run inside AddComponent would write nothing and its
        // line would be missing below.
        auto& first = e.AddComponent<Recorder>();
        first.journal = &journal;
        first.tag = "first";
        Element& inner = Instantiate(e, "Inner", [&](Element& i) {
            auto& r = i.AddComponent<Recorder>();
            r.journal = &journal;
            r.tag = "inner";
        });
        // Still building: no Awake has run, even for the nested template.
        journal.Add("built");
        // The nested Instantiate has already returned here. That the new tag shows up in inner's
        // Awake proves that it waits for the outermost builder.
        if (auto* r = inner.GetComponent<Recorder>()) r->tag = "inner-set-by-outer";
    });
    // Each component gets its Awake and OnEnable as a pair, the outer element's before the nested
    // one's.
    EXPECT_THAT(journal.lines, ElementsAre("built", "first.Awake", "first.OnEnable", "inner-set-by-outer.Awake",
                                           "inner-set-by-outer.OnEnable"));
    EXPECT_EQ(root.GetChild(root.childCount() - 1), &made);
    EXPECT_EQ(made.name, "Made");
}

TEST_F(LifecycleTest, InactiveElementDefersAwakeUntilActivatedAndTogglesOnEnableOnDisable) {
    Element& holder = root.AddChild("holder");
    holder.SetActive(false);
    // The child itself stays active; only its parent holds it back.
    Element& child = holder.AddChild("child");
    child.AddComponent<Recorder>(&journal, "c");
    backend.RunFrame();
    EXPECT_THAT(journal.lines, IsEmpty());

    holder.SetActive(true);
    EXPECT_THAT(journal.lines, ElementsAre("c.Awake", "c.OnEnable"));
    backend.RunFrame();
    // Switches off two levels above the component, so the change has to travel down through
    // holder.
    root.SetActive(false);
    backend.RunFrame();
    root.SetActive(true);
    // The second activation adds OnEnable alone; Awake is not repeated.
    EXPECT_THAT(journal.lines, ElementsAre("c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.OnDisable", "c.OnEnable"));
    EXPECT_TRUE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartsOnlyOnce) {
    auto& r = root.AddComponent<Recorder>(&journal, "r");
    backend.RunFrame();
    r.SetEnabled(false);
    backend.RunFrame();
    r.SetEnabled(true);
    backend.RunFrame();
    // Three frames but two Updates: the disabled frame gives none, and the frame after enabling
    // brings no second Start.
    EXPECT_THAT(journal.lines,
                ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable", "r.OnEnable", "r.Update"));
}

TEST_F(LifecycleTest, DestroyAtEndOfFrameIsNoneAtOnceAndRunsOnDestroyForTheWholeSubtree) {
    Element& doomed = root.AddChild("doomed");
    auto& top = doomed.AddComponent<Recorder>(&journal, "top");
    Element& leaf = doomed.AddChild("leaf");
    leaf.AddComponent<Recorder>(&journal, "leaf");
    // One handle each for the element, its child and a component, as all three must read as gone
    // straight after Destroy.
    Handle<Element> doomedHandle = doomed, leafHandle = leaf;
    Handle<Recorder> topHandle = top;
    backend.RunFrame();
    journal.Clear();

    Destroy(doomed);
    EXPECT_FALSE(doomedHandle);
    EXPECT_FALSE(leafHandle);
    EXPECT_FALSE(topHandle);
    // Searches skip doomed objects although the element still counts as a child.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_EQ(root.childCount(), 1);  // still in the tree until the frame ends
    EXPECT_THAT(journal.lines, IsEmpty());

    backend.RunFrame();
    EXPECT_EQ(root.childCount(), 0);
    // No Update is listed, so doomed components sit out their last frame. The parent's component
    // goes before the child's.
    EXPECT_THAT(journal.lines, ElementsAre("top.OnDisable", "top.OnDestroy", "leaf.OnDisable", "leaf.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyImmediateLeavesTheTreeInsideTheCall) {
    Element& a = root.AddChild("a");
    a.AddComponent<Recorder>(&journal, "a");
    root.AddChild("b");
    journal.Clear();
    DestroyImmediate(a);
    // No frame has run, so there is no Start, and the two closing calls came from inside
    // DestroyImmediate.
    EXPECT_THAT(journal.lines, ElementsAre("a.OnDisable", "a.OnDestroy"));
    ASSERT_EQ(root.childCount(), 1);
    EXPECT_EQ(root.GetChild(0)->name, "b");
}

TEST_F(LifecycleTest, ElementCanDestroyItselfImmediatelyFromItsOwnUpdate) {
    Element& self = root.AddChild("self");
    auto& r = self.AddComponent<Recorder>(&journal, "s");
    r.onUpdate = [](Recorder& me) {
        DestroyImmediate(me.element());
        me.tag = "after";  // memory still valid until the frame ends
    };
    backend.RunFrames(2);
    // OnDisable and OnDestroy carry the tag "s", so they ran before the lambda changed it. The
    // second frame adds nothing.
    EXPECT_THAT(journal.lines, ElementsAre("s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.OnDisable", "s.OnDestroy"));
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheOthers) {
    auto& a = root.AddComponent<Recorder>(&journal, "a");
    root.AddComponent<Plain>();
    Handle<Recorder> handle = a;
    Destroy(a);
    EXPECT_FALSE(handle);
    EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
    // The doomed Recorder is still counted beside Plain until the frame ends, though GetComponent
    // no longer finds it.
    EXPECT_EQ(root.componentCount(), 2);
    backend.RunFrame();
    EXPECT_EQ(root.componentCount(), 1);
    EXPECT_NE(root.GetComponent<Plain>(), nullptr);
    // Destroyed before its first frame, so it has neither Start nor Update.
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));

    auto& b = root.AddComponent<Recorder>(&journal, "b");
    DestroyImmediate(b);
    EXPECT_EQ(root.componentCount(), 1);
}

// Unregisters a partner when it goes, as listeners on longer-lived objects do.
class Partner : public Component {
public:
    // Not owned; null means that there is nothing to destroy.
    Element* partner = nullptr;

protected:
    void OnDestroy() override {
        // Asks for another destruction while the end-of-frame destruction is already under way, so
        // that pass must also pick up new requests.
        if (partner) Destroy(*partner);
    }
};

TEST_F(LifecycleTest, DestructionRequestedFromOnDestroyHappensInTheSameFrame) {
    Element& a = root.AddChild("a");
    Element& b = root.AddChild("b");
    b.AddComponent<Recorder>(&journal, "b");
    a.AddComponent<Partner>().partner = &b;
    backend.RunFrame();
    journal.Clear();
    Destroy(a);
    backend.RunFrame();
    EXPECT_EQ(root.childCount(), 0);
    // b is still alive during the Updates and is doomed only when a goes, yet it leaves in that
    // same frame.
    EXPECT_THAT(journal.lines, ElementsAre("b.Update", "b.OnDisable", "b.OnDestroy"));
}

TEST_F(LifecycleTest, FailingBuilderIsLoggedAndWhatItMadeStillAwakes) {
    Element& made = Instantiate(world, "Broken", [&](Element& e) {
        e.AddComponent<Recorder>(&journal, "made");
        // Thrown after the component was added, so the element is half built when Instantiate
        // catches the exception, logs it and returns.
        throw std::runtime_error("missing picture");
    });
    EXPECT_EQ(world.GetRoot(world.rootCount() - 1), &made);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in template of Broken : missing picture"));
    EXPECT_THAT(journal.lines, ElementsAre("made.Awake", "made.OnEnable"));
}

TEST_F(LifecycleTest, NeverAwokenComponentsGetNoOnDestroy) {
    Element& hidden = root.AddChild("hidden");
    // Deactivated before the component is added, so Awake has no chance to run.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(&journal, "h");
    Destroy(hidden);
    backend.RunFrame();
    // Without an Awake there is no OnDisable either.
    EXPECT_THAT(journal.lines, IsEmpty());
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    auto& bad = root.AddComponent<Recorder>(&journal, "bad");
    bad.onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    root.AddComponent<Recorder>(&journal, "good");
    backend.RunFrames(2);
    // One entry per frame: a throwing Update does not disable its component.
    EXPECT_EQ(log.Count("boom"), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in Update of root : boom"));
    // Counts one line instead of comparing the list, since bad also writes its Update lines before
    // throwing.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "good.Update"), 2);
}

TEST_F(LifecycleTest, GuardedCallbackDoesNothingOnceItsOwnerIsGone) {
    auto& owner = root.AddComponent<Plain>();
    int calls = 0;
    auto callback = Guarded(owner, [&](int n) { calls += n; return true; });
    EXPECT_TRUE(callback(2));
    Destroy(owner);
    // Destroy alone closes the guard, with no frame run. The body is skipped, so calls stays 2
    // instead of reaching 7.
    EXPECT_FALSE(callback(5));
    EXPECT_EQ(calls, 2);
}

TEST(WorldLifetime, DestroyingTheWorldRunsOnDestroyForEveryComponent) {
    Journal journal;
    {
        // The inner scope ends the world while the journal is still alive to be read.
        World world;
        Element& a = world.CreateRoot("a");
        a.AddComponent<Recorder>(&journal, "a");
        a.AddChild("child").AddComponent<Recorder>(&journal, "child");
        world.CreateRoot("b").AddComponent<Recorder>(&journal, "b");
        journal.Clear();
    }
    // Roots go in creation order, each parent before its child, and OnDisable comes first although
    // no frame ever ran.
    EXPECT_THAT(journal.lines, ElementsAre("a.OnDisable", "a.OnDestroy", "child.OnDisable", "child.OnDestroy",
                                           "b.OnDisable", "b.OnDestroy"));
}

}  // namespace
