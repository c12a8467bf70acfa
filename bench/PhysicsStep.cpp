// One fixed physics step of a mouth full of plaque: 3000 small kinematic trigger spheres in 32 clusters
// (the teeth), one growing tool capsule sweeping across the upper teeth, and 300 loose fragments falling
// onto the tongue. The same scene runs through our physics layer and through plain Bullet calls, in the
// same run; each iteration times one step (the game-side moves of the tool and the relaunch of the
// fragments every three seconds happen outside the timing).
//
// Argument 1: the loose fragments are solid and pile up on the tongue and on each other (the harder
// case); argument 0: they fall without colliders, as peeled plaque does in the game.
//
// Counters: median_us (median step), allocs_per_step (global operator new) and bullet_allocs_per_step
// (times Bullet's allocator went to the heap; freed blocks are reused), and on our layer ratio_to_plain (our median over plain Bullet's, same
// argument, same run).
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletAllocator.h"
#include "engine/physics/bullet/BulletImpl.h"  // ParkedShape: plain Bullet gets the same tuning

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "support/CountingNew.h"

namespace {

// Before anything in the program asks Bullet for memory: plain Bullet runs on the same blocks as our
// layer, and the pool counts what it takes from the heap.
const bool gBulletPooled = [] {
    engine::InstallBulletAllocator();
    return true;
}();

constexpr float kDt = 0.02f;
constexpr int kTeeth = 32;
// 3000 does not divide by 32: teeth 0 to 23 get 94 fragments, teeth 24 to 31 get 93.
constexpr int kPlaque = 3000;
constexpr int kLoose = 300;
constexpr float kPlaqueRadius = 0.03f;
constexpr float kToolRadius = 0.075f;
constexpr int kCycle = 150;  // steps between two launches of the loose fragments
constexpr float kPi = 3.14159265f;

// The values serve two ways: as layer indices in our layer, and as bit positions (1 << layer) for
// the groups and masks of plain Bullet.
enum Layer { kDefaultLayer = 0, kPlaqueLayer = 1, kToolLayer = 2, kLooseLayer = 3 };

// Where everything is, shared by both builds of the scene.
struct Mouth {
    std::vector<glm::vec3> plaque;
    // Parallel to looseVelocity: entry i of both belongs to loose fragment i.
    std::vector<glm::vec3> looseStart;
    std::vector<glm::vec3> looseVelocity;

    Mouth() {
        for (int i = 0; i < kPlaque; ++i) {
            // Fragments are dealt to the teeth in turn, k being the fragment's number on its
            // tooth. perTooth rounds down to 93, so on the first 24 teeth k goes one past it, up
            // to 93.
            const int tooth = i % kTeeth, k = i / kTeeth, perTooth = kPlaque / kTeeth;
            // Two arches of 16 teeth; each tooth's plaque is a shell of fragments around it.
            const float angle = (-60.0f + 8.0f * static_cast<float>(tooth % 16)) * kPi / 180.0f;
            // The 16 teeth of an arch stand 8 degrees apart, from -60 to +60, on a circle of
            // radius 2.5. Teeth 0 to 15 form the upper arch.
            const glm::vec3 centre{2.5f * std::sin(angle), tooth < 16 ? 0.5f : -0.5f, 2.5f * std::cos(angle)};
            // Spaces the fragments evenly from the top of the shell to the bottom: k = 0 gives
            // 0.989, k = 92 gives -0.989. Despite its name, z becomes the height (y) below.
            const float z = 1.0f - 2.0f * (static_cast<float>(k) + 0.5f) / static_cast<float>(perTooth);
            // The max() is needed for k = 93, where z is about -1.011 and 1 - z * z is negative;
            // without it the square root would put a NaN into the position.
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z)), phi = 2.39996323f * static_cast<float>(k);
            plaque.push_back(centre + 0.3f * glm::vec3(r * std::cos(phi), z, r * std::sin(phi)));
        }
        for (int i = 0; i < kLoose; ++i) {
            // 37 shares no factor with 3000, so the 300 loose fragments start from 300 different
            // plaque positions.
            const glm::vec3 p = plaque[static_cast<std::size_t>((i * 37) % kPlaque)];
            looseStart.push_back(p * glm::vec3(0.9f, 1, 0.9f));  // just inside the shells
            // A repeatable scatter in place of a random generator, so both scenes launch alike. s
            // lies in 0 to 1: for i = 1, 7919 % 101 is 41, s is 0.41 and the velocity is (-0.09,
            // 0.205, -0.41).
            const float s = static_cast<float>((i * 7919) % 101) / 100.0f;
            looseVelocity.push_back(glm::vec3(s - 0.5f, 0.5f * s, -s));
        }
    }

    // The tool sweeps along the front of the upper arch and back, its tip growing and shrinking.
    static void Tool(int step, glm::vec3& position, glm::quat& rotation, float& radius) {
        // The pose depends on the step number alone, so both scenes see the same tool. In one
        // cycle the angle goes from 0 to -64 degrees, across to +64 and back, while the radius
        // swings three times between 0.075 and 0.15.
        const float phase = 2.0f * kPi * static_cast<float>(step % kCycle) / kCycle;
        const float angle = (-64.0f * std::sin(phase)) * kPi / 180.0f;
        position = {2.8f * std::sin(angle), 0.5f, 2.8f * std::cos(angle)};
        rotation = glm::angleAxis(angle, glm::vec3(0, 1, 0));
        radius = kToolRadius * (1.5f + 0.5f * std::sin(3.0f * phase));
    }
};

