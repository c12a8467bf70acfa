// Hello, stage: the whole game from start-up to a won stage, played the way a player plays it.
//
// The loading scene starts the publisher services (here the local stand-in, with default settings),
// waits for remote configuration, and opens the main scene. The main scene spawns stage 0: a client,
// 32 teeth, three of them covered in plaque, and the drill. The bot taps nothing on the very first run
// (the first stage starts by itself), drags the finger so the drill rubs each plaque shell off, and the
// stage is won. Gold is earned for each cleaned tooth and kept in the preference store.
#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumNames.h"
#include "engine/di/AssetStore.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/ClientConfig.h"
#include "game/core/FacesController.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"
#include "game/debug/AutoPlayer.h"
#include "game/economy/ClientsController.h"
#include "game/economy/GoldController.h"
#include "game/issues/braces/Braces.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/issues/grills/GoldenGrills.h"
#include "game/issues/engraving/EngraveController.h"
#include "game/services/RemoteConfigHelper.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The shipped game from start-up, the store as it is and the bot as the pointer, until `stages` stages
// finished or `seconds` of game time went by. `seed` seeds the game's random numbers; `assets` may name
// a folder of other design data; `afterPlay` runs before the game is torn down (to let go of what a
// test listened to).
std::vector<AutoPlayer::StageResult> PlayShippedGame(engine::PrefsStore& prefs, int stages, double seconds,
                                                     std::uint32_t seed = 1, const fs::path& assets = DefaultAssetsDir(),
                                                     const std::function<void()>& afterPlay = {}) {
    RemoteConfigHelper::ResetForTests();
    engine::LogCapture quiet;  // the start-up's log lines are checked elsewhere
    engine::di::AssetStore store{assets};
    GameAssets gameAssets(store);
    EXPECT_TRUE(store.ok()) << store.Report();
    engine::Platform platform;
    platform.ConfigureHeadless(seed);
    engine::UiScreen screen{{720.0f, 1280.0f}};  // the screens lay out on the pointer's pixels
    std::vector<AutoPlayer::StageResult> results;
    {
        engine::Engine engine;
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        engine.SetService<engine::UiScreen>(&screen);
        std::string error;
        const std::optional<NKPSettings> sdk = NKPSettings::Load(DefaultSdkSettings(), error);
        EXPECT_TRUE(sdk) << error;  // the shipped stand-in's settings: its adverts close by themselves
        NKPSdk::Install(engine, sdk.value_or(NKPSettings{}));

        AutoPlayer bot(engine);
        engine.input().SetBackend(&bot);
        bot.onStageResult = [&](const AutoPlayer::StageResult& r) { results.push_back(r); };

        GameScenes::Register(engine, gameAssets);
        engine.LoadScene(GameScenes::kLoading, true);
        for (int frame = 0; frame < seconds * 60 && static_cast<int>(results.size()) < stages; ++frame)
            engine.Frame(1.0 / 60);
        if (afterPlay) afterPlay();
        engine.Shutdown();
        NKPSdk::Reset();
    }
    // Every component let go of every event it listened to.
    EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    return results;
}

// A copy of the shipped design data with its stage list replaced.
fs::path AssetsWithStages(const std::string& name, const std::string& stagesJson) {
    const fs::path dir = fs::path(testing::TempDir()) / name;
    fs::remove_all(dir);
    fs::copy(DefaultAssetsDir(), dir, fs::copy_options::recursive);
    std::ofstream(dir / "stages_control.json") << stagesJson;
    return dir;
}

}  // namespace

TEST(HelloStage, TheBotWinsTheFirstStageAndItsGoldIsKept) {
    engine::MemoryPrefs prefs;
    const auto results = PlayShippedGame(prefs, 1, 60.0);
    ASSERT_EQ(results.size(), 1u) << "no stage finished within a minute of game time";
    const AutoPlayer::StageResult& result = results.front();
    EXPECT_EQ(result.stage, 0);
    EXPECT_TRUE(result.success);
    EXPECT_GT(result.goldEarned, 0);
    EXPECT_EQ(prefs.GetInt("Stage", 0), 1);  // the next stage to play, saved at once
    EXPECT_EQ(prefs.GetInt("Gold", 0), result.goldEarned);
}

