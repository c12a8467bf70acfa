// The game's frame in a plaque stage: the real main scene (start-up through the loading scene, the
// shipped assets, every controller, screen and the physics), headless at 1/60 s a frame, while a
// scripted finger sweeps the drill back and forth over the arches. Each iteration is one frame of the
// plaque cleaning stage, timed from before the engine's Frame to after it.
//
// Argument: how many teeth carry plaque, half in each jaw: 32 (the whole mouth) and 2 (the same game
// with almost no plaque in play, for comparison). BM_CariesStageFrame is the same with a caries hole on
// every tooth and the filler in hand (a frame there counts as quiet when no hole completed in it or in
// the two frames before), BM_WaterStageFrame with droplets on every tooth and the suction tool (a
// sucked droplet counts as a piece off), BM_DeadToothStageFrame with every tooth dead and the extractor
// (a grip or a tooth coming out counts as a piece off, a tooth back in as a layer clean: the tool's tip
// leaves the physics world while it is gripped and comes back after).
//
// BM_GrillsStageFrame: the same with a golden grill on each of the 32 teeth and the goldener: the teeth
// blink, every piece it touches flies into place (a sprayed piece counts as a piece off), and plated
// teeth take the skin.
//
// BM_SharpeningStageFrame and BM_DestructionStageFrame: the same with every tooth to reshape into a
// point (the sharpener grinding the blinking corners, pieces falling in cascades) or broken (the
// drill taking the loose pieces off).
//
// BM_BracesStageFrame: the same with a brace to place on each of the 32 teeth instead: the ghosts blink,
// the sweeping inserter places them one by one (swinging out after each), wires join the neighbours,
// and once the last is in the teeth straighten while the result screen comes. A "peel" frame there is
// one in which a bracket was placed.
//
// BM_EngravingStageFrame: a heart pattern on each of the 32 teeth and the engraver sweeping over them,
// dropping a gem every spacing (never accepted, so the gems pile up for the whole run); a "peel" frame
// is one in which a gem was placed.
//
// Counters:
//   median_ms, p99_ms        frame time over the iterations
//   new_per_quiet_frame      global operator new calls per quiet frame: no fragment came off and no body
//                            switched between kinematic and dynamic in it or in the two frames before
//                            (nothing spawned, destroyed or switched; Bullet takes a launched fragment
//                            into its solver a step later, its pools grow to the most fragments ever
//                            flying at once, and it files a frozen one among the still ones two steps
//                            after it stops)
//   malloc_per_quiet_frame   the same for every heap allocation of the process (malloc, calloc,
//                            realloc: Bullet's and SQLite's too)
//   malloc_per_peel_frame    heap allocations per frame in which fragments came off but no layer
//                            completed
// In the braces stage a frame in which the inserter's swing ended (its tip's collider switched back
// on) counts as switched too, in the grills stage one in which a plated tooth took its skin.
//   peel_frames, quiet_frames, fragments_off, layers_clean
//
// Targets: median <= 0.5 ms, p99 <= 1.5 ms, no allocation in a quiet frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/core/TeethController.h"
#include "game/issues/braces/Braces.h"
#include "game/issues/braces/BracesInserterTool.h"
#include "game/issues/caries/Hole.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/issues/grills/GoldenGrills.h"
#include "game/issues/grills/GoldenGrillsFragment.h"
#include "game/issues/engraving/EngravingToolRaycaster.h"
#include "game/issues/destruction/Destruction.h"
#include "game/issues/destruction/DestructionFragment.h"
#include "game/issues/plaque/Decay.h"
#include "game/issues/plaque/DecayFragment.h"
#include "game/issues/sharpening/Sharpening.h"
#include "game/issues/sharpening/SharpeningFragment.h"
#include "game/issues/water/Water.h"
#include "sdk/NKPSdk.h"
#include "support/CountingNew.h"

// ---- Counting every allocation ------------------------------------------------------------------
// operator new is counted by the shared replacement (support/CountingNew.h), which allocates through
// malloc; malloc, calloc and realloc are replaced here by counting ones that hand over to the C
// library's own allocator, so that Bullet's and SQLite's allocations count too. free stays the library's.

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
}

namespace {
long gMallocs = 0;
}  // namespace

