// The caries hole of one tooth: nothing before its tooth is ready, the inside cleaned before any spot
// fills, when a spot reports itself full, the progress it reports, and the order of its reports.
//
// The scene: two teeth (11 and 21), each with a caries view laid out for the test: the hole's trigger
// sphere at the tooth's origin and its four spots in a row beside it, apart from the hole and from one
// another, so the test's tip touches one of them at a time. One frame is one physics step.
#include "game/issues/caries/Hole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/Tooth.h"
#include "game/economy/GoldConfig.h"
#include "game/economy/GoldController.h"
#include "game/issues/caries/HoleConfig.h"
#include "game/issues/caries/HoleFill.h"

namespace {

using Kind = ToothIssueDefinition;

// The caries reports as text, in the order they came.
struct CariesLog {
    std::vector<std::string> lines;
    std::vector<float> progress;
    int fillingUp = 0;

    void OnRemoved() { lines.push_back("Hole.Removed"); }
    void OnProgress(float p) { progress.push_back(p); }
    void OnFillingUp() { ++fillingUp; }
    void OnIssueFixed(Tooth* t, Kind k) {
        lines.push_back("IssueFixed " + t->gameObject().name() + " " + std::string(engine::EnumToString(k)));
    }
    void OnToothFixed(Tooth* t) { lines.push_back("ToothFixed " + t->gameObject().name()); }

    void Subscribe() {
        Hole::Removed.Subscribe(this, &CariesLog::OnRemoved);
        Hole::ProgressChanged.Subscribe(this, &CariesLog::OnProgress);
        Hole::FillingUp.Subscribe(this, &CariesLog::OnFillingUp);
        Tooth::IssueFixed.Subscribe(this, &CariesLog::OnIssueFixed);
        Tooth::ToothFixed.Subscribe(this, &CariesLog::OnToothFixed);
    }
    void Unsubscribe() {
        Hole::Removed.Unsubscribe(this, &CariesLog::OnRemoved);
        Hole::ProgressChanged.Unsubscribe(this, &CariesLog::OnProgress);
        Hole::FillingUp.Unsubscribe(this, &CariesLog::OnFillingUp);
        Tooth::IssueFixed.Unsubscribe(this, &CariesLog::OnIssueFixed);
        Tooth::ToothFixed.Unsubscribe(this, &CariesLog::OnToothFixed);
    }
};

struct CariesTooth {
    Tooth* tooth = nullptr;
    Hole* hole = nullptr;
    engine::GameObject* healthy = nullptr;
    engine::GameObject* broken = nullptr;
    std::vector<HoleFill*> spots;
};

class CariesScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;
    static constexpr float kRadius = 0.05f;
    static constexpr int kSpots = 4;

