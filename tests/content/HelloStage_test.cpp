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
#include "engine/ui/Canvas.h"
#include "game/core/ClientConfig.h"
#include "game/core/FacesController.h"
#include "game/core/StagesController.h"
#include "game/core/Tooth.h"
#include "game/debug/AutoPlayer.h"
#include "game/economy/ClientsController.h"
#include "game/economy/GoldController.h"
#include "game/issues/braces/Braces.h"
#include "game/services/RemoteConfigHelper.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

#include <gtest/gtest.h>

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
    // Including those that ask for treatments the game cannot show yet: they are left out, and a
    // stage with nothing else gets plaque, so that no player is held at a stage that cannot end.
    engine::MemoryPrefs prefs;
    const auto results = PlayShippedGame(prefs, 20, 20 * 120.0);
    ASSERT_EQ(results.size(), 20u);
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].stage, static_cast<int>(i));
        EXPECT_TRUE(results[i].success) << "stage " << i;
    }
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
                                           PlacedIssuesCase{"water", ToothIssueDefinition::SuckWater}),
                         [](const auto& info) { return std::string(info.param.name); });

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
