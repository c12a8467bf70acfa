// The window's frame with plaque on every tooth: the shipped game, its first stage rewritten as in the
// plaque benchmark, in a window of the default size paced to 60 Hz with vsync, the bot playing it (the
// drill knocking plaque off, fragments flying). Each iteration is one frame, from the start of one to
// the start of the next, so it includes whatever GL makes the game wait for. BM_WindowFrameCaries and
// BM_WindowFrameWater play the same with caries holes or water droplets on every tooth. Needs a
// display; on these machines run it under Xvfb with Mesa's software renderer:
//   tests/desktop/under_xvfb.sh build/default/bench/bench_WindowFrame
//
// Counters:
//   fps                       frames a second over the measured frames
//   late_frames               frames that took more than a tenth over a 60 Hz refresh (a display shows
//                             them a refresh late)
//   cpu_median_ms, cpu_p99_ms the game's and the drawing's own time in a frame (the rest is waiting)
//   swap_median_ms            waiting for the last frame's pixels and the display
//   triangles, draw_calls     of the last frame
//
// BM_WindowFrameSharpening and BM_WindowFrameDestruction: every tooth to reshape into a point, or broken.
//
// BM_WindowFrameBraces: the same with a brace to place on every tooth (the bot placing them, ghosts
// blinking, wires joining, the inserter swinging out after each) instead of plaque.
// BM_WindowFrameDeadTeeth: every tooth dead, wobbling, the bot pulling them one by one. BM_WindowFrameGrills:
// a golden grill on every tooth, the teeth blinking and the pieces flying in under the goldener's spray.
// BM_WindowFrameEngraving: a heart pattern on every tooth, the bot setting gems on them.
// BM_WindowFrameStageChanges: the first ten stage changes of the shipped game. The bot plays each stage
// for a second and a half after it starts, then it is skipped, its result screen's button pressed a
// second later and the next stage's start button another second after that. Its counters are of the
// frames in which a stage spawns or starts and of the frame after each: late_spawn_frames,
// worst_spawn_ms, worst_spawn_cpu_ms (the game's and the drawing's own time; and spawns, starts,
// change_frames), with median_ms and cpu_median_ms of all the frames for comparison.
//
// Target: 60 fps (no more than a few late frames in 900) on this machine's software renderer.
// DENTIST_BENCH_FRAMES=N measures N frames instead of 900.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FullMouth.h"
#include "Percentile.h"
#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/di/AssetStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/desktop/DesktopRuntime.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/desktop/GlSceneRenderer.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/debug/AutoPlayer.h"
#include "game/economy/SkipLevelButton.h"
#include "game/ui/ContinueButton.h"
#include "game/ui/StartGameButton.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

namespace {

// 15 s of play, or DENTIST_BENCH_FRAMES frames (the test suite's short run).
int FramesToMeasure() {
    const char* text = std::getenv("DENTIST_BENCH_FRAMES");
    const int frames = text ? std::atoi(text) : 0;
    return frames > 0 ? frames : 900;
}
constexpr double kRefreshMs = 1000.0 / 60.0;

// The game in a window, the bot as the finger, until the stage of `kind` is under way. With None the
// shipped stages stay as they are, and any cleaning stage will do.
class WindowGame {
public:
    // False, with the reason in `error`, when there is no window or the stage does not start.
    bool Start(std::string& error, ToothIssueDefinition kind) {
        _kind = kind;
        assets.emplace(store);
        if (!store.ok()) {
            error = store.Report();
            return false;
        }
        if (kind != ToothIssueDefinition::None) IssueOnEveryTooth(assets->stages_control.at(0), kind, 32);
        engine::DesktopSettings settings;
        settings.sound = false;
        runtime = engine::DesktopRuntime::Open(settings, error);
        if (!runtime) return false;
        const std::optional<NKPSettings> sdk = NKPSettings::Load(DefaultSdkSettings(), error);
        if (!sdk) return false;

        platform.ConfigureHeadless(1);
        platform.Install(engine);
        runtime->Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        NKPSdk::Install(engine, *sdk);
        bot = std::make_unique<AutoPlayer>(engine);
        runtime->SetScriptedInput(bot.get());
        GameScenes::Register(engine, *assets);
        engine.LoadScene(GameScenes::kLoading, true);
        // Start-up, the stage's arrival, its automatic start on a first run and the first seconds of
        // play (the stage's first frames build it: not steady).
        for (int i = 0; i < 900 && !StageOn(); ++i) Frame();
        for (int i = 0; i < 120; ++i) Frame();
        if (!StageOn()) error = "the stage did not start";
        return StageOn();
    }
    ~WindowGame() {
        engine.Shutdown();
        NKPSdk::Reset();
    }
    // One frame as the window plays it; the seconds since the previous one started. `during` runs in
    // the frame, before the game's update (as a button pressed in it).
    double Frame(const std::function<void()>& during = nullptr) {
        const double seconds = runtime->BeginFrame();
        if (during) during();
        engine.Frame(seconds);
        runtime->EndFrame();
        return seconds;
    }
    bool StageOn() const {
        const TeethController* teeth = TeethController::Instance();
        if (!teeth) return false;
        const ToothIssueDefinition current = teeth->currentCleaningStage();
        return _kind == ToothIssueDefinition::None ? current != _kind : current == _kind;
    }