    engine::Engine engine;
    engine::Platform platform;
    engine::di::Container container;
    HoleConfig config;
    CariesLog log;
    CariesTooth teeth[2];  // Tooth_11 at the origin, Tooth_21 at x = 10
    engine::GameObject* tip = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(3);
        platform.Install(engine);
        config.cleanSpeed = 1.0f;  // a second of contact cleans a hole
        config.fillSpeed = 1.0f;   // and fills a spot
        config.insideBrokenColor = {0.1f, 0.0f, 0.0f, 1.0f};
        config.insideCleanedColor = {0.9f, 1.0f, 1.0f, 1.0f};
        container.Bind(config);
        log.Subscribe();
    }
    void TearDown() override {
        engine.Shutdown();
        log.Unsubscribe();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    void Load(int spots = kSpots, std::function<void(engine::Scene&)> extra = {}) {
        engine.RegisterScene("Caries", [this, spots, extra](engine::Scene& s) {
            s.SetContainer(&container);
            for (int i = 0; i < 2; ++i) teeth[i] = BuildTooth(s, i == 0 ? 11 : 21, glm::vec3(10.0f * i, 0, 0), spots);
            tip = &s.CreateObject("Tip");
            tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
            tip->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            auto& sphere = tip->AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(kRadius);
            if (extra) extra(s);
        });
        engine.LoadScene("Caries", true);
    }

    static engine::SphereCollider& Trigger(engine::GameObject& go) {
        go.SetLayer(LayerFragment::ContactLayer());
        go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(kRadius);
        return sphere;
    }

    CariesTooth BuildTooth(engine::Scene& s, int id, glm::vec3 at, int spots) {
        CariesTooth parts;
        engine::GameObject& go = s.CreateObject("Tooth_" + std::to_string(id));
        go.transform().SetPosition(at);
        parts.healthy = &s.CreateObject("Healthy", &go.transform());
        engine::GameObject& view = s.CreateObject("Caries", &go.transform());
        parts.broken = &s.CreateObject("Broken", &view.transform());
        auto& renderer = parts.broken->AddComponent<engine::MeshRenderer>(engine::Primitives::Sphere(0.1f, 6, 4));
        renderer.SetSharedMaterials({engine::Material::Create("enamel"), engine::Material::Create("inside")});
        engine::GameObject& holeObject = s.CreateObject("Hole", &view.transform());
        Trigger(holeObject);
        for (int i = 0; i < spots; ++i) {
            engine::GameObject& spot = s.CreateObject("Fill_" + std::to_string(i), &holeObject.transform());
            spot.transform().SetLocalPosition({1.0f + static_cast<float>(i), 0.0f, 0.0f});
            Trigger(spot);
            engine::GameObject& blob = s.CreateObject("Filling", &spot.transform());
            HoleFill& fill = spot.AddComponent<HoleFill>();
            fill.fillTransform = &blob.transform();
            parts.spots.push_back(&fill);
        }
        parts.hole = &holeObject.AddComponent<Hole>();
        parts.hole->brokenToothRenderer = &renderer;
        Tooth& tooth = go.AddComponent<Tooth>();
        tooth.toothId = id;
        tooth.issueObjects.assign(kToothIssueKinds, nullptr);
        tooth.issueObjects[0] = parts.healthy;
        tooth.issueObjects[static_cast<std::size_t>(Kind::Caries)] = &view;
        parts.tooth = &tooth;
        return parts;
    }

    // Tooth_11 carries caries, shown (the broken tooth in place of the healthy one).
    CariesTooth& Show(int which = 0) {
        teeth[which].tooth->AddIssue(Kind::Caries, "");
        teeth[which].tooth->WarmUp();
        Step();
        return teeth[which];
    }
    CariesTooth& Ready(int which = 0) {
        Show(which).tooth->MarkIssueAsReadyToClean(Kind::Caries);
        return teeth[which];
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kStep);
    }
    void TouchHole(int frames, int which = 0) {
        tip->transform().SetPosition(teeth[which].hole->transform().position());
        Step(frames);
    }
    void TouchSpot(int spot, int frames, int which = 0) {
        tip->transform().SetPosition(teeth[which].spots[static_cast<std::size_t>(spot)]->transform().position());
        Step(frames);
    }
    // Enough contact to clean the inside, with a step to spare.
    void Clean(int which = 0) { TouchHole(static_cast<int>(1.0 / kStep) + 2, which); }
    engine::Color Inside(int which = 0) const {
        return teeth[which].hole->brokenToothRenderer->sharedMaterials()[1]->color();
    }
};

TEST_F(CariesScene, BeforeItsToothIsReadyTheHoleIgnoresTheTool) {
    Load();
    Show();
    TouchHole(20);
    EXPECT_EQ(log.fillingUp, 0) << "not even the filling sound";
    EXPECT_TRUE(log.progress.empty());
    EXPECT_EQ(teeth[0].hole->cleanAmount(), 0.0f);
    EXPECT_EQ(Inside(), config.insideBrokenColor) << "painted broken on its first frame";
    TouchSpot(0, 20);
    EXPECT_EQ(teeth[0].spots[0]->currentFillAmount(), 0.0f);
}

// Ready for another tooth, for another issue, or for a tooth whose caries is already gone: nothing.
TEST_F(CariesScene, AReadyToCleanThatIsNotItsOwnChangesNothing) {
    Load();
    Show();
    teeth[1].tooth->AddIssue(Kind::Caries, "");
    teeth[1].tooth->MarkIssueAsReadyToClean(Kind::Caries);
    Tooth::ReadyToClean.Raise(teeth[0].tooth, Kind::Plaque);
    TouchHole(10);
    EXPECT_EQ(log.fillingUp, 0);

    teeth[0].tooth->MarkIssueAsFixed(Kind::Caries);
    Tooth::ReadyToClean.Raise(teeth[0].tooth, Kind::Caries);
    TouchHole(10);
    EXPECT_EQ(log.fillingUp, 0);
}

TEST_F(CariesScene, TheInsideIsCleanedBeforeAnySpotFills) {
    Load();
    CariesTooth& t = Ready();
    TouchSpot(0, 30);
    EXPECT_EQ(t.spots[0]->currentFillAmount(), 0.0f) << "the inside is not clean yet";

    TouchHole(25);  // half clean
    EXPECT_NEAR(t.hole->cleanAmount(), 0.5f, 0.03f);
    EXPECT_FALSE(t.hole->isCleaned());
    EXPECT_GT(Inside().r, config.insideBrokenColor.r);
    EXPECT_LT(Inside().r, config.insideCleanedColor.r);
    TouchSpot(0, 30);
    EXPECT_EQ(t.spots[0]->currentFillAmount(), 0.0f) << "half clean is not clean";

    TouchHole(30);
    EXPECT_TRUE(t.hole->isCleaned());
    EXPECT_EQ(t.hole->cleanAmount(), 1.0f);
    EXPECT_EQ(Inside(), config.insideCleanedColor);
    for (HoleFill* spot : t.spots) EXPECT_TRUE(spot->readyToFill());
    TouchSpot(0, 10);
    EXPECT_GT(t.spots[0]->currentFillAmount(), 0.0f);
}

