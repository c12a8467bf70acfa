#pragma once

// Two teeth (11 and 21), each with a plaque layer whose fragments the test lays out, in a headless
// game stepped at the physics step (one fixed step per frame). A "tip" stands in for the tool's working
// volume: a kinematic trigger sphere on the Default layer that the test moves.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/TemplateLibrary.h"
#include "game/core/Tooth.h"
#include "game/issues/plaque/Decay.h"
#include "game/issues/plaque/DecayConfig.h"
#include "game/issues/plaque/DecayFragment.h"

namespace plaque_test {

using Kind = ToothIssueDefinition;

class FakeLibrary : public TemplateLibrary {
public:
    std::map<std::string, engine::MaterialPtr, std::less<>> materials;
    engine::Template FindTemplate(std::string_view) const override { return {}; }
    engine::MaterialPtr FindMaterial(std::string_view name) const override {
        auto it = materials.find(name);
        return it == materials.end() ? nullptr : it->second;
    }
};

// Where one fragment sits (in its tooth's space) and whether its layer counts it.
struct FragmentSpot {
    glm::vec3 position{0.0f};
    bool counted = true;
};

// `counted` counted fragments and `others` uncounted ones, in a row along X, `spacing` apart.
inline std::vector<FragmentSpot> Row(int counted, int others = 0, float spacing = 0.2f) {
    std::vector<FragmentSpot> spots;
    for (int i = 0; i < counted + others; ++i)
        spots.push_back({glm::vec3(spacing * static_cast<float>(i), 0.0f, 0.0f), i < counted});
    return spots;
}

// The plaque events as text, in the order they came: "Decay.Removed", "IssueFixed Tooth_11 Plaque".
struct PlaqueLog {
    std::vector<std::string> lines;
    std::vector<engine::Material*> materials;

    void OnLayerRemoved() { lines.push_back("Decay.Removed"); }
    void OnFragmentRemoved() { lines.push_back("DecayFragment.Removed"); }
    void OnIssueFixed(Tooth* t, Kind k) {
        lines.push_back("IssueFixed " + t->gameObject().name() + " " + std::string(engine::EnumToString(k)));
    }
    void OnToothFixed(Tooth* t) { lines.push_back("ToothFixed " + t->gameObject().name()); }
    void OnMaterial(engine::Material* m) { materials.push_back(m); }