extern "C" void* malloc(std::size_t n) {
    ++gMallocs;
    return __libc_malloc(n);
}
extern "C" void* calloc(std::size_t n, std::size_t size) {
    ++gMallocs;
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, std::size_t n) {
    ++gMallocs;
    return __libc_realloc(p, n);
}

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 1800;  // 30 s of the plaque stage
constexpr float kWidth = 720.0f, kHeight = 1280.0f;

// The finger: down in the middle of the screen, then back and forth across it (one sweep a second)
// while it drifts slowly up and down, so that the drill passes over both arches, front and sides.
class SweepingFinger : public engine::InputBackend {
public:
    bool held = false;
    void Poll(std::int64_t frame, engine::InputSnapshot& s) override {
        s.pointerHeld = held;
        if (!held) {
            _start = frame + 1;
            s.pointerPosition = {0.5f * kWidth, 0.5f * kHeight};
            return;
        }
        const double t = static_cast<double>(frame - _start) * kFrame;
        s.pointerPosition = {0.5f * kWidth + 0.3f * kWidth * static_cast<float>(Triangle(t / 2.0)),
                             0.5f * kHeight + 0.3f * kHeight * static_cast<float>(Triangle(t / 12.0))};
    }

private:
    // -1 .. 1 .. -1 over one period, starting at 0.
    static double Triangle(double periods) {
        const double p = periods - std::floor(periods);
        return p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4;
    }
    std::int64_t _start = 0;
};

// What came off during a frame.
struct PlaqueCounts {
    int fragments = 0;
    int layers = 0;
    void OnFragment() { ++fragments; }
    void OnSharpeningFragment(bool) { ++fragments; }
    void OnLayer() { ++layers; }
    void OnGem(engine::Transform*) { ++fragments; }
};

using Kind = ToothIssueDefinition;

// The shipped game with its first stage rewritten: plaque (caries, water, braces) on every tooth and no
// stress, so the stage can be played for as long as the measurement lasts.
class PlaqueStageGame {
public:
    // `teeth`: how many teeth carry the issue, half in each jaw.
    bool Start(int teeth, Kind kind = Kind::Plaque) {
        _kind = kind;
        assets.emplace(store);
        if (!store.ok()) {
            std::fprintf(stderr, "%s\n", store.Report().c_str());
            return false;
        }
        IssueOnEveryTooth(assets->stages_control.at(0), kind, teeth);

        platform.ConfigureHeadless(1);
        platform.Install(engine);
        screen.size = {kWidth, kHeight};
        engine.SetService<engine::UiScreen>(&screen);
        engine.SetService<engine::PrefsStore>(&prefs);
        engine.input().SetBackend(&finger);
        NKPSdk::Install(engine, NKPSettings{});
        GameScenes::Register(engine, *assets);
        engine.LoadScene(GameScenes::kLoading, true);

        // Start-up, the stage's arrival and its automatic start on a first run, the drill coming in.
        for (int i = 0; i < 600 && !PlaqueStageOn(); ++i) engine.Frame(kFrame);
        if (!PlaqueStageOn()) return false;
        for (int i = 0; i < 120; ++i) engine.Frame(kFrame);
        // The press, its hit test and the drill coming in are not steady frames.
        finger.held = true;
        for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
        DecayFragment::Removed.Subscribe(&counts, &PlaqueCounts::OnFragment);
        Decay::Removed.Subscribe(&counts, &PlaqueCounts::OnLayer);
        Braces::Attached.Subscribe(&counts, &PlaqueCounts::OnFragment);
        Hole::Removed.Subscribe(&counts, &PlaqueCounts::OnLayer);
        Water::Removed.Subscribe(&counts, &PlaqueCounts::OnLayer);
        DeadTooth::RemovingStarted.Subscribe(&counts, &PlaqueCounts::OnFragment);
        DeadTooth::Pulled.Subscribe(&counts, &PlaqueCounts::OnFragment);
        DeadTooth::Removed.Subscribe(&counts, &PlaqueCounts::OnLayer);
        GoldenGrillsFragment::Removed.Subscribe(&counts, &PlaqueCounts::OnFragment);
        GoldenGrills::Removed.Subscribe(&counts, &PlaqueCounts::OnLayer);
        EngravingToolRaycaster::GemPlaced.Subscribe(&counts, &PlaqueCounts::OnGem);
        SharpeningFragment::Removed.Subscribe(&counts, &PlaqueCounts::OnSharpeningFragment);
        Sharpening::Removed.Subscribe(&counts, &PlaqueCounts::OnLayer);
        DestructionFragment::Removed.Subscribe(&counts, &PlaqueCounts::OnFragment);
        Destruction::Removed.Subscribe(&counts, &PlaqueCounts::OnLayer);
        return true;
    }
    ~PlaqueStageGame() {
        DecayFragment::Removed.Unsubscribe(&counts, &PlaqueCounts::OnFragment);
        Decay::Removed.Unsubscribe(&counts, &PlaqueCounts::OnLayer);
        Braces::Attached.Unsubscribe(&counts, &PlaqueCounts::OnFragment);
        Hole::Removed.Unsubscribe(&counts, &PlaqueCounts::OnLayer);
        Water::Removed.Unsubscribe(&counts, &PlaqueCounts::OnLayer);
        DeadTooth::RemovingStarted.Unsubscribe(&counts, &PlaqueCounts::OnFragment);
        DeadTooth::Pulled.Unsubscribe(&counts, &PlaqueCounts::OnFragment);
        DeadTooth::Removed.Unsubscribe(&counts, &PlaqueCounts::OnLayer);
        GoldenGrillsFragment::Removed.Unsubscribe(&counts, &PlaqueCounts::OnFragment);
        GoldenGrills::Removed.Unsubscribe(&counts, &PlaqueCounts::OnLayer);
        EngravingToolRaycaster::GemPlaced.Unsubscribe(&counts, &PlaqueCounts::OnGem);
        SharpeningFragment::Removed.Unsubscribe(&counts, &PlaqueCounts::OnSharpeningFragment);
        Sharpening::Removed.Unsubscribe(&counts, &PlaqueCounts::OnLayer);
        DestructionFragment::Removed.Unsubscribe(&counts, &PlaqueCounts::OnFragment);
        Destruction::Removed.Unsubscribe(&counts, &PlaqueCounts::OnLayer);
        engine.Shutdown();
        NKPSdk::Reset();
    }

