// The water droplets of a tooth: sucked only once the tooth is ready, each once, the tooth fixed on the
// last one, and how the droplets bob while they wait.
//
// The scene: two teeth (11 and 21), each with a water view whose droplets the test lays out, and a
// tip standing in for the suction tool's volume. One frame is one physics step.
#include "game/issues/water/Water.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "game/core/Tooth.h"
#include "game/issues/water/WaterConfig.h"
#include "game/issues/water/WaterFragment.h"

namespace {

using Kind = ToothIssueDefinition;

struct WaterLog {
    std::vector<std::string> lines;
    void OnRemoved() { lines.push_back("Water.Removed"); }
    void OnIssueFixed(Tooth* t, Kind k) {
        lines.push_back("IssueFixed " + t->gameObject().name() + " " + std::string(engine::EnumToString(k)));
    }
    void Subscribe() {
        Water::Removed.Subscribe(this, &WaterLog::OnRemoved);
        Tooth::IssueFixed.Subscribe(this, &WaterLog::OnIssueFixed);
    }
    void Unsubscribe() {
        Water::Removed.Unsubscribe(this, &WaterLog::OnRemoved);
        Tooth::IssueFixed.Unsubscribe(this, &WaterLog::OnIssueFixed);
    }
};

struct WetTooth {
    Tooth* tooth = nullptr;
    Water* water = nullptr;
    std::vector<WaterFragment*> droplets;
};

class WaterScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;
    static constexpr float kRadius = 0.05f;

    engine::Engine engine;
    engine::Platform platform;
    engine::di::Container container;
    WaterConfig config;
    WaterLog log;
    WetTooth teeth[2];
    engine::GameObject* tip = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(11);
        platform.Install(engine);
        container.Bind(config);
        log.Subscribe();
    }
    void TearDown() override {
        engine.Shutdown();
        log.Unsubscribe();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // Droplets at these local positions on both teeth (Tooth_11 at the origin, Tooth_21 at x = 10).
    void Load(const std::vector<glm::vec3>& droplets) {
        engine.RegisterScene("Water", [this, droplets](engine::Scene& s) {
            s.SetContainer(&container);
            for (int i = 0; i < 2; ++i) teeth[i] = Build(s, i == 0 ? 11 : 21, glm::vec3(10.0f * i, 0, 0), droplets);
            tip = &s.CreateObject("Tip");
            tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
            tip->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            auto& sphere = tip->AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(kRadius);
        });
        engine.LoadScene("Water", true);
    }
    WetTooth Build(engine::Scene& s, int id, glm::vec3 at, const std::vector<glm::vec3>& droplets) {
        WetTooth t;
        engine::GameObject& go = s.CreateObject("Tooth_" + std::to_string(id));
        go.transform().SetPosition(at);
        engine::GameObject& healthy = s.CreateObject("Healthy", &go.transform());
        engine::GameObject& view = s.CreateObject("SuckWater", &go.transform());
        for (std::size_t i = 0; i < droplets.size(); ++i) {
            engine::GameObject& d = s.CreateObject("Droplet_" + std::to_string(i), &view.transform());
            d.SetLayer(LayerFragment::ContactLayer());
            d.transform().SetLocalPosition(droplets[i]);
            d.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            auto& sphere = d.AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(kRadius / config.minSize);  // about the tip's size at the droplets' scale
            t.droplets.push_back(&d.AddComponent<WaterFragment>());
        }
        t.water = &view.AddComponent<Water>();
        t.tooth = &go.AddComponent<Tooth>();
        t.tooth->toothId = id;
        t.tooth->issueObjects.assign(kToothIssueKinds, nullptr);
        t.tooth->issueObjects[0] = &healthy;
        t.tooth->issueObjects[static_cast<std::size_t>(Kind::SuckWater)] = &view;
        return t;
    }
    WetTooth& Wet(int which = 0) {
        teeth[which].tooth->AddIssue(Kind::SuckWater, "");
        teeth[which].tooth->WarmUp();
        Step();
        return teeth[which];
    }
    WetTooth& Ready(int which = 0) {
        Wet(which).tooth->MarkIssueAsReadyToClean(Kind::SuckWater);
        return teeth[which];
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kStep);
    }
    void Touch(int droplet, int which = 0) {
        tip->transform().SetPosition(teeth[which].droplets[static_cast<std::size_t>(droplet)]->transform().position());
        Step(2);
        tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
        Step(2);
    }
    static std::vector<glm::vec3> Row(int n) {
        std::vector<glm::vec3> spots;
        for (int i = 0; i < n; ++i) spots.emplace_back(0.5f * static_cast<float>(i), 0.0f, 0.0f);
        return spots;
    }
};

TEST_F(WaterScene, BeforeItsToothIsReadyADropletStaysAndEachCountsOnce) {
    Load(Row(3));
    WetTooth& t = Wet();
    Touch(0);
    EXPECT_FALSE(t.droplets[0]->IsSucked());
    EXPECT_EQ(t.water->waterSucked(), 0);

    t.tooth->MarkIssueAsReadyToClean(Kind::SuckWater);
    Touch(0);
    Touch(0);
    EXPECT_TRUE(t.droplets[0]->IsSucked());
    EXPECT_EQ(t.water->waterSucked(), 1);
    // Another tooth's readiness leaves this one's droplets as they are.
    teeth[1].tooth->AddIssue(Kind::SuckWater, "");
    Touch(0, 1);
    EXPECT_EQ(teeth[1].water->waterSucked(), 0);
}

// Every droplet must be taken: with six, the sixth suck fixes the tooth, and Removed comes before.
TEST_F(WaterScene, SixDropletsFixTheToothOnTheSixthSuck) {
    Load(Row(6));
    WetTooth& t = Ready();
    for (int i = 0; i < 5; ++i) Touch(i);
    EXPECT_EQ(t.water->waterSucked(), 5);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_TRUE(t.tooth->CheckIfAffectedByIssue(Kind::SuckWater));
    Touch(5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Water.Removed", "IssueFixed Tooth_11 SuckWater"}));
}

// A sucked droplet sinks toward the gum and shrinks to nothing.
TEST_F(WaterScene, ASuckedDropletSinksAndShrinksAway) {
    Load(Row(2));
    WetTooth& t = Ready();
    Touch(0);
    const WaterFragment& d = *t.droplets[0];
    Step(120);
    EXPECT_LT(d.transform().localScale().x, 0.01f * d.startingScale().x);
    EXPECT_NEAR(d.transform().localPosition().y, -config.suckMoveAmount, 0.01f);
}

// The bobbing follows the noise at each droplet's place across the mouth: droplets at the same world X
// bob in step, the others on their own.
TEST_F(WaterScene, DropletsAtTheSameWorldXBobInStep) {
    Load({{0.0f, 0.0f, 0.0f}, {0.0f, 0.3f, 0.0f}, {1.37f, 0.0f, 0.0f}});
    WetTooth& t = Wet();
    int apart = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float a = t.droplets[0]->transform().localPosition().y;
        const float b = t.droplets[1]->transform().localPosition().y - 0.3f;
        const float c = t.droplets[2]->transform().localPosition().y;
        EXPECT_NEAR(a, b, 1e-5f) << "frame " << frame;
        apart += std::abs(a - c) > 1e-3f;
        EXPECT_GE(a, 0.0f);
        EXPECT_LE(a, config.moveAmplitude);
    }
    EXPECT_GT(apart, 60) << "a droplet elsewhere bobs on its own";
}

}  // namespace