    void Subscribe() {
        Decay::Removed.Subscribe(this, &PlaqueLog::OnLayerRemoved);
        DecayFragment::Removed.Subscribe(this, &PlaqueLog::OnFragmentRemoved);
        Tooth::IssueFixed.Subscribe(this, &PlaqueLog::OnIssueFixed);
        Tooth::ToothFixed.Subscribe(this, &PlaqueLog::OnToothFixed);
        Decay::PlaqueMaterialSelected.Subscribe(this, &PlaqueLog::OnMaterial);
    }
    void Unsubscribe() {
        Decay::Removed.Unsubscribe(this, &PlaqueLog::OnLayerRemoved);
        DecayFragment::Removed.Unsubscribe(this, &PlaqueLog::OnFragmentRemoved);
        Tooth::IssueFixed.Unsubscribe(this, &PlaqueLog::OnIssueFixed);
        Tooth::ToothFixed.Unsubscribe(this, &PlaqueLog::OnToothFixed);
        Decay::PlaqueMaterialSelected.Unsubscribe(this, &PlaqueLog::OnMaterial);
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

// Counts the physics steps in which the tip touches something.
class ContactCounter : public engine::Component {
public:
    int stays = 0;

protected:
    void OnTriggerStay(engine::Collider&) override { ++stays; }
};

struct ToothParts {
    Tooth* tooth = nullptr;
    Decay* layer = nullptr;
    engine::GameObject* view = nullptr;
};

class PlaqueScene : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;  // one frame is one physics step
    static constexpr float kFragmentRadius = 0.05f;

    engine::Engine engine;
    engine::Platform platform;
    engine::di::Container container;
    DecayConfig config;
    FakeLibrary library;
    PlaqueLog log;
    ToothParts teeth[2];  // Tooth_11 at the origin, Tooth_21 at x = 10
    engine::GameObject* tip = nullptr;
    ContactCounter* contacts = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(7);
        platform.Install(engine);
        config.preshateredProbabilty = 0.0f;  // no hole unless a test asks for one
        container.Bind(config);
        container.Bind<TemplateLibrary>(library);
        log.Subscribe();
    }
    void TearDown() override {
        engine.Shutdown();
        log.Unsubscribe();
        // Every layer and fragment let go of what it subscribed to.
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // Builds both teeth with the same layout, and whatever `extra` adds; the tip waits far away.
    // Nothing is shown yet.
    void Load(const std::vector<FragmentSpot>& spots, std::function<void(engine::Scene&)> extra = {}) {
        engine.RegisterScene("Plaque", [this, spots, extra](engine::Scene& s) {
            s.SetContainer(&container);
            for (int i = 0; i < 2; ++i) teeth[i] = BuildTooth(s, i == 0 ? 11 : 21, glm::vec3(10.0f * i, 0, 0), spots);
            tip = &s.CreateObject("Tip");
            tip->transform().SetPosition({0.0f, 50.0f, 0.0f});
            tip->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
            auto& sphere = tip->AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(kFragmentRadius);
            contacts = &tip->AddComponent<ContactCounter>();
            if (extra) extra(s);
        });
        engine.LoadScene("Plaque", true);
    }

    ToothParts BuildTooth(engine::Scene& s, int id, glm::vec3 at, const std::vector<FragmentSpot>& spots) {
        engine::GameObject& go = s.CreateObject("Tooth_" + std::to_string(id));
        go.transform().SetPosition(at);
        engine::GameObject& healthy = s.CreateObject("Healthy", &go.transform());
        engine::GameObject& view = s.CreateObject("Plaque", &go.transform());
        std::vector<DecayFragment*> front, all;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            engine::GameObject& f = s.CreateObject("Fragment_" + std::to_string(i), &view.transform());
            f.SetLayer(LayerFragment::ContactLayer());
            f.transform().SetLocalPosition(spots[i].position);
            f.AddComponent<engine::Rigidbody>();
            auto& sphere = f.AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            sphere.SetRadius(kFragmentRadius);
            f.AddComponent<engine::MeshRenderer>(engine::Primitives::Sphere(kFragmentRadius, 6, 4),
                                                 engine::Material::Create("authored"));
            DecayFragment& fragment = f.AddComponent<DecayFragment>();
            all.push_back(&fragment);
            if (spots[i].counted) front.push_back(&fragment);
        }
        Decay& layer = view.AddComponent<Decay>();
        layer.frontDecayFragments = front;
        layer.allDecayFragments = all;
        Tooth& tooth = go.AddComponent<Tooth>();
        tooth.toothId = id;
        tooth.issueObjects.assign(kToothIssueKinds, nullptr);
        tooth.issueObjects[0] = &healthy;
        tooth.issueObjects[1] = &view;
        return {&tooth, &layer, &view};
    }

    // Tooth_11 carries plaque: its layer shows and has its first frame (hole, count).
    ToothParts& ShowPlaque(int which = 0) {
        teeth[which].tooth->AddIssue(Kind::Plaque, "");
        Step();
        return teeth[which];
    }
    // ... and is ready to clean.
    ToothParts& Ready(int which = 0) {
        ShowPlaque(which).tooth->MarkIssueAsReadyToClean(Kind::Plaque);
        return teeth[which];
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kStep);
    }
    void MoveTip(const glm::vec3& world) { tip->transform().SetPosition(world); }

    static int Peeled(const Decay& layer) {
        int n = 0;
        for (const DecayFragment* f : layer.allDecayFragments) n += f->IsPeeledOff();
        return n;
    }
};

}  // namespace plaque_test
