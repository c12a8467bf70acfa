// A dead tooth: gripped by the tool only in its own cleaning stage, pulled out by the finger's travel
// (in any direction, as a share of the screen width, at the configured rate), swapped for the healthy
// tooth at the far point of its swing, pushed back in, and only then fixed; after a skip or at the
// stress limit a gripped tooth finishes by itself.
//
// The scene: one tooth (11) with its dead-tooth view laid out as the shipped one (the DeadTooth with its
// trigger box, the model, the extractor), a tool tip (a trigger sphere) that the test puts on the tooth
// or takes away, and a tool mover whose tip hides while the tooth is gripped. The screen is the headless
// 720 x 1280 one; the finger is the test's. One frame is one physics step.
#include "game/issues/dead_tooth/DeadTooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/Tooth.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/economy/SkipLevelButton.h"
#include "game/issues/dead_tooth/DeadToothConfig.h"
#include "game/issues/plaque/LayerFragment.h"
#include "game/stress/StressController.h"
#include "game/tools/ToolMover.h"

namespace {

using Kind = ToothIssueDefinition;

struct Finger : engine::InputBackend {
    bool held = false;
    glm::vec2 position{360.0f, 640.0f};
    void Poll(std::int64_t, engine::InputSnapshot& s) override {
        s.pointerHeld = held;
        s.pointerPosition = position;
    }
};

// What the dead tooth and its tooth report, in order.
struct DeadToothLog {
    std::vector<std::string> lines;
    std::vector<float> progress;
    void OnRemovingStarted() { lines.push_back("RemovingStarted"); }
    void OnPulled() { lines.push_back("Pulled"); }
    void OnRemoved() { lines.push_back("Removed"); }
    void OnProgress(float p) { progress.push_back(p); }
    void OnIssueFixed(Tooth*, Kind k) { lines.push_back("IssueFixed " + std::string(engine::EnumToString(k))); }
    void OnToothFixed(Tooth*) { lines.push_back("ToothFixed"); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

    void Subscribe() {
        DeadTooth::RemovingStarted.Subscribe(this, &DeadToothLog::OnRemovingStarted);
        DeadTooth::Pulled.Subscribe(this, &DeadToothLog::OnPulled);
        DeadTooth::Removed.Subscribe(this, &DeadToothLog::OnRemoved);
        DeadTooth::ProgressChanged.Subscribe(this, &DeadToothLog::OnProgress);
        Tooth::IssueFixed.Subscribe(this, &DeadToothLog::OnIssueFixed);
        Tooth::ToothFixed.Subscribe(this, &DeadToothLog::OnToothFixed);
    }
    void Unsubscribe() {
        DeadTooth::RemovingStarted.Unsubscribe(this, &DeadToothLog::OnRemovingStarted);
        DeadTooth::Pulled.Unsubscribe(this, &DeadToothLog::OnPulled);
        DeadTooth::Removed.Unsubscribe(this, &DeadToothLog::OnRemoved);
        DeadTooth::ProgressChanged.Unsubscribe(this, &DeadToothLog::OnProgress);
        Tooth::IssueFixed.Unsubscribe(this, &DeadToothLog::OnIssueFixed);
        Tooth::ToothFixed.Unsubscribe(this, &DeadToothLog::OnToothFixed);
    }
};

class DeadToothScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;
    static constexpr float kWidth = 720.0f;  // the headless screen's

