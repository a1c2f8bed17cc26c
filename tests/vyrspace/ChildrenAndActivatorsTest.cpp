/*
 * Checks helpers that count, destroy and climb through elements, and activators that switch groups
 * of components or elements. The fixture builds root, parent and four children a to d, each with a
 * component that writes its name into a shared list on destruction, so the tests can read both
 * when a child went and in what order. Frames are run by hand, which separates destruction at the
 * end of a frame from destruction at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "vyrspace/tools/ObjActivator.h"
#include "vyrspace/tools/TransformExtensions.h"
#include "vyrspace/tools/UtilsUI.h"

namespace {

using Engine::Element;
using VyrSpace::TransformExtensions;

// Writes its element's name into a shared list when destroyed.
struct Farewell : Engine::Component {
    // OnDestroy writes through it unchecked, so it has to be set before the element can be
    // destroyed; SetUp does so right after adding the component.
    std::vector<std::string>* goodbyes = nullptr;
    void OnDestroy() override { goodbyes->push_back(element().name); }
};

// Serves as a tagged target for the climb through parents, and as a plain component to enable and
// disable in the activator test.
struct Handler : Engine::Component {
    explicit Handler(std::string handlerTag = {}) : tag(std::move(handlerTag)) {}
    std::string tag;
};

class ChildrenTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a", "b", "c", "d"})
            parent.AddChild(name).AddComponent<Farewell>().goodbyes = &goodbyes;
    }
    Element& Child(int index) { return *parent.GetChild(index); }

    std::vector<std::string> goodbyes;  // outlives the world, whose end destroys the rest
    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world};
    Element& root = world.CreateRoot("root");
    Element& parent = root.AddChild("parent");
};

TEST_F(ChildrenTest, ActiveChildCountCountsChildrenActiveThemselves) {
    // With b inactive, a, c and d remain, which makes 3.
    Child(1).SetActive(false);
    Child(2).AddChild("grandchild");  // grandchildren are not children
    EXPECT_EQ(TransformExtensions::ActiveChildCount(parent), 3);
    EXPECT_EQ(TransformExtensions::ActiveInHierarchyChildCount(parent), 3);

    // An inactive parent leaves its children active themselves, but not in the hierarchy.
    root.SetActive(false);
    EXPECT_EQ(TransformExtensions::ActiveChildCount(parent), 3);
    EXPECT_EQ(TransformExtensions::ActiveInHierarchyChildCount(parent), 0);
    root.SetActive(true);

    // A child destroyed at the end of the frame no longer counts, even before it goes.
    Engine::Destroy(Child(3));
    // Now d is marked for destruction as well, which leaves a and c.
    EXPECT_EQ(TransformExtensions::ActiveChildCount(parent), 2);
    EXPECT_EQ(TransformExtensions::ActiveInHierarchyChildCount(parent), 2);
    EXPECT_EQ(TransformExtensions::ActiveChildCount(Child(0)), 0);
}

TEST_F(ChildrenTest, DestroyAllChildGoesAtTheEndOfTheFrameLastFirst) {
    TransformExtensions::DestroyAllChild(parent);
    // The children are still attached here but already marked, so the count is 0 one frame before
    // childCount is.
    EXPECT_EQ(TransformExtensions::ActiveChildCount(parent), 0);
    backend.RunFrame();
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_EQ(goodbyes, (std::vector<std::string>{"d", "c", "b", "a"}));
}

TEST_F(ChildrenTest, DestroyImmediateAllChildEmptiesAtOnce) {
    TransformExtensions::DestroyImmediateAllChild(parent);
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_EQ(goodbyes, (std::vector<std::string>{"d", "c", "b", "a"}));
    TransformExtensions::DestroyImmediateAllChild(parent);  // nothing left: harmless
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ChildrenTest, DoForParentsStopsAtTheFirstAncestorWithHandlers) {
    root.AddComponent<Handler>("root 1");
    root.AddComponent<Handler>("root 2");
    // The climb starts at the parent, so the leaf's own handler is not visited. Neither a nor
    // parent has one, so root is reached, and both of its handlers are visited.
    Element& leaf = Child(0).AddChild("leaf");
    leaf.AddComponent<Handler>("leaf itself");

    std::vector<std::string> reached;
    auto visit = [&](Handler& handler) { reached.push_back(handler.tag); };
    VyrSpace::UtilsUI::DoForParents<Handler>(leaf, visit);
    EXPECT_EQ(reached, (std::vector<std::string>{"root 1", "root 2"}));

    reached.clear();
    // A handler on a is nearer than root, so the climb ends there and root's two are left out.
    Child(0).AddComponent<Handler>("a");
    VyrSpace::UtilsUI::DoForParents<Handler>(leaf, visit);
    EXPECT_EQ(reached, (std::vector<std::string>{"a"}));

    reached.clear();
    VyrSpace::UtilsUI::DoForParents<Handler>(root, visit);  // no parent at all
    EXPECT_TRUE(reached.empty());
}

TEST_F(ChildrenTest, ActivatorsSwitchTheirEntriesWithReversersThenCallBack) {
    auto& target = Child(0).AddComponent<Handler>();
    auto& reversed = Child(1).AddComponent<Handler>();
    auto& components = root.AddComponent<VyrSpace::ComponentActivator>();
    // Each entry pairs a target with its reverser flag; a reversed target is switched the opposite
    // way. Null targets are passed over.
    components.components = {{&target, false}, {&reversed, true}, {nullptr, false}};
    auto& elements = root.AddComponent<VyrSpace::ElementActivator>();
    elements.elements = {{&Child(2), false}, {&Child(3), true}, {nullptr, true}};
    // Until the first Active or Desactive call the state is neither active nor inactive, whatever
    // the targets are.
    EXPECT_EQ(components.objsActiveState(), VyrSpace::ObjActivator::ActiveState::Undetermind);
    EXPECT_FALSE(components.areActiveComponents());
    EXPECT_FALSE(components.areInactiveComponents());

    std::vector<bool> seenInCallback;
    // The callback reads the targets itself, which shows that it runs after all of them have been
    // switched.
    components.Desactive([&] { seenInCallback = {target.enabled(), reversed.enabled()}; });
    EXPECT_EQ(seenInCallback, (std::vector<bool>{false, true}));
    EXPECT_TRUE(components.areInactiveComponents());
    components.Active();
    EXPECT_TRUE(target.enabled());
    EXPECT_FALSE(reversed.enabled());
    EXPECT_TRUE(components.areActiveComponents());

    elements.Desactive();
    EXPECT_FALSE(Child(2).activeSelf());
    EXPECT_TRUE(Child(3).activeSelf());
    bool called = false;
    elements.Active([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(Child(2).activeSelf());
    EXPECT_FALSE(Child(3).activeSelf());

    // An entry whose target is gone is skipped.
    Engine::DestroyImmediate(Child(2));
    elements.Desactive();
    // The state follows the last call made, even though the first entry no longer has a target.
    EXPECT_EQ(elements.objsActiveState(), VyrSpace::ObjActivator::ActiveState::Inactive);
}

}  // namespace
