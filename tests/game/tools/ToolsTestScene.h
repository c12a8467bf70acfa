#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/tools/Tool.h"
#include "game/tools/ToolMover.h"
#include "game/tools/ToolsController.h"
#include "game/tools/ToolsSetConfig.h"

namespace tools_test {

using Kind = ToothIssueDefinition;

// The first finger, as a test moves it.
struct FakePointer : engine::InputBackend {
    bool held = false;
    glm::vec2 position{360.0f, 640.0f};
    void Poll(std::int64_t, engine::InputSnapshot& s) override {
        s.pointerHeld = held;
        s.pointerPosition = position;
    }
};

// What the tools announce, one line per event with the frame it came in: "3 Activated true".
struct ToolEvents {
    std::vector<std::string> lines;
    std::vector<float> progress;
    std::vector<glm::vec2> positions;
    const engine::Engine* engine = nullptr;

    std::string At(const std::string& what) const { return std::to_string(engine->time().frameCount()) + " " + what; }
    void OnActivated(bool a) { lines.push_back(At(std::string("Activated ") + (a ? "true" : "false"))); }
    void OnWorking(bool w) { lines.push_back(At(std::string("Working ") + (w ? "true" : "false"))); }
    void OnProgress(float p) { progress.push_back(p); }
    void OnPosition(float x, float y) { positions.emplace_back(x, y); }

    void Subscribe() {
        ToolsController::Activated.Subscribe(this, &ToolEvents::OnActivated);
        Tool::Working.Subscribe(this, &ToolEvents::OnWorking);
        ToolsController::ActivationProgressChanged.Subscribe(this, &ToolEvents::OnProgress);
        ToolMover::ToolNormalizedPositionChanged.Subscribe(this, &ToolEvents::OnPosition);
    }
    void Unsubscribe() {
        ToolsController::Activated.Unsubscribe(this, &ToolEvents::OnActivated);
        Tool::Working.Unsubscribe(this, &ToolEvents::OnWorking);
        ToolsController::ActivationProgressChanged.Unsubscribe(this, &ToolEvents::OnProgress);
        ToolMover::ToolNormalizedPositionChanged.Unsubscribe(this, &ToolEvents::OnPosition);
    }
    // The lines of one event ("Working").
    std::vector<std::string> Only(const std::string& event) const {
        std::vector<std::string> out;
        for (const std::string& line : lines)
            if (line.find(" " + event + " ") != std::string::npos) out.push_back(line);
        return out;
    }
    void Clear() {
        lines.clear();
        progress.clear();
        positions.clear();
    }
};

// One tool as the shipped rig builds it: mover, tip, and the tool with its trigger capsule.
struct ToolParts {
    engine::GameObject* object = nullptr;
    ToolMover* mover = nullptr;
    engine::Transform* tip = nullptr;
    Tool* tool = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
};

// A scene with the tools rig (the kinds asked for) in a headless 720 x 1280 game, frames of 1/64 s.
class ToolsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 1280.0f;

    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    ToolsSetConfig toolsSet;
    FakePointer pointer;
    ToolEvents events;
    StageConfig stage;
    std::array<ToolParts, kToothIssueKinds> parts{};
    ToolsController* controller = nullptr;
    // Adds to each tool as it is built, while it is still shown (the controller hides it when it wakes).
    std::function<void(engine::Scene&, Kind, ToolParts&)> onToolBuilt;
    engine::Engine engine;

    void SetUp() override {
        platform.ConfigureHeadless(11);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        engine.input().SetBackend(&pointer);
        container.Bind(toolsSet);
        events.engine = &engine;
        events.Subscribe();
    }
    void TearDown() override {
        events.Unsubscribe();
        engine.Shutdown();
        // Every component let go of what it subscribed to.
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    ToolParts& Part(Kind k) { return parts[static_cast<std::size_t>(k)]; }

    // Builds the rig with a tool for each of `kinds`, plus whatever `extra` adds, and loads it.
    void Load(std::vector<Kind> kinds, std::function<void(engine::Scene&)> extra = {}) {
        engine.RegisterScene("Tools", [this, kinds, extra](engine::Scene& s) {
            s.SetContainer(&container);
            auto& rig = s.CreateObject("Tools");
            std::vector<engine::GameObject*> objects(kToothIssueKinds, nullptr);
            for (Kind k : kinds) {
                ToolParts& p = Part(k);
                p.object = &s.CreateObject("Tool", &rig.transform());
                p.mover = &p.object->AddComponent<ToolMover>();
                p.mover->fixedIssue = k;
                p.tip = &s.CreateObject("Tip", &p.object->transform()).transform();
                p.mover->toolTeethPivot = p.tip;
                auto& body = s.CreateObject("Body", p.tip);
                p.tool = &body.AddComponent<Tool>();
                p.tool->fixedIssue = k;
                p.capsule = &body.AddComponent<engine::CapsuleCollider>();
                p.capsule->SetIsTrigger(true);
                p.capsule->SetHeight(0.4f);
                p.capsule->SetDirection(2);
                objects[static_cast<std::size_t>(k)] = p.object;
                if (onToolBuilt) onToolBuilt(s, k, p);
            }
            // Added after the tools, so they are awake before the controller hides them.
            controller = &rig.AddComponent<ToolsController>();
            controller->toolObjects = objects;
            if (extra) extra(s);
        });
        engine.LoadScene("Tools", true);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    std::int64_t frame() const { return engine.time().frameCount(); }

    // Spawns the stage and brings in the tool of `kind`, finishing its swap.
    void BringIn(Kind kind) {
        StagesController::RequestStageSpawn.Raise(0, stage);
        TeethController::CleaningStageChanged.Raise(kind, Kind::None, 1);
        Step(40);
        events.Clear();
    }
    void Touch(glm::vec2 at) {
        pointer.held = true;
        pointer.position = at;
    }
    void Lift() { pointer.held = false; }
};

}  // namespace tools_test
