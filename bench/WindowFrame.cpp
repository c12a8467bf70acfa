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
// BM_WindowFrameDeadTeeth: every tooth dead, wobbling, the bot pulling them one by one.
// blinking, wires joining, the inserter swinging out after each) instead of plaque. BM_WindowFrameGrills:
// a golden grill on every tooth, the teeth blinking and the pieces flying in under the goldener's spray.
// BM_WindowFrameEngraving: a heart pattern on every tooth, the bot setting gems on them.
//
// Target: 60 fps (no more than a few late frames in 900) on this machine's software renderer.
// DENTIST_BENCH_FRAMES=N measures N frames instead of 900.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
#include "game/core/TeethController.h"
#include "game/debug/AutoPlayer.h"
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

// The game in a window, the bot as the finger, until the stage of `kind` is under way.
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
        IssueOnEveryTooth(assets->stages_control.at(0), kind, 32);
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
    // One frame as the window plays it; the seconds since the previous one started.
    double Frame() {
        const double seconds = runtime->BeginFrame();
        engine.Frame(seconds);
        runtime->EndFrame();
        return seconds;
    }
    bool StageOn() const {
        const TeethController* teeth = TeethController::Instance();
        return teeth && teeth->currentCleaningStage() == _kind;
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

}  // namespace

BENCHMARK_MAIN();
