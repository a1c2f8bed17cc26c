/*
 * Checks how a camera on an interface element turns screen points into rays and world points back
 * into screen points, and which camera counts as the main one. The fixture gives a headless screen
 * of 400 by 200, so the aspect is 2 and the centre is (200, 100); the expected numbers follow from
 * that. Screen y grows downwards while world y grows upwards, so screen y 0 is the top of the
 * view.
 */
#include "engine/scene/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace {

using Engine::Camera;
using Engine::Vector2;
using Engine::Vector3;

::testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    if (std::abs(a.x - b.x) > tolerance || std::abs(a.y - b.y) > tolerance || std::abs(a.z - b.z) > tolerance)
        return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                             << b.y << ", " << b.z << ")";
    return ::testing::AssertionSuccess();
}

class CameraTest : public ::testing::Test {
protected:
    // Stretching the element over the screen makes the viewport the full 400 by 200, on which the
    // expected rays rely.
    Camera& MakeCamera(const char* name = "Camera") {
        Engine::Element& element = world.CreateRoot(name);
        element.Stretch();
        return element.AddComponent<Camera>();
    }

    Engine::LogCapture log;
    Engine::World world;
    // Takes the world on construction, so it must be declared after it; it is also destroyed
    // first.
    Engine::HeadlessBackend backend{world, 400.f, 200.f};
};

TEST_F(CameraTest, TheViewportIsTheElementsScreenRectangle) {
    Camera& camera = MakeCamera();
    EXPECT_EQ(camera.pixelWidth(), 400);
    EXPECT_EQ(camera.pixelHeight(), 200);
    Engine::Element& corner = world.CreateRoot("Corner");
    // With both anchors and the pivot in the same corner, the anchored position and size delta are
    // the rectangle itself.
    corner.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    corner.SetPivot({0.f, 0.f});
    corner.SetAnchoredPosition({100.f, 50.f});
    corner.SetSizeDelta({120.f, 60.f});
    Camera& inset = corner.AddComponent<Camera>();
    EXPECT_EQ(inset.pixelRect(), (Engine::Rect{100.f, 50.f, 120.f, 60.f}));
}

TEST_F(CameraTest, RaysLeaveFromTheNearPlaneThroughTheScreenPoint) {
    Camera& camera = MakeCamera();
    camera.position = {0.f, 0.f, -10.f};
    camera.fieldOfView = 90.f;  // tan 45° = 1: the top edge is one unit up per unit ahead
    camera.nearClipPlane = 1.f;

    const Engine::Ray centre = camera.ScreenPointToRay({200.f, 100.f});
    // Rays start on the near plane, not at the camera: z = -10 + 1 = -9.
    EXPECT_TRUE(Near(centre.origin, {0.f, 0.f, -9.f}));
    EXPECT_TRUE(Near(centre.direction, {0.f, 0.f, 1.f}));

    // The top-right corner: x reaches the aspect (2), y reaches 1, per unit ahead.
    const Engine::Ray corner = camera.ScreenPointToRay({400.f, 0.f});
    EXPECT_TRUE(Near(corner.direction, Vector3{2.f, 1.f, 1.f}.normalized()));
    // The near plane is one unit ahead, so the unnormalised direction is added once: (0, 0, -10) +
    // (2, 1, 1).
    EXPECT_TRUE(Near(corner.origin, {2.f, 1.f, -9.f}));
}

TEST_F(CameraTest, ProjectionAndRaysAreInverse) {
    Camera& camera = MakeCamera();
    camera.position = {3.f, 4.f, -6.f};
    camera.LookAt({0.f, 0.f, 0.f});
    for (const Vector2 screen : {Vector2{10.f, 20.f}, Vector2{200.f, 100.f}, Vector2{390.f, 150.f}}) {
        const Engine::Ray ray = camera.ScreenPointToRay(screen);
        // A point at whatever distance along the ray must land on the screen point it came from; 7
        // is just one of them.
        const Vector3 projected = camera.WorldToScreenPoint(ray.GetPoint(7.f));
        EXPECT_NEAR(projected.x, screen.x, 1e-2f);
        EXPECT_NEAR(projected.y, screen.y, 1e-2f);
        EXPECT_GT(projected.z, 0.f);
    }
    const Vector3 target = camera.WorldToScreenPoint({0.f, 0.f, 0.f});
    EXPECT_NEAR(target.x, 200.f, 1e-3f);  // looked at: the middle of the view
    EXPECT_NEAR(target.y, 100.f, 1e-3f);
    // z is the depth ahead of the camera, here its distance from the origin: 9 + 16 + 36 = 61
    // under the root. The point below is twice the camera's position, so it lies as far behind.
    EXPECT_NEAR(target.z, std::sqrt(61.f), 1e-4f);
    EXPECT_LT(camera.WorldToScreenPoint({6.f, 8.f, -12.f}).z, 0.f);  // behind
}

TEST_F(CameraTest, AnUpAlongTheViewStillGivesAView) {
    Camera& camera = MakeCamera();
    camera.position = {0.f, 10.f, 0.f};
    camera.LookAt({0.f, 0.f, 0.f});  // straight down, the default up along the view
    const Engine::Ray ray = camera.ScreenPointToRay({200.f, 100.f});
    EXPECT_TRUE(Near(ray.direction, {0.f, -1.f, 0.f}));
    // The centre ray needs no sideways axis. A corner ray does, and that axis comes from a cross
    // product that is zero when up and view are parallel.
    EXPECT_FALSE(std::isnan(camera.ScreenPointToRay({0.f, 0.f}).direction.x));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.SetEnabled(true);
    // Enabling again puts a camera behind those already enabled, so the first one made does not
    // take its place back.
    EXPECT_EQ(Camera::main(), &second);
    Engine::Destroy(second.element());  // gone at once for lookups
    EXPECT_EQ(Camera::main(), &first);
}

}  // namespace
