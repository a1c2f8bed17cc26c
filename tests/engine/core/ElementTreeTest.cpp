/*
 * Checks the element tree: sibling order, reparenting, component lookup and what survives a scene
 * unload. Most tests start from a root with the children a, b, c and d, change the tree, and
 * compare the names in order or the addresses found. Recorders write their lifecycle calls to a
 * shared journal, which shows how a move in the tree switches components on and off. Refused
 * operations are checked twice, by the logged error and by the tree staying as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/HeadlessBackend.h"
#include "engine/services/Log.h"
#include "tests/engine/core/Recorder.h"

using namespace Engine;
using namespace EngineTest;
using ::testing::ElementsAre;

namespace {

// Reads the children through GetChild by index, so a comparison covers the order as well as the
// set of names.
std::vector<std::string> Names(const Element& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.childCount(); ++i) names.push_back(parent.GetChild(i)->name);
    return names;
}

class ElementTreeTest : public ::testing::Test {
protected:
    ElementTreeTest() {
        for (const char* name : {"a", "b", "c", "d"}) root.AddChild(name);
    }
    // Declared before the world and so destroyed after it: recorders are handed the journal's
    // address and may still be alive while the world is torn down.
    Journal journal;
    LogCapture log;
    World world;
    Element& root = world.CreateRoot("root");
};

TEST_F(ElementTreeTest, SiblingIndexMovesOneChildAndClamps) {
    struct Case {
        const char* child;
        int index;
        std::vector<std::string> order;
    };
    // The index is the child's final position, counted after it has been taken out: a moved to 2
    // gives b, c, a, d. 99 is clamped to the last place and -5 to the first, while b to 1 changes
    // nothing.
    const Case cases[] = {
        {"a", 2, {"b", "c", "a", "d"}},
        {"d", 0, {"d", "a", "b", "c"}},
        {"b", 99, {"a", "c", "d", "b"}},
        {"c", -5, {"c", "a", "b", "d"}},
        {"b", 1, {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh world, as the expected orders all start from a, b, c, d.
        World w;
        Element& r = w.CreateRoot();
        for (const char* name : {"a", "b", "c", "d"}) r.AddChild(name);
        Element* moved = r.Find(c.child);
        moved->SetSiblingIndex(c.index);
        EXPECT_EQ(Names(r), c.order) << c.child << " to " << c.index;
        EXPECT_EQ(r.GetChild(moved->GetSiblingIndex()), moved);
    }
}

TEST_F(ElementTreeTest, FirstAndLastSibling) {
    root.Find("c")->SetAsFirstSibling();
    // Works on the order left by the line before: c, a, b, d becomes c, b, d, a.
    root.Find("a")->SetAsLastSibling();
    EXPECT_THAT(Names(root), ElementsAre("c", "b", "d", "a"));
}

TEST_F(ElementTreeTest, GetChildOutOfRangeIsNoneAndLogged) {
    EXPECT_EQ(root.GetChild(4), nullptr);
    EXPECT_EQ(root.GetChild(-1), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetChild : index 4 out of range for root"));
}

TEST_F(ElementTreeTest, ReparentingAppendsAndRefusesCycles) {
    Element& a = *root.Find("a");
    Element& b = *root.Find("b");
    Element& grandchild = b.AddChild("g");
    // A new parent puts the child after those it already has, so a follows g even though it was
    // created earlier.
    a.SetParent(&b);
    EXPECT_THAT(Names(root), ElementsAre("b", "c", "d"));
    EXPECT_THAT(Names(b), ElementsAre("g", "a"));
    EXPECT_EQ(a.parent(), &b);

    // Placing b under its own child would cut both off from the root in a loop. The move is
    // refused and b keeps its parent.
    b.SetParent(&grandchild);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetParent refused : g is inside b"));
    EXPECT_EQ(b.parent(), &root);
    b.SetParent(&b);
    EXPECT_EQ(b.parent(), &root);

    // No parent means a root of its own, added after the existing one at index 1.
    a.SetParent(nullptr);
    EXPECT_EQ(world.rootCount(), 2);
    EXPECT_EQ(world.GetRoot(1), &a);
    EXPECT_EQ(root.Find("b/g"), &grandchild);
    EXPECT_EQ(root.Find("b/a"), nullptr);
}

TEST_F(ElementTreeTest, ReparentingUnderAnInactiveParentDisablesComponents) {
    Element& a = *root.Find("a");
    Element& b = *root.Find("b");
    a.AddComponent<Recorder>(&journal, "a");
    // Only b's own flag changes. Once a is moved below it, a counts as inactive in the hierarchy
    // but keeps its own flag, so moving it back is enough to enable it again. Awake is not
    // repeated.
    b.SetActive(false);
    a.SetParent(&b);
    EXPECT_FALSE(a.activeInHierarchy());
    EXPECT_TRUE(a.activeSelf());
    a.SetParent(&root);
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"));
}

TEST_F(ElementTreeTest, ComponentLookupsFollowTreeOrderAndActiveState) {
    Element& b = *root.Find("b");
    Element& deep = b.AddChild("deep");
    auto& onRoot = root.AddComponent<Plain>();
    auto& onB = b.AddComponent<Plain>();
    auto& onDeep = deep.AddComponent<Plain>();
    auto& other = deep.AddComponent<OtherPlain>();
    auto& secondOnDeep = deep.AddComponent<Plain>();

    EXPECT_EQ(deep.GetComponent<Plain>(), &onDeep);
    EXPECT_THAT(deep.GetComponents<Plain>(), ElementsAre(&onDeep, &secondOnDeep));
    // A base type matches too, so asking for Component gives the first component added.
    EXPECT_EQ(deep.GetComponent<Component>(), &onDeep);
    EXPECT_EQ(root.GetComponentInChildren<OtherPlain>(), &other);
    // Parents come before their children, and components on one element keep the order in which
    // they were added.
    EXPECT_THAT(root.GetComponentsInChildren<Plain>(), ElementsAre(&onRoot, &onB, &onDeep, &secondOnDeep));
    EXPECT_EQ(deep.GetComponentInParent<Plain>(), &onDeep);
    EXPECT_EQ(deep.GetComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(other.GetComponentInParent<OtherPlain>(), &other);

    // Switching b off hides everything below it from the downward searches, unless the argument
    // true includes inactive elements.
    b.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<OtherPlain>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<OtherPlain>(true), &other);
    EXPECT_THAT(root.GetComponentsInChildren<Plain>(), ElementsAre(&onRoot));
    EXPECT_EQ(deep.GetComponentInParent<Plain>(), &onDeep);  // parents are searched whatever their state
}

TEST_F(ElementTreeTest, FindObjectsAcrossRootsAndPersistentRootsSurviveUnload) {
    Element& services = world.CreateRoot("services");
    auto& kept = services.AddChild("holder").AddComponent<OtherPlain>();
    auto& inScene = root.Find("c")->AddComponent<OtherPlain>();
    // Roots are searched in the order they were created, so the match under root comes before the
    // one under services.
    EXPECT_EQ(FindObjectOfType<OtherPlain>(), &inScene);
    EXPECT_THAT(FindObjectsOfType<OtherPlain>(), ElementsAre(&inScene, &kept));
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);

    Element& holder = *services.Find("holder");
    // The holder is lifted out of services to become a root itself. Otherwise it would go down
    // with its parent at the unload.
    world.DontDestroyOnLoad(holder);
    EXPECT_EQ(holder.parent(), nullptr);
    EXPECT_TRUE(holder.persistent());
    world.UnloadScene();
    HeadlessBackend backend(world);
    // Destroyed elements are removed at the end of a frame, so one is run before the roots are
    // counted.
    backend.RunFrame();
    ASSERT_EQ(world.rootCount(), 1);
    EXPECT_EQ(world.GetRoot(0), &holder);
    EXPECT_THAT(FindObjectsOfType<OtherPlain>(), ElementsAre(&kept));
}

}  // namespace
