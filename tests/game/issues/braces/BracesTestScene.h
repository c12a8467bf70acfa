#pragma once

// Teeth with braces views (the shipped builder's), laid out by id as in a mouth seen from the front: the
// upper quadrants 1 and 2 to the viewer's left and right of the midline, the lower 4 and 3 under them,
// the upper teeth turned over. A "tip" stands in for the inserter's working volume: a kinematic trigger
// sphere on the Default layer that the test moves. One frame is one physics step.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/templates/BracesView.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/Primitives.h"
#include "game/core/TeethConfig.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"
#include "game/issues/braces/Braces.h"
#include "game/issues/braces/BracesConfig.h"

namespace braces_test {

using Kind = ToothIssueDefinition;

// The braces events as text, in the order they came: "Attached", "Neighbour 21", "IssueFixed 21".
struct BracesLog {
    std::vector<std::string> lines;
    void OnAttached() { lines.push_back("Attached"); }
    void OnNeighbour(Braces*, int id) { lines.push_back("Neighbour " + std::to_string(id)); }
    void OnIssueFixed(Tooth* t, Kind) { lines.push_back("IssueFixed " + std::to_string(t->toothId)); }
    void Subscribe() {
        Braces::Attached.Subscribe(this, &BracesLog::OnAttached);
        Braces::RegisterAsNeighbour.Subscribe(this, &BracesLog::OnNeighbour);
        Tooth::IssueFixed.Subscribe(this, &BracesLog::OnIssueFixed);
    }
    void Unsubscribe() {
        Braces::Attached.Unsubscribe(this, &BracesLog::OnAttached);
        Braces::RegisterAsNeighbour.Unsubscribe(this, &BracesLog::OnNeighbour);
        Tooth::IssueFixed.Unsubscribe(this, &BracesLog::OnIssueFixed);
    }
};

class BracesScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;
    static constexpr float kSpacing = 0.3f;

    engine::Engine engine;
    engine::Platform platform;
    engine::di::Container container;
    BracesConfig config;
    BracesLog log;
    std::map<int, Tooth*> teeth;
    engine::GameObject* tip = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(5);
        platform.Install(engine);
        container.Bind(config);
        log.Subscribe();
    }
    void TearDown() override {
        engine.Shutdown();
        log.Unsubscribe();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    static glm::vec3 PlaceOf(int id) {
        const int quadrant = id / 10, place = id % 10;
        const float side = quadrant == 1 || quadrant == 4 ? -1.0f : 1.0f;
        return {side * kSpacing * (static_cast<float>(place) - 0.5f), Tooth::IsUpperJaw(id) ? 0.5f : -0.5f, 0.0f};
    }

    // Builds a tooth for each id with its braces view; nothing is shown yet.
    void Load(const std::vector<int>& ids) {
        engine.RegisterScene("Braces", [this, ids](engine::Scene& s) {
            s.SetContainer(&container);
            ToothDesign design;
            design.mesh = engine::Primitives::Box({0.25f, 0.4f, 0.2f});
            for (int id : ids) {
                engine::GameObject& go = s.CreateObject("Tooth_" + std::to_string(id));
                go.transform().SetLocalPosition(PlaceOf(id));
                if (Tooth::IsUpperJaw(id)) go.transform().SetLocalEulerAngles({0, 0, 180});
                std::vector<engine::GameObject*> views(kToothIssueKinds, nullptr);
                views[0] = &s.CreateObject("Healthy", &go.transform());
                views[static_cast<std::size_t>(Kind::Braces)] = BuildBracesView(s, go.transform(), design);
                Tooth& tooth = go.AddComponent<Tooth>();
                tooth.toothId = id;
                tooth.issueObjects = std::move(views);
                teeth[id] = &tooth;
            }
            tip = &s.CreateObject("Tip");
            tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
            tip->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            auto& sphere = tip->AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(0.03f);
        });
        engine.LoadScene("Braces", true);
    }

    Braces& BracesOf(int id) { return *teeth.at(id)->View(Kind::Braces)->GetComponent<Braces>(); }
    // Every tooth of `ids` needs a brace, shown as it is when braces are its first issue.
    void NeedBraces(const std::vector<int>& ids) {
        for (int id : ids) teeth.at(id)->AddIssue(Kind::Braces, "");
        Step();
    }
    void Ready(const std::vector<int>& ids) {
        for (int id : ids) teeth.at(id)->MarkIssueAsReadyToClean(Kind::Braces);
    }
    // The tip goes onto the brace's ghost for a step, then away for a step.
    void Touch(int id) {
        tip->transform().SetPosition(BracesOf(id).transform().position());
        Step();
        tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kStep);
    }
};

}  // namespace braces_test
