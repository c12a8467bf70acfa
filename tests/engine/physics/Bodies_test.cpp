// Rigid bodies: kinematic and dynamic switches, velocity changes, pose write-back, the one-collider rule.
#include "PhysicsTestScene.h"

namespace engine::test {
namespace {

constexpr float kGravity = -9.81f;

// Where a body launched at `v` is after `steps` fixed steps: Bullet adds gravity to the velocity, then
// moves by the velocity, each step.
glm::vec3 Launched(const glm::vec3& v, bool gravity, int steps) {
    const float t = kStep * static_cast<float>(steps);
    // Step k adds k * g * h² to the fall, so n steps give g * h² * n(n + 1) / 2. For 10 steps that
    // is 9.81 * 0.0004 * 55, about 0.216, where the continuous formula would give 0.196.
    const float fall = gravity ? kGravity * kStep * kStep * static_cast<float>(steps * (steps + 1)) / 2 : 0.0f;
    return v * t + glm::vec3(0, fall, 0);
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    EXPECT_LT(glm::length(a - b), tolerance)
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

struct LaunchCase {
    const char* name;
    float mass;
    bool gravity;
};

// Joins the physics scene with the parameter interface, so a TEST_P body can use both Object() or
// Step() and GetParam().
class Launch : public PhysicsTest, public ::testing::WithParamInterface<LaunchCase> {};

// A plaque fragment: kinematic until peeled, then launched with velocity changes, then frozen.
TEST_P(Launch, MovesByVelocityTimesTimeWhateverTheMassAndFreezesBack) {
    const LaunchCase& c = GetParam();
    GameObject& go = Object("fragment", {0, 5, 0});
    Rigidbody& rb = Body(go, true, false);
    rb.SetMass(c.mass);
    // Without this the spin would decay over the 50 steps and no longer match the angular velocity
    // checked below.
    rb.SetAngularDrag(0);
    auto& sphere = go.AddComponent<SphereCollider>();
    sphere.SetRadius(0.05f);
    sphere.SetIsTrigger(true);
    Step(3);
    ExpectNear(go.transform().position(), {0, 5, 0}, 1e-6f);

    const glm::vec3 v{1, 2, -0.5f}, spin{0, 3, 0};
    rb.SetIsKinematic(false);
    rb.SetUseGravity(c.gravity);
    // A velocity change is not divided by the mass, so bodies of 0.01 and 50 must follow the same
    // path.
    rb.AddForce(v, ForceMode::VelocityChange);
    rb.AddTorque(spin, ForceMode::VelocityChange);
    sphere.SetEnabled(false);  // a peeled fragment flies without its collider
    const int steps = 50;
    Step(steps);
    // 50 steps of 0.02 are one second. With gravity the fall is 9.81 * 0.0004 * 1275, about 5.003,
    // so the fragment ends near (1, 1.997, -0.5) with a vertical velocity of 2 - 9.81 = -7.81.
    ExpectNear(go.transform().position(), glm::vec3(0, 5, 0) + Launched(v, c.gravity, steps));
    ExpectNear(rb.velocity(), v + glm::vec3(0, c.gravity ? kGravity * kStep * steps : 0, 0));
    ExpectNear(rb.angularVelocity(), spin);

    // Going back to kinematic must also clear the velocity: the checks after the 20 steps want
    // both the position unchanged and the velocity at zero.
    rb.SetIsKinematic(true);
    rb.SetUseGravity(false);
    const glm::vec3 frozen = go.transform().position();
    Step(20);
    ExpectNear(go.transform().position(), frozen, 1e-6f);
    ExpectNear(rb.velocity(), glm::vec3(0.0f), 1e-6f);
}

// The last argument names each instance after its case, so the names must differ and hold only
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Physics, Launch,
                         ::testing::Values(LaunchCase{"LightUnderGravity", 0.01f, true},
                                           LaunchCase{"HeavyUnderGravity", 50.0f, true},
                                           LaunchCase{"WithoutGravity", 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ForcesAndImpulsesScaleWithMass) {
    // The body weighs 2 and each push is 1 along x. An impulse gives 1 / 2 = 0.5, a force 0.5 *
    // 0.02 = 0.01, an acceleration 0.02 whatever the mass, and a velocity change the full 1.
    const struct {
        ForceMode mode;
        glm::vec3 velocityAfterOneStep;
    } cases[] = {{ForceMode::Impulse, {0.5f, 0, 0}},
                 {ForceMode::Force, {0.5f * kStep, 0, 0}},
                 {ForceMode::Acceleration, {kStep, 0, 0}},
                 {ForceMode::VelocityChange, {1, 0, 0}}};
    for (const auto& c : cases) {
        GameObject& go = Object("ball");
        Rigidbody& rb = Body(go, false, false);
        rb.SetMass(2);
        go.AddComponent<SphereCollider>();
        Step();
        rb.AddForce({1, 0, 0}, c.mode);
        Step();
        ExpectNear(rb.velocity(), c.velocityAfterOneStep, 1e-5f);
        // Each ball is created at the origin, so the old one has to go at once or the next would
        // start inside it.
        scene.DestroyImmediate(go);
    }
}

TEST_F(PhysicsTest, DynamicBodyWritesItsPoseBackAndIsTeleportedByCode) {
    GameObject& go = Object("ball", {0, 10, 0});
    Body(go, false);
    go.AddComponent<SphereCollider>();
    Step(10);
    ExpectNear(go.transform().position(), glm::vec3(0, 10, 0) + Launched({}, true, 10));
    // Code moves a falling body through its transform, and the next step must start from the new
    // place instead of writing the old pose back. The bounds on y leave room for up to 0.1 of
    // fall; carrying on at the speed gained so far would take about 0.043.
    go.transform().SetPosition({5, 5, 5});
    Step();
    EXPECT_NEAR(go.transform().position().x, 5, 1e-5f);
    EXPECT_LT(go.transform().position().y, 5);
    EXPECT_GT(go.transform().position().y, 4.9f);
}

TEST_F(PhysicsTest, KinematicBodyPushesADynamicOne) {
    GameObject& paddle = Object("paddle", {-1, 0, 0});
    Body(paddle, true);
    paddle.AddComponent<BoxCollider>();
    GameObject& ball = Object("ball", {0.8f, 0, 0});
    Body(ball, false, false);
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    for (int i = 0; i < 30; ++i) {
        // Moves 0.05 per step of 0.02, a speed of 2.5 units per second, and ends at x = 0.45. The
        // ball has no gravity, so its movement along x has to come from the paddle.
        paddle.transform().SetPosition({-1 + 0.05f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_GT(ball.transform().position().x, 1.0f);
    EXPECT_GT(ball.GetComponent<Rigidbody>()->velocity().x, 0.5f);
}

// A falling body switched to kinematic stops where it is, then moves with its transform and pushes.
TEST_F(PhysicsTest, BodyStoppedAsKinematicIsDrivenByItsTransform) {
    GameObject& paddle = Object("paddle", {-1, 3, 0});
    Rigidbody& rb = Body(paddle, false);
    paddle.AddComponent<BoxCollider>();
    Step(10);
    rb.SetIsKinematic(true);
    rb.SetUseGravity(false);
    // Read after the switch to kinematic, and used for both the ball and the paddle's path, so the
    // two meet at the same height.
    const float y = paddle.transform().position().y;
    GameObject& ball = Object("ball", {0.8f, y, 0});
    Body(ball, false, false);
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    for (int i = 0; i < 30; ++i) {
        paddle.transform().SetPosition({-1 + 0.05f * static_cast<float>(i), y, 0});
        Step();
    }
    EXPECT_NEAR(paddle.transform().position().y, y, 1e-6f);
    EXPECT_GT(ball.transform().position().x, 1.0f);
    rb.SetIsKinematic(false);
    rb.SetUseGravity(true);
    // Ten steps from rest fall about 0.216, comfortably more than the 0.1 asked for below.
    Step(10);
    EXPECT_LT(paddle.transform().position().y, y - 0.1f) << "dynamic again, it falls";
}

// A frozen fragment without its collider rides on a moving parent, then falls from where it was taken.
TEST_F(PhysicsTest, BodyWithoutColliderFollowsItsParentWhileKinematicAndFallsFromThere) {
    GameObject& face = Object("face", {0, 0, 0});
    GameObject& piece = Object("piece", {0, 2, 0});
    piece.transform().SetParent(&face.transform(), true);
    Rigidbody& rb = Body(piece, false);
    Step(5);
    rb.SetIsKinematic(true);
    rb.SetUseGravity(false);
    // Five steps have taken the piece down by about 0.059, and this is where it must stay relative
    // to its parent. The face then moves 2 along x in 20 steps, and the piece has to follow by
    // exactly that.
    const glm::vec3 stopped = piece.transform().position();
    for (int i = 1; i <= 20; ++i) {
        face.transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
        Step();
    }
    ExpectNear(piece.transform().position(), stopped + glm::vec3(2.0f, 0, 0), 1e-5f);
    rb.SetIsKinematic(false);
    rb.SetUseGravity(true);
    // One step from rest falls only 0.0039. The small limit below would catch a body that jumped
    // back to an old pose or kept falling while it was carried.
    Step();
    EXPECT_NEAR(piece.transform().position().x, stopped.x + 2.0f, 1e-4f);
    EXPECT_LT(piece.transform().position().y, stopped.y);
    EXPECT_GT(piece.transform().position().y, stopped.y - 0.05f);
}

// A body takes its shape from a collider on a child; a second collider under it only rides along and
// never pushes its own body.
TEST_F(PhysicsTest, BodyUsesOneColliderOnItselfOrAChildAndTheRestRideAlong) {
    GameObject& crate = Object("crate", {0, 10, 0});
    Rigidbody& rb = Body(crate, false);
    GameObject& shape = Object("shape", {1, 10, 0}, &crate.transform());
    auto& box = shape.AddComponent<BoxCollider>();
    GameObject& rider = Object("rider", {1.2f, 10, 0}, &crate.transform());
    auto& sphere = rider.AddComponent<SphereCollider>();
    // Only the collider that gives the body its shape reports the body as attached; the rider gets
    // null although it sits under the same crate.
    EXPECT_EQ(box.attachedRigidbody(), &rb);
    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
    Step(25);
    ExpectNear(crate.transform().position(), glm::vec3(0, 10, 0) + Launched({}, true, 25));
    // The box is part of the body, so its bounds match the transform right after the step. The
    // rider lags: at step 25 the crate falls at 4.905 units per second, about 0.098 per step,
    // which the 0.2 allowed next covers.
    ExpectNear(box.bounds().center(), shape.transform().position());
    // The rider follows one step behind its moving body.
    EXPECT_LT(glm::length(sphere.bounds().center() - rider.transform().position()), 0.2f);
    EXPECT_TRUE(Take().empty());

    box.SetEnabled(false);  // the rider takes over the body's shape
    EXPECT_EQ(sphere.attachedRigidbody(), &rb);
    // With its body disabled the crate must stop falling, so the position read after one step has
    // to hold for five more.
    rb.SetEnabled(false);  // and becomes a static collider again
    EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
    Step();
    const glm::vec3 still = crate.transform().position();
    Step(5);
    ExpectNear(crate.transform().position(), still, 1e-6f);
}

TEST_F(PhysicsTest, BodyWithoutColliderFallsAndTouchesNothing) {
    // A solid sphere whose top is at y = 0.5, so the body starts inside it. A body with a shape
    // would be pushed out; this one falls freely and logs no trigger report.
    Sphere("floor", {0, -0.5f, 0}, 1.0f);
    GameObject& go = Object("point", {0, 0, 0});
    Body(go, false);
    Step(10);
    ExpectNear(go.transform().position(), Launched({}, true, 10));
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace engine::test
