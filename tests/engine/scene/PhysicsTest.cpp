/*
 * Casts rays at colliders in a headless world and checks the single nearest hit, the sorted list
 * of all hits and the lookup of 2D colliders by screen point. Colliders are found through Physics
 * itself, not handed to the query, so whatever is enabled in the world can be hit. No test runs a
 * frame: adding, disabling or destroying a collider has to show in the very next query.
 */
#include "engine/scene/Physics.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Collider2D.h"
#include "engine/services/Log.h"
#include "tests/engine/scene/SceneRoot.h"

namespace {

using Engine::Physics;
using Engine::Ray;
using Engine::Vector3;

class PhysicsTest : public ::testing::Test {
protected:
    // Gives each collider an element of its own, so that a hit can be told by the element's name.
    template <class C>
    C& Add(const std::string& name, int layer = 0) {
        C& collider = scene.AddChild(name).AddComponent<C>();
        collider.layer = layer;
        return collider;
    }
    // Keeps the order of the hits, so comparing the result checks their sorting as well. The
    // colliders must still be alive, since element() is null once they are gone.
    static std::vector<std::string> Names(const std::vector<Engine::RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit.element()->name);
        return names;
    }

    Engine::LogCapture log;
    Engine::World world;
    Engine::HeadlessBackend backend{world, 200.f, 200.f};
    Engine::Element& scene = Engine::Testing::ScreenRoot(world);
    // Starts 10 above the origin, so a surface at height h below it is hit at distance 10 - h.
    const Ray down{{0.f, 10.f, 0.f}, {0.f, -1.f, 0.f}};
};

TEST_F(PhysicsTest, EachShapeGivesItsPointNormalAndDistance) {
    struct Case {
        const char* name;
        Ray ray;
        Vector3 point, normal;
        float distance;
    };
    const auto check = [](Engine::Collider& collider, std::initializer_list<Case> cases) {
        for (const auto& c : cases) {
            auto hit = Physics::Raycast(c.ray, 100.f);
            ASSERT_TRUE(hit) << c.name;
            EXPECT_EQ(hit->point, c.point) << c.name;
            EXPECT_EQ(hit->normal, c.normal) << c.name;
            EXPECT_FLOAT_EQ(hit->distance, c.distance) << c.name;
            EXPECT_EQ(hit->collider.get(), &collider) << c.name;
        }
        // The next shape also sits around the origin, so this one is switched off to let it be hit
        // alone.
        collider.SetEnabled(false);
    };
    auto& sphere = Add<Engine::SphereCollider>("Sphere");
    sphere.radius = 2.f;
    check(sphere, {
                      {"from above", down, {0, 2, 0}, {0, 1, 0}, 8.f},
                      {"from the side", Ray({-5.f, 0.f, 0.f}, {1.f, 0.f, 0.f}), {-2, 0, 0}, {-1, 0, 0}, 3.f},
                  });
    auto& box = Add<Engine::BoxCollider>("Box");
    box.center = {0.f, 1.f, 0.f};
    // Around its centre the box spans x -1 to 1, y 0 to 2 and z -2 to 2. A ray from z = 9
    // therefore meets the far face after 9 - 2 = 7.
    box.size = {2.f, 2.f, 4.f};
    check(box, {
                   {"top face", down, {0, 2, 0}, {0, 1, 0}, 8.f},
                   {"far face along -z", Ray({0.5f, 1.f, 9.f}, {0.f, 0.f, -1.f}), {0.5f, 1, 2}, {0, 0, 1}, 7.f},
                   {"low x face", Ray({-4.f, 0.5f, 0.f}, {1.f, 0.f, 0.f}), {-1, 0.5f, 0}, {-1, 0, 0}, 3.f},
               });

    auto& plane = Add<Engine::PlaneCollider>("Ground");
    plane.point = {0.f, -1.f, 0.f};
    plane.normal = {0.f, 2.f, 0.f};  // normalised by the collider
    auto fromAbove = Physics::Raycast(down, 100.f);
    ASSERT_TRUE(fromAbove);
    EXPECT_EQ(fromAbove->point, (Vector3{0.f, -1.f, 0.f}));
    EXPECT_EQ(fromAbove->normal, (Vector3{0.f, 1.f, 0.f}));
    // A plane can be hit from both sides, and the normal turns towards the side the ray comes
    // from.
    auto fromBelow = Physics::Raycast(Ray({0.f, -4.f, 0.f}, {0.f, 1.f, 0.f}), 100.f);
    ASSERT_TRUE(fromBelow);
    EXPECT_EQ(fromBelow->normal, (Vector3{0.f, -1.f, 0.f}));  // facing the ray
    EXPECT_FALSE(Physics::Raycast(Ray({0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}), 100.f));  // parallel
}

TEST_F(PhysicsTest, RaysMissWhatIsBehindTooFarOrAroundTheirOrigin) {
    auto& sphere = Add<Engine::SphereCollider>("Sphere");
    sphere.radius = 1.f;
    auto& box = Add<Engine::BoxCollider>("Box");
    box.center = {10.f, 0.f, 0.f};
    EXPECT_FALSE(Physics::Raycast(down, 8.9f));  // the sphere's top is 9 away
    // The limit is inclusive: the sphere's top lies at 10 - 1 = 9, exactly the distance allowed.
    EXPECT_TRUE(Physics::Raycast(down, 9.f));
    EXPECT_FALSE(Physics::Raycast(Ray({0.f, 10.f, 0.f}, {0.f, 1.f, 0.f}), 100.f));  // behind
    // A ray that starts inside a shape does not report the surface it leaves through.
    EXPECT_FALSE(Physics::Raycast(Ray({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}), 100.f));   // from inside the sphere
    EXPECT_FALSE(Physics::Raycast(Ray({10.f, 0.f, 0.f}, {1.f, 0.f, 0.f}), 100.f));  // from inside the box
    EXPECT_FALSE(Physics::Raycast(Ray({0.f, 10.f, 1.01f}, {0.f, -1.f, 0.f}), 100.f));  // just past the side
}