// Once clean, the hole stops counting cleaning but goes on sounding while the tool is in it.
TEST_F(CariesScene, FillingUpGoesOnInTheFillingPhase) {
    Load();
    Ready();
    Clean();
    const int sounds = log.fillingUp;
    const std::size_t reports = log.progress.size();
    TouchHole(10);
    EXPECT_EQ(log.fillingUp, sounds + 10);
    EXPECT_EQ(log.progress.size(), reports) << "no cleaning progress once clean";
}

TEST_F(CariesScene, ASpotReportsFullAt90PercentOnceAndKeepsGrowing) {
    Load();
    CariesTooth& t = Ready();
    Clean();
    HoleFill& spot = *t.spots[0];
    TouchSpot(0, 44);  // 0.88
    EXPECT_FALSE(spot.removed());
    EXPECT_EQ(t.hole->holesFilledAmount(), 0);
    // The step that reaches 0.9 (give or take the last place of the sum) reports.
    for (int i = 0; i < 3 && !spot.removed(); ++i) TouchSpot(0, 1);
    EXPECT_TRUE(spot.removed());
    EXPECT_EQ(t.hole->holesFilledAmount(), 1);
    EXPECT_GE(spot.currentFillAmount(), HoleFill::kReportAt);
    EXPECT_LT(spot.currentFillAmount(), HoleFill::kReportAt + 0.02f);
    EXPECT_NEAR(spot.fillTransform->localScale().x, 0.18f, 0.0041f);
    TouchSpot(0, 20);
    EXPECT_EQ(spot.currentFillAmount(), 1.0f);
    EXPECT_NEAR(spot.fillTransform->localScale().x, HoleFill::_targetScale, 1e-6f);
    EXPECT_EQ(t.hole->holesFilledAmount(), 1) << "a spot reports once";
}

// With four spots the filling half of the progress comes in four equal steps, after the cleaning's
// smooth half; then the hole completes once, before its tooth is fixed, and the healthy tooth returns.
TEST_F(CariesScene, FourSpotsStepTheProgressAndTheHoleCompletesOnce) {
    Load();
    CariesTooth& t = Ready();
    Clean();
    ASSERT_FALSE(log.progress.empty());
    for (std::size_t i = 1; i < log.progress.size(); ++i) EXPECT_GT(log.progress[i], log.progress[i - 1]);
    EXPECT_EQ(log.progress.back(), 0.5f);
    log.progress.clear();
    for (int i = 0; i < kSpots; ++i) TouchSpot(i, 50);
    EXPECT_EQ(log.progress, (std::vector<float>{0.625f, 0.75f, 0.875f, 1.0f}));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Hole.Removed", "IssueFixed Tooth_11 Caries", "ToothFixed Tooth_11"}));
    EXPECT_TRUE(t.hole->removed());
    EXPECT_FALSE(t.broken->activeSelf());
    EXPECT_TRUE(t.healthy->activeSelf());
    for (HoleFill* spot : t.spots) {
        EXPECT_EQ(spot->fillTransform->localScale(), glm::vec3(0.0f));
        EXPECT_FALSE(spot->readyToFill());
    }
    const int sounds = log.fillingUp;
    TouchHole(5);
    EXPECT_EQ(log.fillingUp, sounds) << "a completed hole is out of the tool's reach";
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(CariesScene, EveryFilledHolePaysTheCariesIncome) {
    GoldConfig gold;
    gold.cariesRemovedIncome = 3;
    container.Bind(gold);
    engine::MemoryPrefs prefs;
    engine.SetService<engine::PrefsStore>(&prefs);
    GoldController* controller = nullptr;
    Load(kSpots, [&](engine::Scene& s) { controller = &s.CreateObject("Gold").AddComponent<GoldController>(); });
    Ready();
    Clean();
    for (int i = 0; i < kSpots; ++i) TouchSpot(i, 50);
    EXPECT_EQ(GoldController::GetCurrentGoldAmount(), 3);
    ASSERT_NE(controller, nullptr);
}

// A hole authored without spots would never complete: it is done once its inside is clean.
TEST_F(CariesScene, AHoleWithoutSpotsCompletesWhenClean) {
    Load(0);
    Ready();
    Clean();
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Hole.Removed", "IssueFixed Tooth_11 Caries", "ToothFixed Tooth_11"}));
}

}  // namespace
