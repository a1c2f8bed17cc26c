/*
 * Compares three kinds of singleton component in a headless world. All of them are found by a
 * lookup that creates a root element when there is none, and that stops counting an instance once
 * it is destroyed. They differ when a second copy appears and when the view changes: Singleton
 * takes the newest and goes with the view, PersistentSingleton keeps the first, and
 * PersistentHumbleSingleton keeps the one initialized last. Typed tests cover the common part, the
 * others the differences.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "vyrspace/tools/PersistentHumbleSingleton.h"
#include "vyrspace/tools/PersistentSingleton.h"
#include "vyrspace/tools/Singleton.h"

namespace {

using Engine::Element;

// Each kind is given its own derived type as template argument, so the instances are tracked
// separately. NAME becomes the name of an element the lookup creates.
struct Lone : VyrSpace::Singleton<Lone> {
    static constexpr const char* NAME = "Lone";
};
struct Keeper : VyrSpace::PersistentSingleton<Keeper> {
    static constexpr const char* NAME = "Keeper";
    bool kept() const { return _enabled; }
};
struct Humble : VyrSpace::PersistentHumbleSingleton<Humble> {
    static constexpr const char* NAME = "Humble";
};

class SingletonWorld : public ::testing::Test {
protected:
    // A view change: every root that is not persistent goes at the end of the frame.
    void ChangeView() {
        // Unloading takes effect only when the frame ends, so a frame has to be run before looking
        // at the result.
        world.UnloadScene();
        backend.RunFrame();
    }

    Engine::LogCapture log;
    Engine::World world;
    // The last argument is the time step: each frame moves game time on by 0.25.
    Engine::HeadlessBackend backend{world, 400.f, 300.f, 1.f, 0.25f};
    Element& scene = world.CreateRoot("scene");
};

// What every kind shares: lookup, creation when none, and a destroyed instance counting as none.
template <class T>
class SingletonLookupTest : public SingletonWorld {};
using Kinds = ::testing::Types<Lone, Keeper, Humble>;
TYPED_TEST_SUITE(SingletonLookupTest, Kinds);

TYPED_TEST(SingletonLookupTest, CreatesARootElementWhenNoneIsPresent) {
    EXPECT_FALSE(TypeParam::existInstance());  // the last test's world is gone
    TypeParam* made = TypeParam::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(TypeParam::existInstance());
    EXPECT_EQ(made->element().parent(), nullptr);
    EXPECT_EQ(made->element().name, TypeParam::NAME);
    // The fixture's scene root and the one just made. The count must stay at 2 after the next
    // lookup.
    EXPECT_EQ(this->world.rootCount(), 2);
    EXPECT_EQ(TypeParam::Instance(), made);
    EXPECT_EQ(this->world.rootCount(), 2);
}

TYPED_TEST(SingletonLookupTest, FindsTheOnePresentAndSearchesAgainOnceItIsDestroyed) {
    // The template keyword is needed because the fixture depends on TypeParam, and without it the
    // < would be read as a comparison.
    TypeParam& placed = this->scene.AddChild("holder").template AddComponent<TypeParam>();
    const int roots = this->world.rootCount();
    EXPECT_EQ(TypeParam::Instance(), &placed);
    EXPECT_EQ(this->world.rootCount(), roots);  // nothing new made

    // Only marks the element for the end of the frame, but the lookup must already treat the
    // instance as gone.
    Engine::Destroy(placed.element());
    EXPECT_FALSE(TypeParam::existInstance());  // at once, before the frame ends
    this->backend.RunFrame();
    TypeParam* next = TypeParam::Instance();  // none present: a new one is made
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->element().name, TypeParam::NAME);
    EXPECT_TRUE(TypeParam::existInstance());
}

TEST_F(SingletonWorld, SingletonNewestReplacesTheInstanceAndDiesWithTheView) {
    Lone& first = scene.AddChild("a").AddComponent<Lone>();
    Lone& second = scene.AddChild("b").AddComponent<Lone>();
    EXPECT_EQ(Lone::Instance(), &second);
    // Replacing only changes which copy the lookup returns. The first stays in the scene, which
    // lets it take over again below.
    EXPECT_TRUE(first.alive());  // replaced, not destroyed

    // Once the instance is gone, the lookup falls back on the copy still present.
    Engine::DestroyImmediate(second.element());
    EXPECT_EQ(Lone::Instance(), &first);

    ChangeView();
    EXPECT_FALSE(Lone::existInstance());
}

TEST_F(SingletonWorld, PersistentSingletonFirstCopyWinsAndSurvivesViewChanges) {
    Keeper& first = scene.AddChild("first").AddComponent<Keeper>();
    EXPECT_TRUE(first.kept());
    EXPECT_TRUE(first.element().persistent());
    EXPECT_EQ(first.element().parent(), nullptr);  // made a root of its own to be kept

    Element& secondHolder = scene.AddChild("second");
    Keeper& second = secondHolder.AddComponent<Keeper>();
    // The copy is already destroyed when AddComponent returns, as the first was there before it.
    EXPECT_FALSE(second.alive());
    EXPECT_FALSE(second.kept());
    EXPECT_FALSE(secondHolder.alive());  // the later copy takes its element with it
    EXPECT_EQ(Keeper::Instance(), &first);

    ChangeView();
    EXPECT_EQ(Keeper::Instance(), &first);
    EXPECT_TRUE(first.alive());
    // The scene root is gone and the first copy's element, moved out of it earlier, is the only
    // root left.
    ASSERT_EQ(world.rootCount(), 1);
    EXPECT_EQ(world.GetRoot(0), &first.element());
}

TEST_F(SingletonWorld, PersistentSingletonMadeByTheLookupIsKept) {
    Keeper* made = Keeper::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->kept());
    ChangeView();
    EXPECT_EQ(Keeper::Instance(), made);
}

TEST_F(SingletonWorld, PersistentHumbleSingletonNewestCopyWins) {
    Humble& old = scene.AddChild("old").AddComponent<Humble>();
    EXPECT_EQ(Humble::Instance(), &old);
    backend.RunFrames(2);  // game time 0.5

    Humble& newer = scene.AddChild("newer").AddComponent<Humble>();
    // The old copy was initialized at time 0 and this one at 0.5, so the old one is the one
    // destroyed.
    EXPECT_FLOAT_EQ(newer.InitializationTime(), 0.5f);
    EXPECT_FALSE(old.alive());
    EXPECT_EQ(Humble::Instance(), &newer);

    ChangeView();
    EXPECT_EQ(Humble::Instance(), &newer);
    EXPECT_TRUE(newer.element().persistent());
}

// No frame runs between the two, so their initialization times are equal. Only a strictly older
// copy is removed, and here there is none.
TEST_F(SingletonWorld, PersistentHumbleSingletonCopiesOfOneMomentBothStay) {
    Humble& first = scene.AddChild("first").AddComponent<Humble>();
    Humble& twin = scene.AddChild("twin").AddComponent<Humble>();
    EXPECT_TRUE(first.alive());
    EXPECT_TRUE(twin.alive());
    EXPECT_EQ(Humble::Instance(), &first);  // known first, and not older than the twin
}

TEST_F(SingletonWorld, PersistentHumbleSingletonMadeByTheLookupIsAPersistentRoot) {
    Humble* made = Humble::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->element().persistent());
    ChangeView();
    EXPECT_EQ(Humble::Instance(), made);
}

// Uses no fixture, because the fixture would create a world.
TEST(SingletonWithoutWorld, LookupGivesNoneWithAnError) {
    Engine::LogCapture log;
    ASSERT_EQ(Engine::World::Current(), nullptr);
    EXPECT_EQ(Lone::Instance(), nullptr);
    EXPECT_FALSE(Lone::existInstance());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no world to create Lone"));
}

}  // namespace
