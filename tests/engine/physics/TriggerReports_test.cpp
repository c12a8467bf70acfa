// Trigger enter/stay/exit reports: which pairs report, in which order, and what callbacks may do.
#include "PhysicsTestScene.h"

namespace engine::test {
namespace {

const Log kNone{};
// A new pair reports enter on both sides and then stay on both sides within the same step, while
// the step of an exit brings no stay. The target comes first because the tests that use these logs
// create it before the mover.
const Log kEnter{"target.Enter(mover)", "mover.Enter(target)", "target.Stay(mover)", "mover.Stay(target)"};
const Log kStay{"target.Stay(mover)", "mover.Stay(target)"};
const Log kExit{"target.Exit(mover)", "mover.Exit(target)"};

enum class Mover { StaticCollider, KinematicBody, DynamicBody };

struct PairCase {
    const char* name;
    bool targetTrigger;
    Mover mover;
    bool moverTrigger;
    bool layersCollide;
    bool reports;
    bool targetKinematic = false;  // the target is a kinematic body standing still
};

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// A small sphere passes through a 0.5 sphere at the origin, one position per step.
TEST_P(TriggerPairs, ReportEnterStayExitAsTheMoverPassesThrough) {
    const PairCase& c = GetParam();
    PhysicsLayers::Global().SetName(3, "Other");
    PhysicsLayers::Global().SetCollision(0, 3, c.layersCollide);
    GameObject& target = Sphere("target", {0, 0, 0}, 0.5f, c.targetTrigger).gameObject();
    if (c.targetKinematic) Body(target, true, false);
    GameObject& mover = Object("mover", {-2, 0, 0});
    mover.SetLayer(3);
    if (c.mover != Mover::StaticCollider) Body(mover, c.mover == Mover::KinematicBody, false);
    auto& sphere = mover.AddComponent<SphereCollider>();
    sphere.SetRadius(0.1f);
    sphere.SetIsTrigger(c.moverTrigger);

    // The spheres overlap up to a centre distance of 0.5 + 0.1 = 0.6, so the mover is inside at
    // -0.5, 0 and 0.5 and outside at -2 and 2. It stands at 2 for two steps to show that the exit
    // is not repeated. Both arrays are indexed by step.
    const float path[] = {-2.0f, -0.5f, 0.0f, 0.5f, 2.0f, 2.0f};
    const Log expected[] = {kNone, kEnter, kStay, kStay, kExit, kNone};
    for (int i = 0; i < 6; ++i) {
        mover.transform().SetPosition({path[i], 0, 0});
        Step();
        EXPECT_EQ(Take(), c.reports ? expected[i] : kNone) << "step " << i << " at x = " << path[i];
    }
}

// As the table has it, a pair reports if at least one side is a trigger and the layers collide; no
// body is needed, since two static triggers report too. The last case has two triggers and is
// silent because of its layers alone.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPairs,
    ::testing::Values(PairCase{"KinematicSolidThroughStaticTrigger", true, Mover::KinematicBody, false, true, true},
                      PairCase{"KinematicTriggerThroughStaticSolid", false, Mover::KinematicBody, true, true, true},
                      PairCase{"StaticTriggerThroughStaticTrigger", true, Mover::StaticCollider, true, true, true},
                      PairCase{"TeleportedDynamicTriggerThroughSolid", false, Mover::DynamicBody, true, true, true},
                      PairCase{"KinematicTriggerThroughKinematicTrigger", true, Mover::KinematicBody, true, true,
                               true, true},
                      PairCase{"SolidThroughSolidReportsNothing", false, Mover::KinematicBody, false, true, false},
                      PairCase{"LayersThatDoNotCollide", true, Mover::KinematicBody, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, EngineFrameRunsOneFixedStepAndDelivers) {
    Scene& persistent = engine.persistentScene();
    // Both objects are left where they are created, so their spheres coincide. The loop order
    // makes the target the first to hear, as kEnter expects, and both write to the log that Take
    // reads.
    for (const char* name : {"target", "mover"}) {
        GameObject& go = persistent.CreateObject(name);
        go.AddComponent<TriggerLog>(log);
        go.AddComponent<SphereCollider>().SetIsTrigger(true);
    }
    engine.Frame(kStep);
    EXPECT_EQ(Take(), kEnter);
    EXPECT_EQ(persistent.System<PhysicsWorld>().stepCount(), 1);
}

TEST_F(PhysicsTest, ReportsReachEveryEnabledComponentOfBothObjects) {
    // Sphere already gives its object a TriggerLog, so each object has two here. The target's
    // second one is disabled and stays silent; the mover's second one is enabled, so its entries
    // appear twice. Enters on both objects come before the first stay.
    Sphere("target", {0, 0, 0}, 0.5f, true).gameObject().AddComponent<TriggerLog>(log).SetEnabled(false);
    Sphere("mover", {0.2f, 0, 0}, 0.1f).gameObject().AddComponent<TriggerLog>(log);
    Step();
    EXPECT_EQ(Take(), (Log{"target.Enter(mover)", "mover.Enter(target)", "mover.Enter(target)", "target.Stay(mover)",
                           "mover.Stay(target)", "mover.Stay(target)"}));
}

TEST_F(PhysicsTest, CollidersOfOneObjectNeverReportAgainstEachOther) {
    GameObject& go = Object("tooth");
    // The two shapes share a centre and one is a trigger, so they would report if they were on
    // different objects.
    go.AddComponent<SphereCollider>().SetIsTrigger(true);
    go.AddComponent<BoxCollider>();
    Step(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTest, DisabledColliderReportsNothingUntilEnabledAgain) {
    Sphere("target", {0, 0, 0}, 0.5f, true);
    SphereCollider& mover = Sphere("mover", {0.3f, 0, 0}, 0.1f);
    Step();
    EXPECT_EQ(Take(), kEnter);

    mover.SetEnabled(false);  // its overlap ends without an exit on either side
    Step(2);
    EXPECT_EQ(Take(), kNone);
    // Coming back counts as a new overlap: it starts with enter again, not with stay. Deactivating
    // the whole object below behaves the same way.
    mover.SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), kEnter);

    mover.gameObject().SetActive(false);
    Step();
    EXPECT_EQ(Take(), kNone);
    mover.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(Take(), kEnter);
}

// The tool's capsule grows and shrinks in place, one size per step, next to a plaque fragment 0.2 away.
TEST_F(PhysicsTest, ResizedCapsuleTouchesAndLetsGoInTheStepOfTheChange) {
    GameObject& tool = Object("mover");
    Body(tool, true);
    auto& capsule = tool.AddComponent<CapsuleCollider>();
    capsule.SetIsTrigger(true);
    capsule.SetDirection(2);
    capsule.SetHeight(0.4f);
    GameObject& fragment = Object("target", {0.2f, 0, 0});
    Body(fragment, true, false);
    auto& sphere = fragment.AddComponent<SphereCollider>();
    sphere.SetRadius(0.05f);
    sphere.SetIsTrigger(true);

    // The fragment is the mover's partner: the tool entered the world first, so it hears first.
    const Log enter{"mover.Enter(target)", "target.Enter(mover)", "mover.Stay(target)", "target.Stay(mover)"};
    const Log stay{"mover.Stay(target)", "target.Stay(mover)"};
    const Log exit{"mover.Exit(target)", "target.Exit(mover)"};
    // The capsule lies along z and the fragment is 0.2 away on x, so they touch once the capsule's
    // radius plus 0.05 reaches 0.2, that is from 0.15 on. 0.12 falls short, 0.16 enters and 0.14
    // lets go. At 0.2 the diameter equals the height of 0.4.
    const struct {
        float radius;
        const Log& expected;
    } steps[] = {{0.075f, kNone}, {0.12f, kNone}, {0.16f, enter}, {0.2f, stay},
                 {0.16f, stay},   {0.14f, exit},  {0.1f, kNone}};
    for (const auto& s : steps) {
        capsule.SetRadius(s.radius);
        Step();
        EXPECT_EQ(Take(), s.expected) << "radius " << s.radius;
    }
}

TEST_F(PhysicsTest, StaticTriggerFollowsTheParentThatMovesIt) {
    GameObject& jaw = scene.CreateObject("jaw");
    GameObject& tooth = Object("target", {0, 0, 0}, &jaw.transform());
    tooth.AddComponent<SphereCollider>().SetIsTrigger(true);
    tooth.GetComponent<SphereCollider>()->SetRadius(0.1f);
    Sphere("mover", {1, 0, 0}, 0.1f);
    Step();
    EXPECT_EQ(Take(), kNone);
    // Only the parent is moved; the tooth has no body and its own local position does not change.
    // It ends up 0.1 from the mover, within the reach of 0.1 + 0.1.
    jaw.transform().SetPosition({0.9f, 0, 0});
    Step();
    EXPECT_EQ(Take(), kEnter);
    Step(3);  // nothing moves: the pair keeps reporting while both sleep
    EXPECT_EQ(Take(), (Log{kStay[0], kStay[1], kStay[0], kStay[1], kStay[0], kStay[1]}));
    jaw.transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Take(), kExit);
}

TEST_F(PhysicsTest, LayerChangesEndOrStartPairsAtTheNextStep) {
    const int ghost = PhysicsLayers::Global().Add("Ghost");
    PhysicsLayers::Global().SetCollision(PhysicsLayers::kDefault, ghost, false);
    Sphere("target", {0, 0, 0}, 0.5f, true);
    SphereCollider& mover = Sphere("mover", {0.2f, 0, 0}, 0.1f);
    Step();
    EXPECT_EQ(Take(), kEnter);
    // Unlike a disabled collider, one that moves to a layer that does not collide ends its pair
    // with an exit on both sides.
    mover.gameObject().SetLayer(ghost);
    Step();
    EXPECT_EQ(Take(), kExit);
    // The layers are given in the opposite order to the call above, so the setting has to be
    // symmetric for the pair to start again.
    PhysicsLayers::Global().SetCollision(ghost, PhysicsLayers::kDefault, true);
    Step();
    EXPECT_EQ(Take(), kEnter);
}

enum class Action { DisableCollider, DeactivateObject, Destroy, DestroyImmediate, DisableHub, MakeDynamic, Query };

struct CallbackCase {
    const char* name;
    Action action;
    bool victimIsHub;
    bool victimStays;  // still in the world afterwards
};

class CallbacksChangingTheWorld : public PhysicsTest, public ::testing::WithParamInterface<CallbackCase> {};

// A trigger hub holds three spokes; on its first stay report of spoke "a" it acts on "a" (or itself).
TEST_P(CallbacksChangingTheWorld, AreSafeAndTakeEffectAtOnce) {
    const CallbackCase& c = GetParam();
    // The spokes sit at 0, 0.2 and 0.4, well inside the hub's radius of 1. They are not made
    // triggers, so they do not report against each other, and the log holds hub pairs alone.
    SphereCollider& hub = Sphere("hub", {0, 0, 0}, 1.0f, true);
    GameObject* spokes[3];
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        spokes[i] = &Object(names[i], {0.2f * static_cast<float>(i), 0, 0});
        Body(*spokes[i], true);
        spokes[i]->AddComponent<SphereCollider>().SetRadius(0.1f);
    }
    GameObject& a = *spokes[0];
    std::size_t actedAt = 0;
    bool acted = false;
    hub.gameObject().GetComponent<TriggerLog>()->onReport = [&](TriggerPhase phase, Collider& other) {
        // acted is tested first, so the reference to a is not used again once the action may have
        // destroyed it.
        if (acted || phase != TriggerPhase::Stay || &other.gameObject() != &a) return;
        acted = true;
        // Marks where the log stood at the moment of the action, so that later entries can be
        // counted apart from earlier ones.
        actedAt = log.size();
        switch (c.action) {
            case Action::DisableCollider:
                a.GetComponent<SphereCollider>()->SetEnabled(false);
                break;
            case Action::DeactivateObject:
                a.SetActive(false);
                break;
            case Action::Destroy:
                // Reports about a must stop at this point, although FlushDestroyed runs only after
                // the step.
                scene.Destroy(a);
                break;
            case Action::DestroyImmediate:
                scene.DestroyImmediate(a);
                break;
            case Action::DisableHub:
                hub.SetEnabled(false);
                break;
            case Action::MakeDynamic:
                a.GetComponent<Rigidbody>()->SetIsKinematic(false);
                a.GetComponent<Rigidbody>()->AddForce({0, 1, 0}, ForceMode::VelocityChange);
                break;
            case Action::Query:
                // The hub and its three spokes, asked for while reports are still being delivered.
                EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 2.0f).size(), 4u);
                break;
        }
    };
    const std::string victim = c.victimIsHub ? "hub" : "a";
    const auto mentionsVictim = [&](const std::string& entry) {
        // The victim may be the receiver, as in "a.Stay(hub)", or the other side, as in
        // "hub.Stay(a)". The dot and the brackets matter: a bare search for "a" would also match
        // the word Stay.
        return entry.rfind(victim + ".", 0) == 0 || entry.find("(" + victim + ")") != std::string::npos;
    };

    Step();
    scene.FlushDestroyed();
    // Without an action, actedAt would still be 0 and the count below would cover the whole log.
    ASSERT_TRUE(acted);
    const Log first = Take();
    const auto after = first.begin() + static_cast<std::ptrdiff_t>(actedAt);
    // hub.Stay(a) is already logged when the action runs, so for a victim that stays a.Stay(hub)
    // is the one entry left in this step. A victim that leaves must not appear again, not even as
    // the other half of that pair.
    EXPECT_EQ(std::count_if(after, first.end(), mentionsVictim), c.victimStays ? 1 : 0)
        << ::testing::PrintToString(first);
    Step();
    const Log second = Take();
    // A full step for a pair that lives on: one stay on either side.
    EXPECT_EQ(std::count_if(second.begin(), second.end(), mentionsVictim), c.victimStays ? 2 : 0)
        << ::testing::PrintToString(second);
    // The spokes that were not touched must go on reporting, and not twice.
    if (!c.victimIsHub) {
        EXPECT_EQ(std::count(second.begin(), second.end(), "hub.Stay(c)"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, CallbacksChangingTheWorld,
                         ::testing::Values(CallbackCase{"DisableCollider", Action::DisableCollider, false, false},
                                           CallbackCase{"DeactivateObject", Action::DeactivateObject, false, false},
                                           CallbackCase{"Destroy", Action::Destroy, false, false},
                                           CallbackCase{"DestroyImmediate", Action::DestroyImmediate, false, false},
                                           CallbackCase{"DisableTheHubItself", Action::DisableHub, true, false},
                                           CallbackCase{"MakeDynamic", Action::MakeDynamic, false, true},
                                           CallbackCase{"QueryTheWorld", Action::Query, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