TEST(HelloStage, EveryShippedStageCanBeWon) {
    // The whole list as a player meets it, one stage after another from a fresh store: every stage it
    // plays by number (all but the last entry), then one past the list, which replays one of them.
    engine::di::AssetStore store{DefaultAssetsDir()};
    const int played = static_cast<int>(GameAssets(store).stages_control.size()) - 1;
    engine::MemoryPrefs prefs;
    const auto results = PlayShippedGame(prefs, played + 1, (played + 1) * 120.0);
    ASSERT_EQ(results.size(), static_cast<std::size_t>(played + 1));
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].stage, static_cast<int>(i));
        EXPECT_TRUE(results[i].success) << "stage " << i << ": " << AutoPlayer::Describe(results[i]);
    }
    EXPECT_EQ(prefs.GetInt("Stage", 0), played + 1);
}

TEST(HelloStage, TheCollectionHoldsEveryClientMetOnTheWay) {
    // Stage after stage the bot meets clients; from the fourth on a popup asks to be closed, which it
    // does. The collection then holds exactly the clients of the faces spawned, in the order met.
    struct Met {
        std::vector<std::string> faces, collection;
        void OnFaceSpawned(Face*, const StageConfig& stage) {
            const std::string name = stage.clientConfig ? stage.clientConfig->name : "?";
            if (std::find(faces.begin(), faces.end(), name) == faces.end()) faces.push_back(name);
        }
    } met;
    FacesController::FaceSpawned.Subscribe(&met, &Met::OnFaceSpawned);
    engine::MemoryPrefs prefs;
    const auto results = PlayShippedGame(prefs, 8, 8 * 120.0, 3, DefaultAssetsDir(), [&] {
        FacesController::FaceSpawned.Unsubscribe(&met, &Met::OnFaceSpawned);
        for (const ClientConfig* client : ClientsController::Instance()->unlockedClients())
            met.collection.push_back(client->name);
    });
    ASSERT_EQ(results.size(), 8u);
    EXPECT_GE(met.faces.size(), 4u);  // enough to have shown the popup at least once
    EXPECT_EQ(met.collection, met.faces);
}

TEST(HelloStage, APlacedDeadToothIsCleanedAsPlaque) {
    // Two named teeth marked as dead and nothing at random: the stage treats them as plaque, so the
    // start-up's check of what can be shown must keep them.
    const fs::path assets = AssetsWithStages("placed_decay_assets", R"([
        {"client": "Mia", "teethIssues": [{"id": 11, "issue": "Decay"}, {"id": 36, "issue": "Decay"}]}
    ])");
    struct PlaqueFixes {
        int count = 0;
        void OnFixed(Tooth*, ToothIssueDefinition kind) { count += kind == ToothIssueDefinition::Plaque; }
    } fixes;
    Tooth::IssueFixed.Subscribe(&fixes, &PlaqueFixes::OnFixed);
    engine::MemoryPrefs prefs;
    const auto results = PlayShippedGame(prefs, 1, 120.0, 1, assets,
                                         [&] { Tooth::IssueFixed.Unsubscribe(&fixes, &PlaqueFixes::OnFixed); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(fixes.count, 2);
}

// One stage of a single mechanic on four named teeth, front and back, in both jaws: the bot treats
// every one of them with that mechanic's tool and wins.
struct PlacedIssuesCase {
    const char* name;
    ToothIssueDefinition kind;
    friend void PrintTo(const PlacedIssuesCase& c, std::ostream* os) { *os << c.name; }
};

class HelloStagePlaced : public ::testing::TestWithParam<PlacedIssuesCase> {};

TEST_P(HelloStagePlaced, TheBotTreatsEveryPlacedTooth) {
    const PlacedIssuesCase c = GetParam();
    const std::string kind(engine::EnumToString(c.kind));
    std::string issues;
    for (int id : {11, 26, 37, 43})
        issues += std::string(issues.empty() ? "" : ", ") + R"({"id": )" + std::to_string(id) + R"(, "issue": ")" +
                  kind + R"("})";
    const fs::path assets =
        AssetsWithStages(std::string(c.name) + "_assets", R"([{"client": "Mia", "teethIssues": [)" + issues + "]}]");
    struct Fixes {
        ToothIssueDefinition kind;
        int count = 0;
        void OnFixed(Tooth*, ToothIssueDefinition fixed) { count += fixed == kind; }
    } fixes{c.kind};
    Tooth::IssueFixed.Subscribe(&fixes, &Fixes::OnFixed);
    engine::MemoryPrefs prefs;
    const auto results =
        PlayShippedGame(prefs, 1, 120.0, 1, assets, [&] { Tooth::IssueFixed.Unsubscribe(&fixes, &Fixes::OnFixed); });
    ASSERT_EQ(results.size(), 1u) << "the stage did not finish within two minutes of game time";
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(fixes.count, 4);
}

