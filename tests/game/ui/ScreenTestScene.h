/*
 * Shared fixture for the screen tests: it runs a headless engine with an empty scene, lets a test
 * build its screen there, plays pointer and key input into it and records what the screens raise.
 * A test calls Build first, then Click, PressKey or the stage helpers, and finally reads `events`.
 * The recorder listens to static events, which outlive a single test, so SetUp and TearDown have
 * to subscribe and unsubscribe in pairs. Time moves only when a helper runs frames, each 1/60 s
 * long.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/screens/ScreenBuilder.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/tools/PhysicalButtonController.h"
#include "game/ui/ContinueButton.h"
#include "game/ui/MainMenuWindow.h"
#include "game/ui/OptionsWindow.h"
#include "game/ui/RestartButton.h"
#include "game/ui/StageFinishedWindow.h"
#include "game/ui/StartGameButton.h"
#include "sdk/NKPSdk.h"

namespace screen_test {

// The requests and reports of the screens, one line each in the order raised: "RequestGameStart",
// "OnWindowShow true", "ButtonPressed Escape"; with the game time of each line.
struct ScreenEvents {
    // `lines` and `times` grow together in Add, so the same index in both belongs to one event.
    std::vector<std::string> lines;
    std::vector<double> times;
    // May stay null, in which case every line is stamped 0.
    const engine::Engine* engine = nullptr;

    void Add(std::string line) {
        lines.push_back(std::move(line));
        times.push_back(engine ? engine->time().time() : 0.0);
    }
    // Compares whole lines, so "OnWindowShow" alone does not match "OnWindowShow true".
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
    // Game time of the first line equal to `line`, or -1.
    double TimeOf(const std::string& line) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return times[i];
        return -1.0;
    }

    void OnGameStart() { Add("RequestGameStart"); }
    void OnNextStage() { Add("RequestNextStage"); }
    void OnShowReward() { Add("ShowRewardWindow"); }
    void OnRestart() { Add("RestartRequested"); }
    void OnBecameActive() { Add("BecameActive"); }
    void OnWindowShow(bool shown) { Add(std::string("OnWindowShow ") + (shown ? "true" : "false")); }
    void OnToolLock(bool locked) { Add(std::string("RequestToolMovementLock ") + (locked ? "true" : "false")); }
    void OnKey(engine::Key key) { Add("ButtonPressed " + std::string(engine::KeyName(key))); }

    // Has to match Unsubscribe entry for entry: an event added here alone would keep a pointer to
    // this recorder and fail the check in TearDown.
    void Subscribe() {
        StartGameButton::RequestGameStart.Subscribe(this, &ScreenEvents::OnGameStart);
        ContinueButton::RequestNextStage.Subscribe(this, &ScreenEvents::OnNextStage);
        ContinueButton::ShowRewardWindow.Subscribe(this, &ScreenEvents::OnShowReward);
        RestartButton::RestartRequested.Subscribe(this, &ScreenEvents::OnRestart);
        StageFinishedWindow::BecameActive.Subscribe(this, &ScreenEvents::OnBecameActive);
        MainMenuWindow::OnWindowShow.Subscribe(this, &ScreenEvents::OnWindowShow);
        OptionsWindow::RequestToolMovementLock.Subscribe(this, &ScreenEvents::OnToolLock);
        PhysicalButtonController::ButtonPressed.Subscribe(this, &ScreenEvents::OnKey);
    }
    void Unsubscribe() {
        StartGameButton::RequestGameStart.Unsubscribe(this, &ScreenEvents::OnGameStart);
        ContinueButton::RequestNextStage.Unsubscribe(this, &ScreenEvents::OnNextStage);
        ContinueButton::ShowRewardWindow.Unsubscribe(this, &ScreenEvents::OnShowReward);
        RestartButton::RestartRequested.Unsubscribe(this, &ScreenEvents::OnRestart);
        StageFinishedWindow::BecameActive.Unsubscribe(this, &ScreenEvents::OnBecameActive);
        MainMenuWindow::OnWindowShow.Unsubscribe(this, &ScreenEvents::OnWindowShow);
        OptionsWindow::RequestToolMovementLock.Unsubscribe(this, &ScreenEvents::OnToolLock);
        PhysicalButtonController::ButtonPressed.Unsubscribe(this, &ScreenEvents::OnKey);
    }
};

// An empty loaded scene to build screens in, the preference store in memory, a scripted pointer and
// keyboard, and a check that nothing is left subscribed once the scene is gone.
class ScreenTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last, after the platform, preferences, container and input
    // that it is given pointers or references to.
    engine::Engine engine;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    engine::ScriptedInput script;
    engine::Scene* scene = nullptr;
    ScreenEvents events;
    StageConfig stage;

    void SetUp() override {
        platform.ConfigureHeadless(5);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        // The SDK's state is static, so it is reset both before and after each test to keep one
        // test from affecting the next.
        NKPSdk::Reset();
        events.engine = &engine;
        // Subscribed before the scene loads, so that events raised during loading are recorded
        // too.
        events.Subscribe();
        engine.RegisterScene("Screens", [this](engine::Scene& s) {
            s.SetContainer(&container);
            scene = &s;
        });
        engine.LoadScene("Screens", true);
    }
    void TearDown() override {
        // The recorder leaves first and the shutdown takes down the scene, so whatever is still
        // subscribed afterwards was left behind by a component. The message names the first such
        // event.
        events.Unsubscribe();
        engine.Shutdown();
        NKPSdk::Reset();
        const auto left = engine::StaticEventBase::EventsWithSubscribers();
        EXPECT_TRUE(left.empty()) << "still subscribed: " << (left.empty() ? "" : std::string(left.front()));
    }

    // Builds in one batch, so the fields that tie objects together are set before anything wakes up.
    void Build(const std::function<void(screens::ScreenBuilder&)>& build) {
        // Objects wake when the batch ends, so `build` may add a component first and fill in its
        // fields afterwards.
        scene->BeginBatch();
        screens::ScreenBuilder b(*scene);
        build(b);
        scene->EndBatch();
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60);
    }
    // Rounds to whole frames, as a product a hair below a whole number would lose a frame if it
    // were cut off: 1.1 s gives 66 frames.
    void Run(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }

    // Plays input whose frame numbers count from the next frame, up to its last line.
    void Play(const std::string& text) {
        std::string error;
        // The current frame count is the offset for the script's numbers: at frame 40, "1 down"
        // and "2 up" fall on frames 41 and 42, and the loop below runs two frames.
        auto parsed = engine::ScriptedInput::Parse(text, error, engine.time().frameCount());
        // A failed ASSERT returns from Play only; the calling test goes on.
        ASSERT_TRUE(parsed) << error;
        // Moved into the member because the engine keeps a pointer to the backend, which must
        // outlive this call.
        script = std::move(*parsed);
        engine.input().SetBackend(&script);
        while (engine.time().frameCount() < script.lastFrame()) engine.Frame(1.0 / 60);
    }
    static glm::vec2 CenterOf(const engine::GameObject& object) {
        // The object must have a RectTransform; there is no check for null.
        return object.GetComponent<engine::RectTransform>()->screenRect().center();
    }
    // The finger goes down on the object's centre and comes up there in the next frame.
    void Click(const engine::GameObject& object) {
        // Only a screen position is played, so whatever lies on top at that point gets the click,
        // which is how a backdrop can block a button.
        const glm::vec2 at = CenterOf(object);
        Play("1 down " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n2 up\n");
    }
    void PressKey(engine::Key key) { Play("1 key " + std::string(engine::KeyName(key)) + "\n"); }

    // Spawn, Start and Finish raise the stage events themselves, without a real stage running, so
    // a test may use them in any order it needs.
    void Spawn(int stageId = 0) { StagesController::RequestStageSpawn.Raise(stageId, stage); }
    void Start(int stageId = 0) { StagesController::StageStarted.Raise(stageId, stage); }
    void Finish(int stageId, bool success, bool skipped = false) {
        StagesController::StageFinished.Raise(stageId, success, skipped);
    }
};

}  // namespace screen_test
