#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// Interfaces that sit at an offset inside the component, as the layout and input
// interfaces do in the widgets.
struct IFirst {
    virtual ~IFirst() = default;
    int first = 1;
};
struct ISecond {
    virtual ~ISecond() = default;
    int second = 2;
};
struct Plain : Component {};
struct Both : Component, IFirst, ISecond {};
struct OnlySecond : Component, ISecond {};
struct DerivedBoth : Both {};

// Many distinct types, so that the lookups of one interface meet in the same slots.
template <int N>
struct Numbered : Component, ISecond {};

}  // namespace

TEST(ComponentCastTest, AgreesWithDynamicCastForEveryTypeAskedTwice) {
    World world;
    Element& element = world.CreateRoot("e");
    std::array<Component*, 4> components = {&element.AddComponent<Plain>(), &element.AddComponent<Both>(),
                                            &element.AddComponent<OnlySecond>(), &element.AddComponent<DerivedBoth>()};
    for (int round = 0; round < 2; ++round)  // the second round is answered from the table
        for (Component* c : components) {
            EXPECT_EQ(ComponentCast<IFirst>(c), dynamic_cast<IFirst*>(c));
            EXPECT_EQ(ComponentCast<ISecond>(c), dynamic_cast<ISecond*>(c));
            EXPECT_EQ(ComponentCast<Both>(c), dynamic_cast<Both*>(c));
        }
    EXPECT_EQ(ComponentCast<ISecond>(components[1])->second, 2);
    EXPECT_EQ(ComponentCast<IFirst>(nullptr), nullptr);
    EXPECT_EQ(element.GetComponent<ISecond>(), dynamic_cast<ISecond*>(components[1]));
    EXPECT_EQ(element.GetComponents<IFirst>().size(), 2u);
}

TEST(ComponentCastTest, TypesThatShareASlotStillGetTheirOwnAnswer) {
    World world;
    Element& element = world.CreateRoot("e");
    std::vector<Component*> components = {&element.AddComponent<Plain>()};
    [&]<int... N>(std::integer_sequence<int, N...>) {
        (components.push_back(&element.AddComponent<Numbered<N>>()), ...);
    }(std::make_integer_sequence<int, 100>{});
    for (int round = 0; round < 3; ++round)
        for (Component* c : components) {
            ASSERT_EQ(ComponentCast<ISecond>(c), dynamic_cast<ISecond*>(c));
            ASSERT_EQ(ComponentCast<IFirst>(c), nullptr);
        }
}