INSTANTIATE_TEST_SUITE_P(Mechanics, HelloStagePlaced,
                         ::testing::Values(PlacedIssuesCase{"caries", ToothIssueDefinition::Caries},
                                           PlacedIssuesCase{"water", ToothIssueDefinition::SuckWater},
                                           PlacedIssuesCase{"grills", ToothIssueDefinition::GoldenGrill},
                                           PlacedIssuesCase{"sharpening", ToothIssueDefinition::ShapeChange},
                                           PlacedIssuesCase{"destruction", ToothIssueDefinition::Destruction}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shipped stages that plate teeth at random (the first three among them): each is won, with every
// grill the stage asked for plated and paid for, and each paid after its tooth's fix.
TEST(HelloStage, TheShippedGrillStagesArePlatedAndPaid) {
    engine::di::AssetStore store{DefaultAssetsDir()};
    const GameAssets shipped(store);
    std::vector<int> grillStages;
    for (std::size_t i = 0; i < shipped.stages_control.size() && grillStages.size() < 3; ++i)
        if (shipped.stages_control[i].topGoldenGrillsMin > 0 || shipped.stages_control[i].botGoldenGrillsMin > 0)
            grillStages.push_back(static_cast<int>(i));
    ASSERT_EQ(grillStages.size(), 3u) << "three of the shipped stages bring golden grills";
    EXPECT_LT(grillStages.back(), 30);
    for (int stage : grillStages) {
        SCOPED_TRACE(stage);
        struct Plating {
            int asked = 0, fixed = 0, paid = 0, paidBeforeFix = 0;
            void OnReady(Tooth*, ToothIssueDefinition kind) { asked += kind == ToothIssueDefinition::GoldenGrill; }
            void OnFixed(Tooth*, ToothIssueDefinition kind) { fixed += kind == ToothIssueDefinition::GoldenGrill; }
            void OnPaid() {
                ++paid;
                paidBeforeFix += paid > fixed;
            }
        } plating;
        Tooth::ReadyToClean.Subscribe(&plating, &Plating::OnReady);
        Tooth::IssueFixed.Subscribe(&plating, &Plating::OnFixed);
        GoldenGrills::Removed.Subscribe(&plating, &Plating::OnPaid);
        engine::MemoryPrefs prefs;
        prefs.SetInt("FTUE", 0);
        prefs.SetInt("Stage", stage);
        const auto results = PlayShippedGame(prefs, 1, 180.0, 1, DefaultAssetsDir(), [&] {
            Tooth::ReadyToClean.Unsubscribe(&plating, &Plating::OnReady);
            Tooth::IssueFixed.Unsubscribe(&plating, &Plating::OnFixed);
            GoldenGrills::Removed.Unsubscribe(&plating, &Plating::OnPaid);
        });
        ASSERT_EQ(results.size(), 1u) << "the stage did not finish within three minutes of game time";
        EXPECT_EQ(results[0].stage, stage);
        EXPECT_TRUE(results[0].success);
        EXPECT_GE(plating.asked, 2);
        EXPECT_EQ(plating.fixed, plating.asked);
        EXPECT_EQ(plating.paid, plating.asked);
        EXPECT_EQ(plating.paidBeforeFix, 0);
    }
}

// A player who has played two stages, on a seed where the third stage leaves the last plaque on the
// upper right wisdom tooth (18) once the lower left one (38) is clean: the tool has to swing across the
// front to the other end of its range, not round the back of the mouth, where its bounds stop it.
TEST(HelloStage, TheBotCrossesFromOneBackMolarToTheOther) {
    engine::MemoryPrefs prefs;
    prefs.SetInt("FTUE", 0);
    prefs.SetInt("Stage", 2);
    const auto results = PlayShippedGame(prefs, 1, 120.0, 8);
    ASSERT_EQ(results.size(), 1u) << "stage 2 did not finish within two minutes of game time";
    EXPECT_EQ(results.front().stage, 2);
    EXPECT_TRUE(results.front().success);
}

TEST(HelloStage, TheBotPlacesBracesAcrossBothMidlines) {
    // Crooked teeth, braces on both sides of the upper and the lower midline after a little plaque: the
    // inserter must reach every ghost, swinging out to reload after each bracket.
    const fs::path assets = AssetsWithStages("braces_assets", R"([
        {"client": "Mia", "teethDistortion": 0.3, "teethIssues": [
            {"id": 11, "issue": "Plaque"},
            {"id": 12, "issue": "Braces"}, {"id": 11, "issue": "Braces"}, {"id": 21, "issue": "Braces"},
            {"id": 41, "issue": "Braces"}, {"id": 31, "issue": "Braces"}, {"id": 32, "issue": "Braces"}]}
    ])");
    // Each placement pays: the gold that comes while Attached is being raised (this listener hears it
    // first, having subscribed before the game's components).
    struct BracesPlaced {
        int attached = 0, fixed = 0;
        bool placing = false;
        std::vector<int> paid;
        void OnAttached() {
            ++attached;
            placing = true;
        }
        void OnGold(int amount) {
            if (placing) paid.push_back(amount);
            placing = false;
        }
        void OnFixed(Tooth*, ToothIssueDefinition kind) { fixed += kind == ToothIssueDefinition::Braces; }
    } placed;
    Braces::Attached.Subscribe(&placed, &BracesPlaced::OnAttached);
    GoldController::RequestFloatingLabel.Subscribe(&placed, &BracesPlaced::OnGold);
    Tooth::IssueFixed.Subscribe(&placed, &BracesPlaced::OnFixed);
    engine::MemoryPrefs prefs;
    const auto results = PlayShippedGame(prefs, 1, 120.0, 3, assets, [&] {
        Braces::Attached.Unsubscribe(&placed, &BracesPlaced::OnAttached);
        GoldController::RequestFloatingLabel.Unsubscribe(&placed, &BracesPlaced::OnGold);
        Tooth::IssueFixed.Unsubscribe(&placed, &BracesPlaced::OnFixed);
    });
    ASSERT_EQ(results.size(), 1u) << "the braces stage did not finish within two minutes of game time";
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(placed.attached, 6);
    EXPECT_EQ(placed.fixed, 6);
    engine::di::AssetStore store{DefaultAssetsDir()};
    const int income = GameAssets(store).gold.bracesPlacedIncome;
    EXPECT_EQ(placed.paid, std::vector<int>(6, income));
}

TEST(HelloStage, TheBotPullsEveryDeadToothAndPushesItsReplacementIn) {
    // Dead teeth drawn at random in both jaws, on a crooked mouth: the extractor grips each on touch, the
    // bot's finger pulls it out and, once the healthy tooth has swung in, pushes that one back. Each
    // tooth reports its pull and its replacement before its fix.
    const fs::path assets = AssetsWithStages("dead_tooth_assets", R"([
        {"client": "Mia", "stress": 1.0, "teethDistortion": 0.3, "topDecayedMin": 2, "topDecayedMax": 3,
         "botDecayedMin": 2, "botDecayedMax": 3}
    ])");
    struct Extractions {
        std::vector<std::string> lines;
        void OnPulled() { lines.push_back("Pulled"); }
        void OnRemoved() { lines.push_back("Removed"); }
        void OnFixed(Tooth*, ToothIssueDefinition kind) {
            if (kind == ToothIssueDefinition::Decay) lines.push_back("Fixed");
        }
    } log;
    for (std::uint32_t seed : {1u, 4u}) {
        SCOPED_TRACE(seed);
        log.lines.clear();
        DeadTooth::Pulled.Subscribe(&log, &Extractions::OnPulled);
        DeadTooth::Removed.Subscribe(&log, &Extractions::OnRemoved);
        Tooth::IssueFixed.Subscribe(&log, &Extractions::OnFixed);
        // A player who owns and wears the gold tooth skin: the new teeth come in gold.
        engine::MemoryPrefs prefs;
        prefs.SetString("UnlockedTeeth", "0;4");
        prefs.SetInt("SelectedToothSkin", 4);
        std::vector<std::string> newTeeth;
        const auto results = PlayShippedGame(prefs, 1, 120.0, seed, assets, [&] {
            DeadTooth::Pulled.Unsubscribe(&log, &Extractions::OnPulled);
            DeadTooth::Removed.Unsubscribe(&log, &Extractions::OnRemoved);
            Tooth::IssueFixed.Unsubscribe(&log, &Extractions::OnFixed);
            if (const TeethController* teeth = TeethController::Instance())
                for (const Tooth* tooth : teeth->teeth())
                    if (const engine::GameObject* view = tooth->View(ToothIssueDefinition::Decay))
                        if (const DeadTooth* dead = view->GetComponentInChildren<DeadTooth>(); dead && dead->isFixed())
                            newTeeth.push_back(dead->toothRenderer()->sharedMaterial()->name());
        });
        // (Each flashed when it was fixed, in a copy of the skin of its own.)
        EXPECT_EQ(newTeeth, std::vector<std::string>(4, "tooth_gold (Instance)"));
        ASSERT_EQ(results.size(), 1u) << "the dead-tooth stage did not finish within two minutes of game time";
        EXPECT_TRUE(results[0].success);
        // Four teeth; a tooth comes out before it is replaced, and its replacement is reported right
        // before its fix (two teeth gripped at once may interleave their pulls).
        int pulled = 0, removed = 0, fixed = 0;
        for (std::size_t i = 0; i < log.lines.size(); ++i) {
            const std::string& line = log.lines[i];
            pulled += line == "Pulled";
            removed += line == "Removed";
            fixed += line == "Fixed";
            EXPECT_LE(removed, pulled) << "at line " << i;
            if (line == "Fixed") {
                EXPECT_TRUE(i > 0 && log.lines[i - 1] == "Removed") << "at line " << i;
            }
        }
        EXPECT_EQ(pulled, 4);
        EXPECT_EQ(removed, 4);
        EXPECT_EQ(fixed, 4);
    }
}