    // Water droplets sucked so far (they raise no event of their own class): counted as pieces off.
    // Looked up between the timed frames.
    int DropletsSucked() const {
        int n = 0;
        for (const Water* water : engine.FindObjectsOfType<Water>()) n += water->waterSucked();
        return n;
    }

    // Bodies of the stage's physics that went from kinematic to dynamic or back so far.
    std::int64_t BodySwitches() const {
        const engine::Scene* scene = engine.activeScene();
        const auto* world = scene ? scene->FindSystem<engine::PhysicsWorld>() : nullptr;
        return world ? world->bodyTypeSwitches() : 0;
    }

    // Whether the braces inserter is swinging out to reload; its tip comes back into the physics world
    // (a collider switched on, which Bullet builds anew) when the swing ends.
    bool InserterSwinging() const {
        for (const BracesInserterTool* inserter : engine.FindObjectsOfType<BracesInserterTool>())
            if (inserter->swapping()) return true;
        return false;
    }

    // Grills that gave way to their whole tooth in the skin so far: the tooth's renderer changes
    // material then (and its glow takes a copy of the new one).
    int GrillsReplaced() const {
        int n = 0;
        for (const GoldenGrills* grills : engine.FindObjectsOfType<GoldenGrills>()) n += grills->replaced();
        return n;
    }

    bool PlaqueStageOn() const {
        auto teeth = engine.FindObjectsOfType<TeethController>();
        return !teeth.empty() && teeth.front()->currentCleaningStage() == _kind;
    }

    engine::LogCapture quiet;  // the game's log lines stay out of the report
    engine::di::AssetStore store{DefaultAssetsDir()};
    std::optional<GameAssets> assets;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::UiScreen screen;
    SweepingFinger finger;
    PlaqueCounts counts;
    engine::Engine engine;

private:
    Kind _kind = Kind::Plaque;
};

