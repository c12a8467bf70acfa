#pragma once

// Teeth with the shipped engraving view, laid out by id as in a mouth seen from the front (the upper
// teeth turned over), an engraver (a raycaster the test moves, aiming into the mouth along +Z) and the
// scene's engraving controller. One frame is 1/60 s.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/templates/EngravingTemplates.h"
#include "content/templates/TemplateRegistry.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/render/Primitives.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"
#include "game/issues/engraving/EngraveController.h"
#include "game/issues/engraving/Engraving.h"
#include "game/issues/engraving/EngravingConfig.h"
#include "game/issues/engraving/EngravingToolRaycaster.h"
#include "game/issues/engraving/EngravingView.h"
#include "game/issues/engraving/GemSpot.h"

namespace engraving_test {

using Kind = ToothIssueDefinition;

// The engraving's events as text, in the order they came: "Fixed 0.50", "IssueFixed 21", "Total 0.75".
struct EngravingLog {
    std::vector<std::string> lines;
    std::vector<float> totals;
    int gems = 0;
    static std::string Number(float v) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
        return text;
    }
    void OnFixed(float a) { lines.push_back("Fixed " + Number(a)); }
    void OnIssueFixed(Tooth* t, Kind) { lines.push_back("IssueFixed " + std::to_string(t->toothId)); }
    void OnTotal(float a) { totals.push_back(a); }
    void OnGem(engine::Transform*) { ++gems; }
    void Subscribe() {
        Engraving::Fixed.Subscribe(this, &EngravingLog::OnFixed);
        Tooth::IssueFixed.Subscribe(this, &EngravingLog::OnIssueFixed);
        EngraveController::TotalAccuracyChanged.Subscribe(this, &EngravingLog::OnTotal);
        EngravingToolRaycaster::GemPlaced.Subscribe(this, &EngravingLog::OnGem);
    }
    void Unsubscribe() {
        Engraving::Fixed.Unsubscribe(this, &EngravingLog::OnFixed);
        Tooth::IssueFixed.Unsubscribe(this, &EngravingLog::OnIssueFixed);
        EngraveController::TotalAccuracyChanged.Unsubscribe(this, &EngravingLog::OnTotal);
        EngravingToolRaycaster::GemPlaced.Unsubscribe(this, &EngravingLog::OnGem);
    }
};

class EngravingScene : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kSpacing = 0.5f;

    engine::Engine engine;
    engine::Platform platform;
    engine::di::Container container;
    TemplateRegistry registry{{}};
    EngravingConfig config;
    EngravingLog log;
    std::map<int, Tooth*> teeth;
    engine::GameObject* engraver = nullptr;
    EngraveController* controller = nullptr;
    glm::vec3 crownSize{0.25f, 0.4f, 0.2f};

    void SetUp() override {
        platform.ConfigureHeadless(5);
        platform.Install(engine);
        // Spots far apart compared with the distances that score: each gem serves one spot.
        config._engravingViews = {
            {"one", {{0.0f, 0.0f}}}, {"tri", {{0.0f, 0.1f}, {-0.08f, -0.06f}, {0.08f, -0.06f}}}, {"empty", {}}};
        container.Bind(config);
        container.Bind<TemplateLibrary>(registry);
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

    // A tooth for each id with its engraving view and the pattern named beside it, shown as it is when
    // the engraving is the tooth's first issue; nothing is ready yet.
    void Load(const std::map<int, std::string>& patterns) {
        engine.RegisterScene("Engraving", [this, patterns](engine::Scene& s) {
            s.SetContainer(&container);
            for (const auto& [id, pattern] : patterns) {
                ToothDesign design;
                design.id = id;
                design.mesh = engine::Primitives::Box(crownSize);
                engine::GameObject& go = s.CreateObject("Tooth_" + std::to_string(id));
                go.transform().SetLocalPosition(PlaceOf(id));
                if (Tooth::IsUpperJaw(id)) go.transform().SetLocalEulerAngles({0, 0, 180});
                std::vector<engine::GameObject*> views(kToothIssueKinds, nullptr);
                views[0] = &s.CreateObject("Healthy", &go.transform());
                views[static_cast<std::size_t>(Kind::Engravings)] = BuildEngravingView(s, go.transform(), design);
                Tooth& tooth = go.AddComponent<Tooth>();
                tooth.toothId = id;
                tooth.issueObjects = std::move(views);
                teeth[id] = &tooth;
            }
            engraver = &s.CreateObject("Engraver");
            engraver->transform().SetPosition({0.0f, 50.0f, -1.0f});
            engraver->AddComponent<EngravingToolRaycaster>().gemTemplate = registry.FindTemplate("gem_round");
            controller = &s.CreateObject("EngraveController").AddComponent<EngraveController>();
        });
        engine.LoadScene("Engraving", true);
        for (const auto& [id, pattern] : patterns) {
            teeth.at(id)->AddIssue(Kind::Engravings, pattern);
            teeth.at(id)->WarmUp();
        }
        Step();
    }
    void Ready() {
        for (auto& [id, tooth] : teeth) tooth->MarkIssueAsReadyToClean(Kind::Engravings);
        Step();
    }
    Engraving& EngravingOf(int id) { return *teeth.at(id)->View(Kind::Engravings)->GetComponent<Engraving>(); }
    EngravingView& PatternOf(int id) { return *EngravingOf(id).spawnedView(); }
    GemSpot& SpotOf(int id, std::size_t k) { return *PatternOf(id).definedGemSpots().at(k); }
    engine::Transform& CanvasOf(int id) { return *EngravingOf(id).gemCanvasTransform; }

    // A gem set by hand `offset` from a spot, on its tooth's canvas, announced as the engraver does.
    void PlaceGemNear(int id, std::size_t spot, const glm::vec3& offset) {
        engine::GameObject* gem = engine.activeScene()->Instantiate(registry.FindTemplate("gem_round"), &CanvasOf(id));
        gem->transform().SetPosition(SpotOf(id, spot).transform().position() + offset);
        EngravingToolRaycaster::GemPlaced.Raise(&gem->transform());
    }
    // The engraver `distance` in front of the crown's front at (x, y), aiming into it.
    void AimAt(int id, float x, float y, float distance = 0.2f) {
        const glm::vec3 tooth = teeth.at(id)->transform().position();
        engraver->transform().SetPosition({tooth.x + x, tooth.y + y, tooth.z - 0.5f * crownSize.z - distance});
    }
    void Activate(bool on) { engraver->GetComponent<EngravingToolRaycaster>()->OnToolActivated(on); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
};

}  // namespace engraving_test
