/*
 * Checks the camera's mapping between screen pixels, rays and world points, and the choice of the
 * main camera. The tests share a fixture that builds a new engine and a tilted camera each time,
 * so a test may turn or disable it freely. World points go out through ScreenToWorldPoint and
 * ScreenPointToRay and come back through WorldToScreenPoint, and the matrices must tell the same
 * story.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Width and height differ (aspect 0.5625), so swapping them shows up as a wrong coordinate.
const glm::vec2 kScreen{720.0f, 1280.0f};

// The game's camera: above and in front of the mouth, turned toward it.
class CameraFixture : public testing::Test {
protected:
    // Declared before the two references, because their initialisers create the object and the
    // component inside it.
    Engine engine;
    GameObject& object = engine.persistentScene().CreateObject("Camera");
    Camera& camera = object.AddComponent<Camera>();

    void SetUp() override {
        object.SetTag("MainCamera");
        object.transform().SetPosition({0.5f, 2.0f, -6.0f});
        // Tilted on two axes, so a mapping that ignores or misorders the rotation cannot pass by
        // symmetry.
        object.transform().SetLocalEulerAngles({15.0f, -10.0f, 0.0f});
        camera.fieldOfView = 52.0f;
    }
};

// Pixel (360, 640) must give the forward axis, starting nearClipPlane ahead of the camera and not
// at its position.
TEST_F(CameraFixture, CentreRayIsTheForwardAxisFromTheNearPlane) {
    const Ray ray = camera.ScreenPointToRay(kScreen * 0.5f, kScreen);
    const glm::vec3 forward = object.transform().forward();
    EXPECT_NEAR(glm::distance(ray.direction, forward), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(ray.origin, object.transform().position() + forward * camera.nearClipPlane), 0.0f, 1e-5f);
}

// The point at x = -50 lies left of the screen: the mapping must extend past the edges without
// clamping.
TEST_F(CameraFixture, PointsAheadLandOnTheScreenAndBack) {
    // Screen points (pixels, origin bottom left) at several depths: corners, edges and inside.
    const glm::vec2 points[] = {{0, 0}, {720, 1280}, {360, 640}, {100, 1200}, {700, 20}, {-50, 640}};
    for (const glm::vec2& p : points)
        for (float depth : {0.3f, 1.0f, 7.5f, 200.0f}) {
            const glm::vec3 world = camera.ScreenToWorldPoint({p, depth}, kScreen);
            const glm::vec3 back = camera.WorldToScreenPoint(world, kScreen);
            EXPECT_NEAR(back.x, p.x, 1e-2f) << p.x << "," << p.y << " @" << depth;
            EXPECT_NEAR(back.y, p.y, 1e-2f) << p.x << "," << p.y << " @" << depth;
            EXPECT_NEAR(back.z, depth, depth * 1e-5f);
            // The ray through the point passes through the world point.
            const Ray ray = camera.ScreenPointToRay(p, kScreen);
            const glm::vec3 toPoint = world - ray.origin;
            // With a unit direction, the cross product's length is the point's distance from the
            // ray. The tolerance grows with depth, from 0.0013 at 0.3 to 0.201 at 200.
            EXPECT_NEAR(glm::length(glm::cross(toPoint, ray.direction)), 0.0f, 1e-3f * (1.0f + depth));
            EXPECT_GE(glm::dot(toPoint, ray.direction), -1e-4f);
        }
}

TEST_F(CameraFixture, FieldOfViewSpansTheScreenHeight) {
    // With the camera looking straight ahead, the top edge of the screen is fov/2 above the axis.
    object.transform().SetRotation(glm::quat(1, 0, 0, 0));
    const glm::vec3 camPos = object.transform().position();
    const float halfFov = glm::radians(camera.fieldOfView * 0.5f);
    // Half of 52 degrees is 26, so at depth 10 the point is about 4.88 above the axis and must
    // land on y = 1280, x = 360.
    const glm::vec3 top = camera.WorldToScreenPoint(camPos + glm::vec3(0, std::tan(halfFov) * 10.0f, 10.0f), kScreen);
    EXPECT_NEAR(top.y, kScreen.y, 1e-2f);
    EXPECT_NEAR(top.x, kScreen.x * 0.5f, 1e-2f);
    // Right of the camera is right on the screen, up is up.
    const glm::vec3 right = camera.WorldToScreenPoint(camPos + glm::vec3(1, 1, 10), kScreen);
    EXPECT_GT(right.x, kScreen.x * 0.5f);
    EXPECT_GT(right.y, kScreen.y * 0.5f);
    // Behind the camera the depth is negative.
    EXPECT_LT(camera.WorldToScreenPoint(camPos - glm::vec3(0, 0, 3), kScreen).z, 0.0f);
}

TEST_F(CameraFixture, ProjectionMatrixAgreesWithWorldToScreen) {
    const glm::vec3 world{1.0f, 1.5f, 3.0f};
    const glm::vec4 clip =
        camera.projectionMatrix(kScreen.x / kScreen.y) * camera.worldToCameraMatrix() * glm::vec4(world, 1);
    const glm::vec3 screen = camera.WorldToScreenPoint(world, kScreen);
    // Dividing by w gives -1 to 1, which is scaled to pixels: 0 becomes 360 across. Clip w must
    // equal the depth that WorldToScreenPoint returns.
    EXPECT_NEAR((clip.x / clip.w * 0.5f + 0.5f) * kScreen.x, screen.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w * 0.5f + 0.5f) * kScreen.y, screen.y, 1e-2f);
    EXPECT_NEAR(clip.w, screen.z, 1e-4f);
}

TEST_F(CameraFixture, ZeroSizedScreenStaysFinite) {
    const Ray ray = camera.ScreenPointToRay({10, 10}, {0, 0});
    EXPECT_NEAR(glm::distance(ray.direction, object.transform().forward()), 0.0f, 1e-5f);
    // The camera's own position has depth 0, so the perspective divide meets a zero as well as the
    // screen size.
    const glm::vec3 s = camera.WorldToScreenPoint(object.transform().position(), {0, 0});
    EXPECT_FALSE(std::isnan(s.x) || std::isnan(s.y) || std::isnan(s.z));
}

TEST_F(CameraFixture, MainCameraIsTheTaggedEnabledOne) {
    GameObject& other = engine.persistentScene().CreateObject("UiCamera");
    Camera& ui = other.AddComponent<Camera>();
    ui.depth = -1;
    EXPECT_EQ(Camera::main(engine), &camera);
    EXPECT_EQ(Camera::allCameras(engine), (std::vector<Camera*>{&ui, &camera}));
    // With the tagged camera off, main is null and does not fall back to the UI camera. It is
    // enabled again before its object is switched off, so the second null comes from the object
    // alone.
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
    camera.SetEnabled(true);
    object.SetActive(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
}

}  // namespace
}  // namespace engine