TEST_F(PhysicsTest, AllHitsComeNearestFirstOnTheMasksLayersFromActiveCollidersOnly) {
    for (int k = 0; k < 4; ++k) {
        // Slabs 0 and 2 land on layer 0, slabs 1 and 3 on layer 1, which the masks below tell
        // apart.
        auto& slab = Add<Engine::BoxCollider>("Slab" + std::to_string(k), k % 2);
        slab.center = {0.f, static_cast<float>(-2 * k), 0.f};  // stacked downwards, 0 on top
    }
    // Added last but nearest to the ray's start, so it comes first only if hits are sorted by
    // distance.
    auto& ball = Add<Engine::SphereCollider>("Ball", 5);
    ball.center = {0.f, 3.f, 0.f};
    ball.radius = 0.5f;

    EXPECT_EQ(Names(Physics::RaycastAll(down, 100.f)), (std::vector<std::string>{"Ball", "Slab0", "Slab1", "Slab2", "Slab3"}));
    const int32_t even[] = {0};
    const int32_t oddAndBall[] = {1, 5, 40};  // 40 is no layer
    EXPECT_EQ(Names(Physics::RaycastAll(down, 100.f, Engine::LayerMask::GetMask(even))),
              (std::vector<std::string>{"Slab0", "Slab2"}));
    EXPECT_EQ(Names(Physics::RaycastAll(down, 100.f, Engine::LayerMask::GetMask(oddAndBall))),
              (std::vector<std::string>{"Ball", "Slab1", "Slab3"}));
    // Slab1's top is at -2 + 0.5 = -1.5, so it is hit at 11.5, just within the limit; 11.4 loses
    // it. The ball at 6.5 and Slab0 at 9.5 stay in either way.
    EXPECT_EQ(Names(Physics::RaycastAll(down, 11.5f)), (std::vector<std::string>{"Ball", "Slab0", "Slab1"}));
    EXPECT_EQ(Names(Physics::RaycastAll(down, 11.4f)), (std::vector<std::string>{"Ball", "Slab0"}));

    // Three ways of leaving the scene: an inactive element, one marked for destruction and a
    // disabled component.
    scene.Find("Slab1")->SetActive(false);
    Engine::Destroy(*scene.Find("Slab2"));  // pending until the frame ends: already out
    ball.SetEnabled(false);
    EXPECT_EQ(Names(Physics::RaycastAll(down, 100.f)), (std::vector<std::string>{"Slab0", "Slab3"}));
    scene.Find("Slab1")->SetActive(true);
    // Slab1 returns to its place by distance, not to the end of the list.
    EXPECT_EQ(Names(Physics::RaycastAll(down, 100.f)), (std::vector<std::string>{"Slab0", "Slab1", "Slab3"}));
}

TEST_F(PhysicsTest, AHitKeptAfterItsColliderIsGoneReadsAsNone) {
    auto& sphere = Add<Engine::SphereCollider>("Sphere");
    auto hit = Physics::Raycast(down, 100.f);
    ASSERT_TRUE(hit);
    // The hit outlives the collider on purpose. It then reads as null instead of pointing at freed
    // memory, so code that keeps a hit has to test it before use.
    Engine::DestroyImmediate(sphere.element());
    EXPECT_EQ(hit->collider.get(), nullptr);
    EXPECT_EQ(hit->element(), nullptr);
    EXPECT_TRUE(Physics::colliders().empty());
}

TEST_F(PhysicsTest, TheTopmost2DColliderHoldsAScreenPoint) {
    Engine::Element& back = scene.AddChild("Back");
    // Anchored and pivoted in the corner, this square covers 0 to 100 on both axes.
    back.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    back.SetPivot({0.f, 0.f});
    back.SetSizeDelta({100.f, 100.f});
    back.AddComponent<Engine::BoxCollider2D>();
    Engine::Element& front = scene.AddChild("Front");
    front.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    // The front square reaches from 80 to 120 on both axes, so it overlaps the back one between 80
    // and 100.
    front.SetAnchoredPosition({100.f, 100.f});  // centred on the back's corner
    front.SetSizeDelta({40.f, 40.f});
    auto& circle = front.AddComponent<Engine::CircleCollider2D>();
    circle.radius = 20.f;

    EXPECT_EQ(Physics::OverlapPoint2D({10.f, 10.f}), back.GetComponent<Engine::Collider2D>());
    // This point lies in both shapes, about 7 from the circle's centre. The element added later
    // lies on top and wins.
    EXPECT_EQ(Physics::OverlapPoint2D({95.f, 95.f}), &circle);
    // The point is 17 off the centre on both axes, about 24 in a straight line and so beyond the
    // radius of 20.
    EXPECT_EQ(Physics::OverlapPoint2D({117.f, 117.f}), nullptr);  // inside the square, outside the circle
    EXPECT_EQ(Physics::OverlapPoint2D({150.f, 10.f}), nullptr);
}

}  // namespace