// The shipped stages with engravings, in order and followed by another (the last entry of a list is
// never spawned): the bot follows each pattern spot by spot and accepts; each stage reports its
// engraving's accuracy once, high for such care.
TEST(HelloStage, TheBotEngravesTheShippedPatternsCarefully) {
    std::ifstream shipped(fs::path(DefaultAssetsDir()) / "stages_control.json");
    const nlohmann::json all = nlohmann::json::parse(shipped);
    nlohmann::json engraved = nlohmann::json::array();
    for (const nlohmann::json& stage : all)
        for (const nlohmann::json& issue : stage.value("teethIssues", nlohmann::json::array()))
            if (issue.value("issue", "") == "Engravings") {
                engraved.push_back(stage);
                break;
            }
    ASSERT_GE(engraved.size(), 3u);
    const std::size_t stages = engraved.size();
    engraved.push_back(all.front());
    const fs::path assets = AssetsWithStages("engraving_assets", engraved.dump());
    struct Accuracies {
        std::vector<float> values;
        void OnTotal(float accuracy) { values.push_back(accuracy); }
    } accuracies;
    EngraveController::TotalAccuracyChanged.Subscribe(&accuracies, &Accuracies::OnTotal);
    engine::MemoryPrefs prefs;
    const auto results = PlayShippedGame(prefs, static_cast<int>(stages), stages * 120.0, 2, assets, [&] {
        EngraveController::TotalAccuracyChanged.Unsubscribe(&accuracies, &Accuracies::OnTotal);
    });
    ASSERT_EQ(results.size(), stages) << "the engraving stages did not finish within two minutes each";
    for (const AutoPlayer::StageResult& r : results) EXPECT_TRUE(r.success) << "stage " << r.stage;
    ASSERT_EQ(accuracies.values.size(), stages);
    for (float a : accuracies.values) EXPECT_GE(a, 0.9f);
}
