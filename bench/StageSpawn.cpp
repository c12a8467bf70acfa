// A stage appearing: the real main scene headless (the shipped assets, every controller and screen),
// every stage rewritten to put an issue on each of the 32 teeth, the kinds mixed so that every issue
// view is built (EveryKindOnTheTeeth: plaque, caries, golden grills, braces, engravings, sharpening,
// destruction and water on named teeth, and four dead teeth drawn at random). Each
// iteration asks for the next stage (as the result screen's button does) and runs the frame that
// follows, in which the new components start and the last stage's objects go: the whole cost of the
// stage coming in.
//
// Counters:
//   median_ms, p99_ms      the spawn and its frame
//   spawn_median_ms        the spawn alone (the event and everything it builds)
//   new_per_spawn          global operator new calls in the spawn and its frame
//   objects                objects in the scene after a spawn
//
// Target: median <= 2 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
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
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "sdk/NKPSdk.h"
#include "support/CountingNew.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class SpawningGame {
public:
    bool Start() {
        assets.emplace(store);
        if (!store.ok()) {
            std::fprintf(stderr, "%s\n", store.Report().c_str());
            return false;
        }
        // Every stage the same, so that whichever comes next is the full mouth.
        for (StageConfig& stage : assets->stages_control) EveryKindOnTheTeeth(stage);
        platform.ConfigureHeadless(1);
        platform.Install(engine);
        screen.size = {720.0f, 1280.0f};
        engine.SetService<engine::UiScreen>(&screen);
        engine.SetService<engine::PrefsStore>(&prefs);
        NKPSdk::Install(engine, NKPSettings{});
        GameScenes::Register(engine, *assets);
        engine.LoadScene(GameScenes::kLoading, true);
        for (int i = 0; i < 600 && !StagesController::Instance(); ++i) engine.Frame(kFrame);
        for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
        return StagesController::Instance() && TeethController::Instance() &&
               TeethController::Instance()->teeth().size() == 32;
    }
    ~SpawningGame() {
        engine.Shutdown();
        NKPSdk::Reset();
    }

    engine::LogCapture quiet;  // the game's log lines stay out of the report
    engine::di::AssetStore store{DefaultAssetsDir()};
    std::optional<GameAssets> assets;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::UiScreen screen;
    engine::Engine engine;
};

void BM_StageSpawn(benchmark::State& state) {
    auto game = std::make_unique<SpawningGame>();
    if (!game->Start()) {
        state.SkipWithError("the stage did not spawn");
        return;
    }
    std::vector<double> totalMs, spawnMs;
    long news = 0;
    for (auto _ : state) {
        const long newsBefore = counting_new::Count();
        const auto t0 = std::chrono::steady_clock::now();
        StagesController::Instance()->OnNextStageRequested();
        const auto t1 = std::chrono::steady_clock::now();
        game->engine.Frame(kFrame);
        const auto t2 = std::chrono::steady_clock::now();
        news += counting_new::Count() - newsBefore;
        const double seconds = std::chrono::duration<double>(t2 - t0).count();
        state.SetIterationTime(seconds);
        totalMs.push_back(seconds * 1e3);
        spawnMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    if (TeethController::Instance()->teeth().size() != 32) state.SkipWithError("a spawn lost teeth");
    state.counters["median_ms"] = Percentile(totalMs, 0.5);
    state.counters["p99_ms"] = Percentile(totalMs, 0.99);
    state.counters["spawn_median_ms"] = Percentile(spawnMs, 0.5);
    state.counters["new_per_spawn"] =
        totalMs.empty() ? 0.0 : static_cast<double>(news) / static_cast<double>(totalMs.size());
    state.counters["objects"] = static_cast<double>(game->engine.activeScene()->objectCount());
}

BENCHMARK(BM_StageSpawn)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