    engine::Engine engine;
    engine::Platform platform;
    engine::di::Container container;
    DeadToothConfig config;
    DeadToothLog log;
    Finger finger;
    Tooth* tooth = nullptr;
    DeadTooth* dead = nullptr;
    engine::GameObject* extractor = nullptr;
    engine::GameObject* healthy = nullptr;
    engine::MaterialPtr deadLook = engine::Material::Create("dead");
    engine::MaterialPtr healthyLook = engine::Material::Create("healthy");
    engine::GameObject* tip = nullptr;
    ToolMover* mover = nullptr;
    engine::GameObject* moverTip = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(5);
        platform.Install(engine);
        engine.input().SetBackend(&finger);
        container.Bind(config);
        log.Subscribe();
        engine.RegisterScene("DeadTooth", [this](engine::Scene& s) { Build(s); });
        engine.LoadScene("DeadTooth", true);
    }
    void TearDown() override {
        engine.Shutdown();
        log.Unsubscribe();
        // A destroyed dead tooth let go of all it listened to.
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    void Build(engine::Scene& s) {
        s.SetContainer(&container);
        engine::GameObject& go = s.CreateObject("Tooth_11");
        healthy = &s.CreateObject("Healthy", &go.transform());
        healthy->AddComponent<engine::MeshRenderer>(engine::Primitives::Box(), healthyLook);
        engine::GameObject& view = s.CreateObject("Decay", &go.transform());
        engine::GameObject& moving = s.CreateObject("DeadTooth", &view.transform());
        moving.SetLayer(LayerFragment::ContactLayer());
        moving.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& box = moving.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(glm::vec3(0.3f));
        engine::GameObject& model = s.CreateObject("Model", &moving.transform());
        model.AddComponent<engine::MeshRenderer>(engine::Primitives::Box(), deadLook);
        extractor = &s.CreateObject("Extractor", &model.transform());
        extractor->AddComponent<engine::MeshRenderer>(engine::Primitives::Box());
        dead = &moving.AddComponent<DeadTooth>();
        dead->extractorView = extractor;
        dead->SetAnimationAmount(2.0f);
        tooth = &go.AddComponent<Tooth>();
        tooth->toothId = 11;
        tooth->issueObjects.assign(kToothIssueKinds, nullptr);
        tooth->issueObjects[0] = healthy;
        tooth->issueObjects[static_cast<std::size_t>(Kind::Decay)] = &view;

        tip = &s.CreateObject("Tip");
        tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
        tip->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& sphere = tip->AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(0.05f);

        engine::GameObject& moverObject = s.CreateObject("Tool");
        moverTip = &s.CreateObject("MoverTip", &moverObject.transform());
        mover = &moverObject.AddComponent<ToolMover>();
        mover->toolTeethPivot = &moverTip->transform();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kStep);
    }
    void Show() {
        tooth->AddIssue(Kind::Decay, "");
        tooth->WarmUp();
        Step();
    }
    void Ready() {
        Show();
        tooth->MarkIssueAsReadyToClean(Kind::Decay);
    }
    // The tool touches the tooth for a step and leaves again; the finger is down where it was.
    void Grip() {
        finger.held = true;
        tip->transform().SetPosition(dead->transform().position());
        Step();
        tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
        Step();
    }
    // Moves the finger by `share` of the screen width per frame along `direction`, for `frames` frames.
    void Drag(int frames, float share, glm::vec2 direction = {1.0f, 0.0f}) {
        finger.held = true;
        for (int i = 0; i < frames; ++i) {
            finger.position += glm::normalize(direction) * share * kWidth;
            Step();
        }
    }
    // Drags until the tooth is out (or `limit` frames), returns the frames it took.
    int PullOut(float share, glm::vec2 direction = {1.0f, 0.0f}, int limit = 1000) {
        int frames = 0;
        while (!dead->isPulled() && frames < limit) {
            Drag(1, share, direction);
            ++frames;
        }
        return frames;
    }
    void WaitForSwap() {
        finger.held = false;
        for (int i = 0; i < 1000 && !dead->isReplaced(); ++i) Step();
    }
};

TEST_F(DeadToothScene, BeforeItsCleaningStageATouchDoesNothing) {
    Show();
    EXPECT_FALSE(extractor->activeSelf()) << "hidden when the tooth is created";
    Grip();
    Drag(30, 0.1f);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(log.progress.empty());
    EXPECT_FALSE(extractor->activeSelf());
    EXPECT_TRUE(mover->canMove());
    EXPECT_EQ(dead->pullingProgress(), 0.0f);
    EXPECT_EQ(dead->transform().localPosition(), glm::vec3(0.0f));
}