void MeasureStageFrames(benchmark::State& state, Kind kind) {
    auto game = std::make_unique<PlaqueStageGame>();
    if (!game->Start(static_cast<int>(state.range(0)), kind)) {
        state.SkipWithError("the stage did not start");
        return;
    }
    std::vector<double> frameMs;
    frameMs.reserve(kFrames);
    long quietNews = 0, quietMallocs = 0, peelMallocs = 0;
    int quietFrames = 0, peelFrames = 0;
    int framesSincePeel = 0;
    constexpr int kSettleFrames = 2;
    const int fragmentsBefore = game->counts.fragments, layersBefore = game->counts.layers;

    for (auto _ : state) {
        if (kind == Kind::SuckWater) game->counts.fragments = game->DropletsSucked();
        const PlaqueCounts before = game->counts;
        const std::int64_t switchesBefore = game->BodySwitches();
        const bool swingingBefore = kind == Kind::Braces && game->InserterSwinging();
        const int replacedBefore = kind == Kind::GoldenGrill ? game->GrillsReplaced() : 0;
        const long news = counting_new::Count(), mallocs = gMallocs;
        const auto t0 = std::chrono::steady_clock::now();
        game->engine.Frame(kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        const long frameNews = counting_new::Count() - news, frameMallocs = gMallocs - mallocs;

        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(seconds);
        frameMs.push_back(seconds * 1e3);
        if (kind == Kind::SuckWater) game->counts.fragments = game->DropletsSucked();
        const bool peeled = game->counts.fragments != before.fragments || game->counts.layers != before.layers;
        const bool switched = game->BodySwitches() != switchesBefore || (swingingBefore && !game->InserterSwinging()) ||
                              (kind == Kind::GoldenGrill && game->GrillsReplaced() != replacedBefore);
        framesSincePeel = peeled || switched ? 0 : framesSincePeel + 1;
        if (framesSincePeel > kSettleFrames) {
            ++quietFrames;
            quietNews += frameNews;
            quietMallocs += frameMallocs;
        } else if (peeled && game->counts.layers == before.layers) {
            ++peelFrames;
            peelMallocs += frameMallocs;
        }
    }

    auto perFrame = [](long total, int frames) { return frames ? static_cast<double>(total) / frames : 0.0; };
    state.counters["median_ms"] = Percentile(frameMs, 0.5);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["new_per_quiet_frame"] = perFrame(quietNews, quietFrames);
    state.counters["malloc_per_quiet_frame"] = perFrame(quietMallocs, quietFrames);
    state.counters["malloc_per_peel_frame"] = perFrame(peelMallocs, peelFrames);
    state.counters["quiet_frames"] = quietFrames;
    state.counters["peel_frames"] = peelFrames;
    state.counters["fragments_off"] = game->counts.fragments - fragmentsBefore;
    state.counters["layers_clean"] = game->counts.layers - layersBefore;
}

void BM_PlaqueStageFrame(benchmark::State& state) { MeasureStageFrames(state, Kind::Plaque); }
void BM_BracesStageFrame(benchmark::State& state) { MeasureStageFrames(state, Kind::Braces); }
void BM_CariesStageFrame(benchmark::State& state) { MeasureStageFrames(state, Kind::Caries); }
void BM_WaterStageFrame(benchmark::State& state) { MeasureStageFrames(state, Kind::SuckWater); }
void BM_DeadToothStageFrame(benchmark::State& state) { MeasureStageFrames(state, Kind::Decay); }
void BM_GrillsStageFrame(benchmark::State& state) { MeasureStageFrames(state, Kind::GoldenGrill); }
void BM_EngravingStageFrame(benchmark::State& state) { MeasureStageFrames(state, Kind::Engravings); }
void BM_SharpeningStageFrame(benchmark::State& state) { MeasureStageFrames(state, Kind::ShapeChange); }
void BM_DestructionStageFrame(benchmark::State& state) { MeasureStageFrames(state, Kind::Destruction); }

BENCHMARK(BM_PlaqueStageFrame)->Arg(32)->Arg(2)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BracesStageFrame)->Arg(32)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CariesStageFrame)->Arg(32)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaterStageFrame)->Arg(32)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeadToothStageFrame)->Arg(32)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrillsStageFrame)->Arg(32)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngravingStageFrame)->Arg(32)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharpeningStageFrame)->Arg(32)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestructionStageFrame)->Arg(32)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