    engine::LogCapture quiet;  // the game's log lines stay out of the report
    engine::di::AssetStore store{DefaultAssetsDir()};
    std::optional<GameAssets> assets;
    std::unique_ptr<engine::DesktopRuntime> runtime;  // outlives the engine
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    std::unique_ptr<AutoPlayer> bot;
    engine::Engine engine;

private:
    ToothIssueDefinition _kind = ToothIssueDefinition::Plaque;
};

void MeasureWindowFrames(benchmark::State& state, ToothIssueDefinition kind) {
    auto game = std::make_unique<WindowGame>();
    std::string error;
    if (!game->Start(error, kind)) {
        state.SkipWithError(("no measurement: " + error).c_str());
        return;
    }
    std::vector<double> frameMs, cpuMs, swapMs;
    for (auto _ : state) {
        // BeginFrame tells how long the previous frame took, and the runtime what it spent on it.
        const double seconds = game->Frame();
        state.SetIterationTime(seconds);
        const engine::FrameTimes& t = game->runtime->lastFrame();
        frameMs.push_back(seconds * 1e3);
        cpuMs.push_back(t.game + t.render);
        swapMs.push_back(t.present);
    }
    double total = 0.0;
    int late = 0;
    for (const double ms : frameMs) {
        total += ms;
        if (ms > kRefreshMs * 1.1) ++late;
    }
    const engine::GlSceneRenderer::FrameCounts& drawn = game->runtime->sceneRenderer().lastFrame();
    state.counters["fps"] = total > 0.0 ? 1000.0 * static_cast<double>(frameMs.size()) / total : 0.0;
    state.counters["late_frames"] = late;
    state.counters["cpu_median_ms"] = Percentile(cpuMs, 0.5);
    state.counters["cpu_p99_ms"] = Percentile(cpuMs, 0.99);
    state.counters["swap_median_ms"] = Percentile(swapMs, 0.5);
    state.counters["triangles"] = drawn.triangles;
    state.counters["draw_calls"] = drawn.drawCalls;
}

// Stage changes, in frames: the frame in which a stage spawned or started, and the one after it.
struct StageChanges {
    int spawns = 0, starts = 0;
    void OnSpawn(int, const StageConfig&) { ++spawns; }
    void OnStart(int, const StageConfig&) { ++starts; }
};

void BM_WindowFrameStageChanges(benchmark::State& state) {
    constexpr int kChanges = 10;
    constexpr int kPlayFrames = 90;    // of each stage before it is skipped
    constexpr int kResultFrames = 60;  // of the result screen before its button is pressed
    constexpr int kMenuFrames = 45;    // of the new stage's menu before the start is pressed
    const int maxFrames = std::min(FramesToMeasure(), 900) * 8;
    auto game = std::make_unique<WindowGame>();
    std::string error;
    if (!game->Start(error, ToothIssueDefinition::None)) {
        state.SkipWithError(("no measurement: " + error).c_str());
        return;
    }
    StageChanges changes;
    StagesController::RequestStageSpawn.Subscribe(&changes, &StageChanges::OnSpawn);
    StagesController::StageStarted.Subscribe(&changes, &StageChanges::OnStart);
    std::vector<double> frameMs, cpuMs;  // [i]: frame i, known when frame i + 1 begins
    std::vector<bool> changeFrame;
    int startedAt = 0, skippedAt = -1, spawnedAt = -1;
    bool changedBefore = false;
    for (auto _ : state) {
        for (int frame = 0; frame < maxFrames && changes.spawns < kChanges; ++frame) {
            const StageChanges before = changes;
            const double seconds = game->Frame([&] {
                if (startedAt >= 0 && frame - startedAt == kPlayFrames) {
                    SkipLevelButton::SkipLevelRequested.Raise();
                    startedAt = -1;
                    skippedAt = frame;
                }
                if (skippedAt >= 0 && frame - skippedAt == kResultFrames) {
                    ContinueButton::RequestNextStage.Raise();
                    skippedAt = -1;
                }
                if (spawnedAt >= 0 && frame - spawnedAt == kMenuFrames) {
                    StartGameButton::RequestGameStart.Raise();
                    spawnedAt = -1;
                }
            });
            if (frame > 0) {
                const engine::FrameTimes& t = game->runtime->lastFrame();
                frameMs.push_back(seconds * 1e3);
                cpuMs.push_back(t.game + t.render);
            }
            const bool changed = changes.spawns != before.spawns || changes.starts != before.starts;
            if (changes.spawns != before.spawns) spawnedAt = frame;
            if (changes.starts != before.starts) {
                startedAt = frame;
                spawnedAt = -1;
            }
            changeFrame.push_back(changed || changedBefore);
            changedBefore = changed;
        }
        frameMs.push_back(game->Frame() * 1e3);
        cpuMs.push_back(game->runtime->lastFrame().game + game->runtime->lastFrame().render);
        double total = 0.0;
        for (const double ms : frameMs) total += ms;
        state.SetIterationTime(total / 1e3);
    }
    StagesController::RequestStageSpawn.Unsubscribe(&changes, &StageChanges::OnSpawn);
    StagesController::StageStarted.Unsubscribe(&changes, &StageChanges::OnStart);
    int late = 0, changeFrames = 0;
    double worst = 0.0, worstCpu = 0.0;
    for (std::size_t i = 0; i < frameMs.size() && i < changeFrame.size(); ++i) {
        if (!changeFrame[i]) continue;
        ++changeFrames;
        worst = std::max(worst, frameMs[i]);
        worstCpu = std::max(worstCpu, cpuMs[i]);
        if (frameMs[i] > kRefreshMs * 1.1) ++late;
    }
    state.counters["spawns"] = changes.spawns;
    state.counters["starts"] = changes.starts;
    state.counters["change_frames"] = changeFrames;
    state.counters["late_spawn_frames"] = late;
    state.counters["worst_spawn_ms"] = worst;
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["worst_spawn_cpu_ms"] = worstCpu;
    state.counters["cpu_median_ms"] = Percentile(cpuMs, 0.5);
}

void BM_WindowFrameFullMouth(benchmark::State& state) { MeasureWindowFrames(state, ToothIssueDefinition::Plaque); }
void BM_WindowFrameBraces(benchmark::State& state) { MeasureWindowFrames(state, ToothIssueDefinition::Braces); }

void BM_WindowFrameCaries(benchmark::State& state) { MeasureWindowFrames(state, ToothIssueDefinition::Caries); }
void BM_WindowFrameWater(benchmark::State& state) { MeasureWindowFrames(state, ToothIssueDefinition::SuckWater); }
void BM_WindowFrameDeadTeeth(benchmark::State& state) { MeasureWindowFrames(state, ToothIssueDefinition::Decay); }
void BM_WindowFrameGrills(benchmark::State& state) { MeasureWindowFrames(state, ToothIssueDefinition::GoldenGrill); }
void BM_WindowFrameEngraving(benchmark::State& state) {
    MeasureWindowFrames(state, ToothIssueDefinition::Engravings);
}

BENCHMARK(BM_WindowFrameCaries)->Iterations(FramesToMeasure())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameWater)->Iterations(FramesToMeasure())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameFullMouth)->Iterations(FramesToMeasure())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameBraces)->Iterations(FramesToMeasure())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameDeadTeeth)->Iterations(FramesToMeasure())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameGrills)->Iterations(FramesToMeasure())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameEngraving)->Iterations(FramesToMeasure())->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_WindowFrameSharpening(benchmark::State& state) { MeasureWindowFrames(state, ToothIssueDefinition::ShapeChange); }
void BM_WindowFrameDestruction(benchmark::State& state) { MeasureWindowFrames(state, ToothIssueDefinition::Destruction); }
BENCHMARK(BM_WindowFrameSharpening)->Iterations(FramesToMeasure())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameDestruction)->Iterations(FramesToMeasure())->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFrameStageChanges)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
