/*
 * Checks when and in which order the engine calls the hooks of components. A recording component
 * appends a line to one shared log for each hook it receives, and the tests act on objects, run
 * frames and compare what the log gained since it was last taken. They cover activation, fixed
 * steps, deferred destruction, batched building and scene changes. A last group counts updates
 * directly, to show that a hook is found whatever access its override has.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Shared by all recorders, so the order of its entries is the order of the calls across different
// objects. Entries left behind by one test must be dropped before the next, which SetUp does.
std::vector<std::string> gLog;

// Logs every hook it receives as "<id>.<Hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string id) : id(std::move(id)) {}
    std::string id;
    // Optional work to do in the middle of a frame. It runs after the Update entry is logged, so
    // whatever it triggers appears behind that entry.
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { gLog.push_back(id + ".Awake"); }
    void OnEnable() override { gLog.push_back(id + ".OnEnable"); }
    void Start() override { gLog.push_back(id + ".Start"); }
    void FixedUpdate() override { gLog.push_back(id + ".FixedUpdate"); }
    void Update() override {
        gLog.push_back(id + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { gLog.push_back(id + ".LateUpdate"); }
    void OnDisable() override { gLog.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.persistentScene();
    void SetUp() override { gLog.clear(); }
    // Hands over the log and leaves it empty, so each comparison covers only what happened since
    // the previous call. Tests also call it without using the result, to drop entries from their
    // setup.
    std::vector<std::string> Take() { return std::exchange(gLog, {}); }
};

TEST_F(LifecycleTest, FirstFrameRunsHooksInFrameOrderAndCreationOrder) {
    scene.CreateObject("a").AddComponent<Recorder>("a");
    scene.CreateObject("b").AddComponent<Recorder>("b");
    // Outside a batch both hooks run inside AddComponent, so a is fully enabled before b even
    // exists.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    engine.Frame(0.02);  // exactly one fixed step
    // Each phase runs over all components before the next phase begins. Start comes ahead of the
    // first fixed step, so no component is updated before it has started.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                                "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    scene.CreateObject("a").AddComponent<Recorder>("a");
    int fixed = 0;
    for (int i = 0; i < 60; ++i) {
        // A frame of 1/60 s is shorter than a step of 0.02 s, so some frames run no fixed step.
        // The remainder has to carry over for the count to reach 1 / 0.02 = 50.
        engine.Frame(kFrame);
        for (auto& e : Take()) fixed += e == "a.FixedUpdate";
    }
    EXPECT_EQ(fixed, 50);  // one second at 0.02 s a step
    // With game time stopped no fixed step becomes due, yet Update and LateUpdate still run once
    // per frame.
    engine.time().SetTimeScale(0.0f);
    engine.Frame(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForItsFirstActivationToAwake) {
    GameObject& go = scene.CreateObject("a");
    go.SetActive(false);
    // Added to an inactive object, the component gets no hook at all, not even Awake, and running
    // a frame does not change that.
    go.AddComponent<Recorder>("a");
    engine.Frame(kFrame);
    EXPECT_TRUE(Take().empty());
    go.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    go.SetActive(false);
    go.SetActive(true);
    // Awake belongs to the first activation only. Later switches give just the disable and enable
    // pair.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
    engine.time().SetFixedDeltaTime(10.0f);  // no fixed step in these frames
    GameObject& go = scene.CreateObject("a");
    // The batch holds back Awake and OnEnable until EndBatch, which leaves time to disable the
    // component first. Without it AddComponent would log OnEnable before SetEnabled is reached.
    scene.BeginBatch();
    auto& r = go.AddComponent<Recorder>("a");
    r.SetEnabled(false);
    scene.EndBatch();
    engine.Frame(kFrame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake"}));
    r.SetEnabled(true);
    engine.Frame(kFrame);
    // Start was held back too, and runs in the first frame after the component is enabled, ahead
    // of its Update.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndKeepsTheirOwnFlag) {
    GameObject& parent = scene.CreateObject("p");
    GameObject& child = scene.CreateObject("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    Take();
    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
    // Switching off the child while its parent is off logs nothing, as it was already inactive in
    // the hierarchy. Its own flag then keeps it off when the parent returns.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& a = scene.CreateObject("a").AddComponent<Recorder>("a");
    scene.CreateObject("b").AddComponent<Recorder>("b");
    // Gets Start out of the way, so the next frame shows only the hooks that repeat.
    engine.Frame(0.02);
    Take();
    // Asks for destruction from inside the object's own Update. The component still gets its
    // LateUpdate in that frame, and OnDisable and OnDestroy follow once every other hook has run.
    a.onUpdate = [this](Recorder& self) { scene.Destroy(self.gameObject()); };
    engine.Frame(0.02);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                                "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    engine.Frame(0.02);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b.FixedUpdate", "b.Update", "b.LateUpdate"}));
    EXPECT_EQ(scene.Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsSubtree) {
    GameObject& p = scene.CreateObject("p");
    p.AddComponent<Recorder>("p");
    scene.CreateObject("c", &p.transform()).AddComponent<Recorder>("c");
    Take();
    scene.Destroy(p);
    engine.Frame(kFrame);
    auto log = Take();
    // Only the last four entries matter here, as the hooks of the frame itself come before them.
    // The whole subtree is disabled, parent first, before any part of it gets OnDestroy.
    EXPECT_EQ(std::vector<std::string>(log.end() - 4, log.end()),
              (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(scene.objectCount(), 0u);
}

// A component that asks to go and whose object is asked to go in the same frame (a duplicate that
// removes itself while the scene it came with is torn down) is destroyed once, with its object.
TEST_F(LifecycleTest, AComponentAndItsObjectDestroyedInOneFrameGoOnce) {
    // Both orders of the two requests are tried, since either one may find the other already
    // pending.
    for (bool componentFirst : {true, false}) {
        GameObject& go = scene.CreateObject("a");
        auto& a = go.AddComponent<Recorder>("a");
        // A second component that is never destroyed by itself, to show that the object's removal
        // still reaches it exactly once.
        go.AddComponent<Recorder>("b");
        engine.Frame(kFrame);
        Take();
        if (componentFirst) scene.Destroy(a);
        scene.Destroy(go);
        if (!componentFirst) scene.Destroy(a);
        engine.Frame(kFrame);
        const auto log = Take();
        EXPECT_EQ(std::count(log.begin(), log.end(), "a.OnDestroy"), 1) << componentFirst;
        EXPECT_EQ(std::count(log.begin(), log.end(), "b.OnDestroy"), 1) << componentFirst;
        EXPECT_EQ(scene.Find("a"), nullptr);
        // One more frame must log nothing, which shows that no request was left over to be handled
        // again.
        engine.Frame(kFrame);
        EXPECT_TRUE(Take().empty());
    }
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    engine.time().SetFixedDeltaTime(10.0f);
    auto& a = scene.CreateObject("a").AddComponent<Recorder>("a");
    engine.Frame(kFrame);
    Take();
    // The callback clears itself so that only one component is added, however many frames follow.
    a.onUpdate = [](Recorder& self) {
        self.onUpdate = nullptr;
        self.gameObject().AddComponent<Recorder>("late");
    };
    engine.Frame(kFrame);
    // The new component is awake and enabled at once, but it gets neither Update nor LateUpdate in
    // the frame that added it.
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "late.Awake", "late.OnEnable", "a.LateUpdate"}));
    engine.Frame(kFrame);
    // Start runs ahead of every Update of the next frame, so late.Start comes even before
    // a.Update.
    EXPECT_EQ(Take(), (std::vector<std::string>{"late.Start", "a.Update", "late.Update", "a.LateUpdate",
                                                "late.LateUpdate"}));
}

// Awake sees the whole template: a parent can find a child added after it by the builder.
struct FindsChild : Component {
    bool sawChild = false;
    void Awake() override { sawChild = gameObject().GetComponentInChildren<Recorder>() != nullptr; }
};

TEST_F(LifecycleTest, TemplateIsAwokenAfterItsWholeHierarchyExists) {
    Template tmpl = [](Scene& s, Transform* parent) {
        GameObject& root = s.CreateObject("root", parent);
        // The component is added before the child exists. If Awake ran here, as it does for a
        // plain AddComponent, sawChild would stay false.
        root.AddComponent<FindsChild>();
        s.CreateObject("child", &root.transform()).AddComponent<Recorder>("child");
        return &root;
    };
    GameObject* root = scene.Instantiate(tmpl);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GetComponent<FindsChild>()->sawChild);
    // FindsChild writes no log entries, so only the child's hooks show up, once each.
    EXPECT_EQ(Take(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, LoadingASceneReplacesTheOldOneAndKeepsPersistentObjects) {
    engine.RegisterScene("first", [](Scene& s) {
        s.CreateObject("stays").AddComponent<Recorder>("stays");
        s.CreateObject("goes").AddComponent<Recorder>("goes");
    });
    engine.RegisterScene("second", [](Scene& s) { s.CreateObject("new").AddComponent<Recorder>("new"); });
    ASSERT_TRUE(engine.LoadScene("first", true));
    // Takes the object out of the scene that is about to be replaced. Its sibling is left there
    // and goes with the scene.
    engine.DontDestroyOnLoad(*engine.activeScene()->Find("stays"));
    // An unregistered name is refused by the return value, and the refusal must not stand in the
    // way of the next load.
    EXPECT_FALSE(engine.LoadScene("missing"));
    // Without the second argument the change waits for the end of the next frame, which is why
    // nothing is compared before Frame has run.
    ASSERT_TRUE(engine.LoadScene("second"));
    Take();
    engine.Frame(kFrame);
    auto log = Take();
    const std::vector<std::string> tail(log.end() - 4, log.end());
    // The old scene is torn down completely before the first object of the new one wakes up.
    EXPECT_EQ(tail, (std::vector<std::string>{"goes.OnDisable", "goes.OnDestroy", "new.Awake", "new.OnEnable"}));
    EXPECT_NE(engine.Find("stays"), nullptr);
    EXPECT_EQ(engine.Find("goes"), nullptr);
    EXPECT_EQ(engine.activeScene()->name(), "second");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The scene calls a per-frame hook only on classes that override it, in whatever section they do.
struct PublicUpdate : Component {
    int updates = 0;
    void Update() override { ++updates; }
};
// The override is protected, so a check that can only see public members would miss it and the
// count would stay 0.
struct ProtectedUpdate : Component {
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
// Declares nothing itself: the hook has to be found through the base class.
struct InheritsProtectedUpdate : ProtectedUpdate {};
// Overrides no hook, so a frame also has to cope with a component that has nothing to call.
struct NoHooks : Component {};

TEST(LifecycleHooks, OverridesAreFoundWhateverTheirAccess) {
    Engine engine;
    Scene& scene = engine.persistentScene();
    auto& a = scene.CreateObject("a").AddComponent<PublicUpdate>();
    auto& b = scene.CreateObject("b").AddComponent<ProtectedUpdate>();
    auto& c = scene.CreateObject("c").AddComponent<InheritsProtectedUpdate>();
    scene.CreateObject("d").AddComponent<NoHooks>();
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    // Two frames must give exactly two calls each, so a hook that is missed or called twice shows
    // up in the count.
    EXPECT_EQ(a.updates, 2);
    EXPECT_EQ(b.updates, 2);
    EXPECT_EQ(c.updates, 2);
}

}  // namespace
}  // namespace engine