TEST_F(DeadToothScene, ReadyItWobblesAndTheToolsTouchGripsIt) {
    Ready();
    Step(10);
    EXPECT_NE(dead->transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "it rocks while it waits";
    EXPECT_EQ(dead->transform().localPosition(), glm::vec3(0.0f));
    Grip();
    EXPECT_EQ(log.lines, std::vector<std::string>{"RemovingStarted"});
    EXPECT_TRUE(extractor->activeSelf());
    // The tool stops following the finger and its tip gives way to the extractor.
    EXPECT_FALSE(mover->canMove());
    EXPECT_FALSE(moverTip->activeSelf());
}

TEST_F(DeadToothScene, HoldingStillAddsNothingButProgressIsReportedEveryFrame) {
    Ready();
    Grip();
    Drag(5, 0.1f);
    const float reached = dead->pullingProgress();
    EXPECT_GT(reached, 0.0f);
    log.progress.clear();
    finger.held = true;
    Step(10);
    EXPECT_EQ(dead->pullingProgress(), reached);
    EXPECT_EQ(log.progress, std::vector<float>(10, reached * 0.5f));
    // Lifted, the finger is forgotten: putting it down elsewhere is no travel.
    finger.held = false;
    Step();
    finger.position = {50.0f, 50.0f};
    finger.held = true;
    Step(2);
    EXPECT_EQ(dead->pullingProgress(), reached);
}

// Each frame adds the frame's travel (a share of the screen width) times the pulling speed, whichever
// way the finger goes.
struct PullCase {
    const char* name;
    float pullingSpeed;
    float sharePerFrame;
    glm::vec2 direction;
};

class DeadToothPull : public DeadToothScene, public ::testing::WithParamInterface<PullCase> {};

TEST_P(DeadToothPull, TheToothComesOutAfterTheTravelThatTheRateAsks) {
    const PullCase c = GetParam();
    config.pullingSpeed = c.pullingSpeed;
    Ready();
    Grip();
    const int frames = PullOut(c.sharePerFrame, c.direction);
    const int expected = static_cast<int>(std::ceil(1.0f / (c.sharePerFrame * c.pullingSpeed) - 1e-4f));
    EXPECT_NEAR(frames, expected, 1);
    EXPECT_EQ(log.Count("Pulled"), 1);
    EXPECT_FLOAT_EQ(log.progress.back(), 0.5f);
    // Fully out it stands pullingHeight out along its -Y, straight.
    Step();
    EXPECT_NEAR(dead->transform().localPosition().y, -config.pullingHeight, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Rates, DeadToothPull,
                         ::testing::Values(PullCase{"ThreeWidthsAtTheDefaultRate", 0.33f, 0.1f, {1.0f, 0.0f}},
                                           PullCase{"OneWidthAtRateOne", 1.0f, 0.05f, {-1.0f, 0.0f}},
                                           PullCase{"UpAndDownCountsToo", 0.33f, 0.1f, {0.0f, 1.0f}},
                                           PullCase{"Diagonally", 0.5f, 0.04f, {1.0f, -1.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeadToothScene, TheHealthySkinComesInAtTheFarPointOfTheSwing) {
    config.replaceAnimationSpeed = 1.0f;
    Ready();
    Grip();
    PullOut(0.1f);
    finger.held = false;
    float farthest = 0.0f;
    bool switchedBeforeHalf = false;
    while (!dead->isReplaced()) {
        Step();
        const float swing = -dead->transform().localPosition().z;
        farthest = std::max(farthest, swing);
        if (dead->animationProgress() < 0.5f && dead->toothRenderer()->sharedMaterial() != deadLook)
            switchedBeforeHalf = true;
        if (dead->animationProgress() >= 0.5f) {
            EXPECT_EQ(dead->toothRenderer()->sharedMaterial(), healthyLook);
        }
    }
    EXPECT_FALSE(switchedBeforeHalf);
    EXPECT_NEAR(farthest, dead->animationAmount(), 0.01f) << "swung out by the authored amount";
    EXPECT_EQ(log.Count("Pulled"), 1);
    EXPECT_EQ(log.Count("Removed"), 0) << "not fixed before it is pushed in";
}

TEST_F(DeadToothScene, PulledOnceAndRemovedOnceBothBeforeTheIssueIsFixed) {
    Ready();
    Grip();
    PullOut(0.1f);
    WaitForSwap();
    const std::size_t before = log.progress.size();
    Drag(40, 0.1f, {0.0f, -1.0f});
    ASSERT_TRUE(dead->isFixed());
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"RemovingStarted", "Pulled", "Removed", "IssueFixed Decay", "ToothFixed"}));
    // Pushing reports from one half up to the whole.
    ASSERT_GT(log.progress.size(), before);
    EXPECT_FLOAT_EQ(log.progress[before], 0.5f) << "the finger just put down has not moved yet";
    EXPECT_GT(log.progress[before + 1], 0.5f);
    EXPECT_FLOAT_EQ(log.progress.back(), 1.0f);
    EXPECT_FALSE(extractor->activeSelf());
    EXPECT_TRUE(mover->canMove()) << "the tool follows the finger again";
    EXPECT_TRUE(moverTip->activeSelf());
    // Fixed, it neither moves nor reports any more, and a touch grips nothing.
    const glm::vec3 at = dead->transform().localPosition();
    Grip();
    Drag(20, 0.1f);
    EXPECT_EQ(dead->transform().localPosition(), at);
    EXPECT_EQ(log.Count("RemovingStarted"), 1);
    EXPECT_EQ(log.progress.back(), 1.0f);
}

// A skip (a video's or the debug one) or the stress limit: a gripped tooth goes on by itself, as if the
// finger travelled a tenth of the screen width every frame, and swaps twice as fast.
struct SkipCase {
    const char* name;
    void (*raise)();
};

class DeadToothSkip : public DeadToothScene, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(DeadToothSkip, AGrippedToothFinishesByItself) {
    config.replaceAnimationSpeed = 1.0f;
    Ready();
    Grip();
    finger.held = false;
    GetParam().raise();
    int pulling = 0, swapping = 0, pushing = 0;
    while (!dead->isPulled() && pulling < 100) Step(), ++pulling;
    while (!dead->isReplaced() && swapping < 100) Step(), ++swapping;
    while (!dead->isFixed() && pushing < 100) Step(), ++pushing;
    const int frames = static_cast<int>(std::ceil(1.0f / (DeadTooth::kSkippedDragDelta * config.pullingSpeed)));
    EXPECT_EQ(pulling, frames);
    EXPECT_NEAR(swapping, 0.5 / kStep, 1) << "half the normal time";
    EXPECT_NEAR(pushing, frames, 1);
    EXPECT_EQ(log.Count("Removed"), 1);
    EXPECT_EQ(log.Count("IssueFixed Decay"), 1);
}

TEST_P(DeadToothSkip, AToothNeverGrippedIsLeftAsItIs) {
    Ready();
    GetParam().raise();
    Step(200);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(dead->pullingProgress(), 0.0f);
    EXPECT_TRUE(tooth->CheckIfAffectedByIssue(Kind::Decay));
}

INSTANTIATE_TEST_SUITE_P(Ends, DeadToothSkip,
                         ::testing::Values(SkipCase{"Skipped", [] { SkipLevelButton::SkipLevelRequested.Raise(); }},
                                           SkipCase{"DebugSkipped",
                                                    [] { SkipLevelButtonDebug::SkipLevelRequested.Raise(); }},
                                           SkipCase{"StressLimit", [] { StressController::LimitReached.Raise(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