// Built on the first call and constant from then on.
const Mouth& TheMouth() {
    static const Mouth mouth;
    return mouth;
}

// Totals over the timed steps only. The samples are in seconds.
struct Timing {
    std::vector<double> samples;
    long news = 0, bulletAllocs = 0;
};

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: {1, 2, 3, 4} gives 3.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Seconds, indexed by whether the loose fragments are solid. Written by the plain Bullet runs and
// read by ours; 0 means plain Bullet has not run with that argument, and no ratio is reported.
double gPlainMedian[2] = {0, 0};

// Runs the benchmark loop: `prepare(step)` outside the timing, `step()` inside.
template <class Prepare, class StepFn>
void Run(benchmark::State& state, Prepare&& prepare, StepFn&& step, bool plain) {
    int n = 0;
    for (; n < 3 * kCycle; ++n) {  // warm up: every pool and cache reaches its size
        prepare(n);
        step();
    }
    Timing timing;
    timing.samples.reserve(1 << 20);
    for (auto _ : state) {
        prepare(n++);
        const long news = counting_new::Count(), bullet = engine::BulletHeapAllocations();
        const auto start = std::chrono::steady_clock::now();
        step();
        const auto end = std::chrono::steady_clock::now();
        timing.news += counting_new::Count() - news;
        timing.bulletAllocs += engine::BulletHeapAllocations() - bullet;
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        if (timing.samples.size() < timing.samples.capacity()) timing.samples.push_back(seconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    const double median = Median(timing.samples);
    state.counters["median_us"] = median * 1e6;
    state.counters["allocs_per_step"] = static_cast<double>(timing.news) / iterations;
    state.counters["bullet_allocs_per_step"] = static_cast<double>(timing.bulletAllocs) / iterations;
    double& plainMedian = gPlainMedian[state.range(0) != 0];
    if (plain)
        plainMedian = median;
    else if (plainMedian > 0)
        state.counters["ratio_to_plain"] = median / plainMedian;
}

// ---- Through our layer --------------------------------------------------------------------------

class PlaqueFragment : public engine::Component {
public:
    float health = 1e9f;

protected:
    // The counterpart of the health loop in PlainBullet::Step: both sides pay for bringing a touch
    // to its fragment.
    void OnTriggerStay(engine::Collider&) override { health -= kDt; }
};

void BM_OurLayerStep(benchmark::State& state) {
    using namespace engine;
    const Mouth& mouth = TheMouth();
    PhysicsLayers layers;
    // Everything is switched off first, leaving just the three pairs below. They match the groups
    // and masks of PlainBullet; change both together or the ratio compares different scenes.
    for (int a = 0; a < PhysicsLayers::kMaxLayers; ++a)
        for (int b = 0; b < PhysicsLayers::kMaxLayers; ++b) layers.SetCollision(a, b, false);
    layers.SetCollision(kPlaqueLayer, kToolLayer, true);
    layers.SetCollision(kLooseLayer, kLooseLayer, true);
    layers.SetCollision(kLooseLayer, kDefaultLayer, true);

    Engine engine;
    Scene scene(engine, "mouth");
    PhysicsWorld& world = scene.System<PhysicsWorld>();
    world.SetLayers(layers);
    scene.BeginBatch();
    GameObject& tongue = scene.CreateObject("tongue");
    tongue.transform().SetPosition({0, -3, 2});
    // Full size here; btBoxShape in PlainBullet takes half extents, hence its 10, 0.5, 10.
    tongue.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    for (const glm::vec3& p : mouth.plaque) {
        GameObject& go = scene.CreateObject("plaque");
        go.SetLayer(kPlaqueLayer);
        go.transform().SetPosition(p);
        auto& rb = go.AddComponent<Rigidbody>();
        rb.SetIsKinematic(true);
        rb.SetUseGravity(false);
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.SetRadius(kPlaqueRadius);
        sphere.SetIsTrigger(true);
        go.AddComponent<PlaqueFragment>();
    }
    GameObject& tool = scene.CreateObject("tool");
    tool.SetLayer(kToolLayer);
    tool.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& tip = tool.AddComponent<CapsuleCollider>();
    tip.SetDirection(2);
    // The whole length, caps included. PlainBullet gets the same 0.4 by scaling its half length to
    // 0.2 - radius.
    tip.SetHeight(0.4f);
    tip.SetIsTrigger(true);
    std::vector<Rigidbody*> loose;
    for (int i = 0; i < kLoose; ++i) {
        GameObject& go = scene.CreateObject("loose");
        go.SetLayer(kLooseLayer);
        go.transform().SetPosition(mouth.looseStart[static_cast<std::size_t>(i)]);
        loose.push_back(&go.AddComponent<Rigidbody>());
        if (state.range(0)) go.AddComponent<SphereCollider>().SetRadius(kPlaqueRadius);
    }
    scene.EndBatch();

    const auto prepare = [&](int step) {
        glm::vec3 p;
        glm::quat r;
        float radius;
        Mouth::Tool(step, p, r, radius);
        tool.transform().SetPositionAndRotation(p, r);
        tip.SetRadius(radius);
        // The old velocities have to be replaced along with the poses, or a fragment would go on
        // with the speed of its last fall.
        if (step % kCycle == 0)
            for (int i = 0; i < kLoose; ++i) {
                Rigidbody& rb = *loose[static_cast<std::size_t>(i)];
                rb.transform().SetPositionAndRotation(mouth.looseStart[static_cast<std::size_t>(i)],
                                                      glm::quat(1, 0, 0, 0));
                rb.SetVelocity(mouth.looseVelocity[static_cast<std::size_t>(i)]);
                rb.SetAngularVelocity(glm::vec3(0.0f));
            }
    };
    Run(
        state, prepare, [&] { world.FixedStep(kDt); }, false);
    // Read after the loop, so it shows the pairs as the last step left them.
    state.counters["trigger_pairs"] = static_cast<double>(world.triggerPairCount());
}

// ---- Plain Bullet -------------------------------------------------------------------------------

struct PlainBullet {
    // The order of these members matters: the world holds pointers to the four before it, and
    // members are destroyed in reverse, so the world goes first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btSphereShape plaqueShape{kPlaqueRadius};
    std::vector<engine::ParkedShape> parked;
    btBoxShape tongueShape{btVector3(10, 0.5f, 10)};
    btCapsuleShapeZ toolShape{1.0f, 2.0f};
    std::vector<btSphereShape> looseShapes;
    // Owns every body made with new; `tool` and `loose` only point into the same set.
    std::vector<btRigidBody*> bodies;
    btCollisionObject tongue;
    btRigidBody* tool = nullptr;
    std::vector<btRigidBody*> loose;
    // Indexed by the user index that AddKinematic gives each plaque body.
    std::vector<float> health;
    std::vector<btTransform> poses;
    // The tool's radius in the previous step. It starts at 0, so the first step never counts as a
    // shrink.
    float toolExtent = 0;

    static btVector3 Bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

    // Makes the equivalent of a kinematic trigger: mass 0, moved by hand, with contacts found but
    // not resolved. The pose is set before the body is added, so that it enters the broadphase
    // with the right bounds. `id` is the plaque index, or -1 for the tool.
    btRigidBody* AddKinematic(btCollisionShape* shape, const btTransform& t, int group, int mask, int id) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        auto* body = new btRigidBody(info);
        body->setWorldTransform(t);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
        body->setUserIndex(id);
        world.addRigidBody(body, group, mask);
        bodies.push_back(body);
        return body;
    }

    explicit PlainBullet(bool solidLoose) {
        const Mouth& mouth = TheMouth();
        // The same tuning as our layer's: small bounds padding, velocity prediction, still objects asleep,
        // shapeless bodies kept out of the way in the pair tree.
        gDbvtMargin = 0.005f;
        // This and gDbvtMargin are Bullet globals, not settings of this world, so they stay set
        // after the scene is gone.
        gContactBreakingThreshold = 0.005f;
        broadphase.setVelocityPrediction(1.0f);
        // Bullet then refreshes the bounds of active objects only, which leaves out the resting
        // plaque.
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, -9.81f, 0));
        tongue.setCollisionShape(&tongueShape);
        tongue.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -3, 2)));
        world.addCollisionObject(&tongue, 1 << kDefaultLayer, 1 << kLooseLayer);
        tongue.setActivationState(ISLAND_SLEEPING);
        for (int i = 0; i < kPlaque; ++i)
            AddKinematic(&plaqueShape,
                         btTransform(btQuaternion::getIdentity(), Bt(mouth.plaque[static_cast<std::size_t>(i)])),
                         1 << kPlaqueLayer, 1 << kToolLayer, i);
        health.assign(kPlaque, 1e9f);
        tool = AddKinematic(&toolShape, btTransform::getIdentity(), 1 << kToolLayer, 1 << kPlaqueLayer, -1);
        // Bullet skips a pair when both its objects are inactive. The plaque rests, so the tool
        // must stay awake for their contacts to be found.
        tool->setActivationState(DISABLE_DEACTIVATION);
        // The shape has radius 1 and half length 1, so the scale gives the real sizes directly. At
        // radius 0.075 the straight half is 0.125, and the total is 2 * (0.125 + 0.075) = 0.4.
        toolShape.setLocalScaling(btVector3(kToolRadius, kToolRadius, 0.2f - kToolRadius));
        // The bodies keep raw pointers to the elements of both vectors. Without the reserve, a
        // growing vector would move its shapes and leave those pointers dangling.
        looseShapes.reserve(kLoose);
        parked.reserve(kLoose);
        for (int i = 0; i < kLoose; ++i) {
            looseShapes.emplace_back(kPlaqueRadius);
            btVector3 inertia;
            looseShapes.back().calculateLocalInertia(1, inertia);
            parked.emplace_back(i);
            btCollisionShape* shape = solidLoose ? static_cast<btCollisionShape*>(&looseShapes.back()) : &parked.back();
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape, inertia);
            auto* body = new btRigidBody(info);
            body->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), Bt(mouth.looseStart[static_cast<std::size_t>(i)])));
            body->setSleepingThresholds(0.02f, 0.05f);
            // Bullet multiplies the spin by (1 - damping)^dt, so this value makes it decay as
            // exp(-0.05 * t), whatever the step length.
            body->setDamping(0, 1 - std::exp(-0.05f));
            // With mask 0 a fragment without a collider pairs with nothing.
            world.addRigidBody(body, 1 << kLooseLayer, solidLoose ? (1 << kLooseLayer) | (1 << kDefaultLayer) : 0);
            loose.push_back(body);
            bodies.push_back(body);
        }
        poses.resize(kLoose);
    }
    ~PlainBullet() {
        // Bodies leave the world before they are deleted. The world is still alive here, since
        // members are destroyed after this body has run.
        for (btRigidBody* b : bodies) {
            world.removeRigidBody(b);
            delete b;
        }
        world.removeCollisionObject(&tongue);
    }

    void Prepare(int step) {
        if (step % kCycle != 0) return;
        const Mouth& mouth = TheMouth();
        for (int i = 0; i < kLoose; ++i) {
            btRigidBody* b = loose[static_cast<std::size_t>(i)];
            const btTransform t(btQuaternion::getIdentity(), Bt(mouth.looseStart[static_cast<std::size_t>(i)]));
            b->setWorldTransform(t);
            // Bullet keeps this pose separately, and setWorldTransform does not change it.
            b->setInterpolationWorldTransform(t);
            b->setLinearVelocity(Bt(mouth.looseVelocity[static_cast<std::size_t>(i)]));
            b->setAngularVelocity(btVector3(0, 0, 0));
            // A fragment that has come to rest may be asleep and would otherwise hang at its start
            // position.
            b->activate(true);
            world.updateSingleAabb(b);
        }
    }

    // Timed as a whole: moving the tool, the simulation, copying out the poses and handing the
    // touches to `health`.
    void Step(int step) {
        glm::vec3 p;
        glm::quat r;
        float radius;
        Mouth::Tool(step, p, r, radius);
        // Bullet's constructor takes w last, while glm::quat's takes it first.
        tool->setWorldTransform(btTransform(btQuaternion(r.x, r.y, r.z, r.w), Bt(p)));
        toolShape.setLocalScaling(btVector3(radius, radius, 0.2f - radius));
        world.updateSingleAabb(tool);
        if (radius < toolExtent)  // stale contact points would outlive a shrink
            broadphase.getOverlappingPairCache()->cleanProxyFromPairs(tool->getBroadphaseHandle(), &dispatcher);
        toolExtent = radius;
        // With 0 substeps Bullet advances once by exactly kDt, without saving up time or
        // interpolating.
        world.stepSimulation(kDt, 0, kDt);
        for (int i = 0; i < kLoose; ++i)
            poses[static_cast<std::size_t>(i)] = loose[static_cast<std::size_t>(i)]->getWorldTransform();
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* m = dispatcher.getInternalManifoldPointer()[i];
            // A manifold can exist while only the bounds overlap, with no contact point in it.
            if (m->getNumContacts() == 0) continue;
            const btCollisionObject* a = m->getBody0();
            const btCollisionObject* b = m->getBody1();
            // Two solid bodies, such as loose fragments in a pile, are not a trigger touch.
            if (a->hasContactResponse() && b->hasContactResponse()) continue;
            bool touching = false;
            for (int k = 0; k < m->getNumContacts() && !touching; ++k)
                touching = m->getContactPoint(k).getDistance() <= 0;
            if (!touching) continue;
            // The tool has index -1, so the larger one is the plaque: -1 and 17 give 17.
            const int id = std::max(a->getUserIndex(), b->getUserIndex());
            if (id >= 0) health[static_cast<std::size_t>(id)] -= kDt;
        }
    }
};

void BM_PlainBulletStep(benchmark::State& state) {
    PlainBullet plain(state.range(0) != 0);
    int current = 0;
    Run(
        state,
        [&](int step) {
            // Run calls the timed part without an argument, so the step number is passed on
            // through `current`.
            current = step;
            plain.Prepare(step);
        },
        [&] { plain.Step(current); }, true);
}

}  // namespace

// Plain Bullet is registered first so that its medians are there when our layer computes
// ratio_to_plain.
BENCHMARK(BM_PlainBulletStep)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurLayerStep)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
