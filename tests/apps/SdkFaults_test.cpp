// The shipped game against a publisher SDK that misbehaves: offline, a flapping network, remote values
// that never come or come late, adverts never ready, videos closed early, callbacks that never come,
// decision points never answered or answered late, analytics that throw. In each case the bot plays ten
// stages headless through the result screens, the offers, the shop and the studio's windows, and
// - no stage holds it: each one ends within a bounded number of frames;
// - no reward without a watched video: each reward comes after a video the SDK reported watched;
// - no gold is lost: gold drops only by a skin's price, and rises only by play, the stage's bonus or
//   a doubling;
// - the stored progress never goes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "GameSession.h"
#include "content/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "game/core/StagesController.h"
#include "game/core/StoredKeys.h"
#include "game/debug/AutoPlayer.h"
#include "game/economy/GoldController.h"
#include "game/economy/SkinsController.h"
#include "game/economy/SkipLevelButton.h"
#include "game/economy/StudioUpgradedWindow.h"
#include "game/economy/StudioUpgradesController.h"
#include "sdk/NKPSdk.h"

namespace dentist {
namespace {

using engine::prefs_test::RawDb;
using engine::prefs_test::TempDir;

constexpr int kStages = 10;
// The longest one stage may take with its screens, in frames: the slowest stage the bot plays, plus
// the bot's patience for each offer whose video never answers.
constexpr std::int64_t kStageFrames = 60 * 150;

// Whether the videos can pay in a row.
enum class Videos { Pay, Never, Maybe };

struct FaultCase {
    const char* name;
    const char* sdk;  // merged over the shipped stand-in's settings
    Videos videos;
};

// What the run showed, gathered from the game's events as they came.
struct Ledger {
    struct GoldChange {
        std::int64_t frame;
        int delta;
        bool inPlay;
    };
    engine::Engine* engine = nullptr;
    int gold = 0;
    std::vector<GoldChange> changes;
    std::multiset<std::tuple<std::int64_t, int>> purchases, bonuses, doublings;  // (frame, amount)
    int rewards = 0;
    std::vector<std::string> unearned;  // rewards given without a watched video to pay for them
    int upgrades = 0;

    std::int64_t Frame() const { return engine ? engine->time().frameCount() : -1; }
    static int WatchedVideos() {
        const auto& ends = NKPSdk::activity().advertEnds;
        return static_cast<int>(
            std::count(ends.begin(), ends.end(), NKPSdkActivity::AdvertEnd{NKPAdFormat::Rewarded, true}));
    }
    void Reward(const char* what) {
        if (++rewards > WatchedVideos()) unearned.push_back(std::string(what) + " at frame " + std::to_string(Frame()));
    }

    void OnGold(int amount) {
        const StagesController* stages = StagesController::Instance();
        changes.push_back({Frame(), amount - gold, stages && stages->stageInProgress()});
        gold = amount;
    }
    void OnSkinUnlocked(SkinType, int, int cost) {
        if (cost > 0) purchases.insert({Frame(), cost});
    }
    void OnBonus(int bonus, float) { bonuses.insert({Frame(), bonus}); }
    void OnDoubled(int added) {
        doublings.insert({Frame(), added});
        Reward("doubled gold");
    }
    void OnSkinForAd() { Reward("a skin for a video"); }
    void OnSkip() { Reward("a skip"); }
    void OnDoubleUpgrade() { Reward("a second upgrade"); }
    void OnUpgraded(StudioUpgrade, bool) { ++upgrades; }

    void Listen() {
        GoldController::GoldAmountChanged.Subscribe(this, &Ledger::OnGold);
        GoldController::StudioUpgradeBonusEarned.Subscribe(this, &Ledger::OnBonus);
        GoldController::GoldDoubled.Subscribe(this, &Ledger::OnDoubled);
        SkinsController::SkinUnlocked.Subscribe(this, &Ledger::OnSkinUnlocked);
        SkinsController::SkinForAdPurchaseCompleted.Subscribe(this, &Ledger::OnSkinForAd);
        SkipLevelButton::SkipLevelRequested.Subscribe(this, &Ledger::OnSkip);
        StudioUpgradedWindow::DoubleRewardRequested.Subscribe(this, &Ledger::OnDoubleUpgrade);
        StudioUpgradesController::StudioUpgraded.Subscribe(this, &Ledger::OnUpgraded);
    }
    void StopListening() {
        GoldController::GoldAmountChanged.Unsubscribe(this, &Ledger::OnGold);
        GoldController::StudioUpgradeBonusEarned.Unsubscribe(this, &Ledger::OnBonus);
        GoldController::GoldDoubled.Unsubscribe(this, &Ledger::OnDoubled);
        SkinsController::SkinUnlocked.Unsubscribe(this, &Ledger::OnSkinUnlocked);
        SkinsController::SkinForAdPurchaseCompleted.Unsubscribe(this, &Ledger::OnSkinForAd);
        SkipLevelButton::SkipLevelRequested.Unsubscribe(this, &Ledger::OnSkip);
        StudioUpgradedWindow::DoubleRewardRequested.Unsubscribe(this, &Ledger::OnDoubleUpgrade);
        StudioUpgradesController::StudioUpgraded.Unsubscribe(this, &Ledger::OnUpgraded);
    }
};

// The stored progress at one moment; later moments must be no less.
struct Progress {
    int stage = 0, lastCompleted = 0, level = 0, points = 0;
    std::size_t teeth = 0, gems = 0, chairs = 0;

    static std::size_t Count(const std::string& ids) {
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), ';')) + 1;
    }
    static Progress Read(const engine::PrefsStore& p) {
        namespace k = StoredKeys;
        return {k::Read(p, k::Stage),
                k::Read(p, k::LastLevelCompleted),
                k::Read(p, k::UpgradeLevel),
                k::Read(p, k::UpgradePoints),
                Count(k::Read(p, k::UnlockedTeeth)),
                Count(k::Read(p, k::UnlockedGems)),
                Count(k::Read(p, k::UnlockedChairs))};
    }
    // What went back since `before`, or empty.
    std::string BackFrom(const Progress& before) const {
        std::string back;
        if (stage < before.stage) back += " Stage";
        if (lastCompleted < before.lastCompleted) back += " lastLevelCompleted";
        if (level < before.level) back += " UpgradeLevel";
        // Points go back only to 0, when they pay for an upgrade (the level follows once the gift is closed).
        if (points < before.points && points != 0) back += " UpgradePoints";
        if (teeth < before.teeth || gems < before.gems || chairs < before.chairs) back += " unlocked skins";
        return back;
    }
};

class SdkFaults : public ::testing::TestWithParam<FaultCase> {
protected:
    TempDir dir;

    std::string SdkSettings(const char* patch) {
        std::ifstream in(DefaultSdkSettings());
        nlohmann::json settings = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
        settings.merge_patch(nlohmann::json::parse(patch));
        const std::string path = dir.File("sdk.json");
        std::ofstream(path) << settings.dump(2);
        return path;
    }
};

TEST_P(SdkFaults, NeverStuckNeverUnearnedNeverLost) {
    const FaultCase& c = GetParam();
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.stages = kStages;
    options.seed = 5;
    options.prefsPath = dir.File("prefs.sqlite3");
    options.sdkSettings = SdkSettings(c.sdk);
    options.offers = "watch";
    options.skipEvery = 4;

    Ledger ledger;
    ledger.Listen();
    std::vector<AutoPlayer::StageResult> results;
    std::vector<std::int64_t> resultFrames;
    std::vector<std::string> wentBack;
    Progress last;
    {
        testing::internal::CaptureStdout();
        GameSession session(options);
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        ledger.engine = &session.engine();
        session.StartAutoPlayer().onStageResult = [&](const AutoPlayer::StageResult& r) {
            results.push_back(r);
            resultFrames.push_back(session.frameCount());
        };
        const auto* prefs = session.engine().service<engine::PrefsStore>();
        ASSERT_NE(prefs, nullptr);
        for (std::int64_t frame = 0; frame < kStageFrames * kStages && !session.stagesDone(); ++frame) {
            session.Frame(1.0 / 60.0);
            if (frame % 30 != 0) continue;
            const Progress now = Progress::Read(*prefs);
            if (const std::string back = now.BackFrom(last); !back.empty())
                wentBack.push_back("frame " + std::to_string(frame) + ":" + back);
            last = now;
        }
        last = Progress::Read(*prefs);
        session.End(0);
        testing::internal::GetCapturedStdout();
    }
    ledger.StopListening();

    // Never stuck.
    ASSERT_EQ(results.size(), static_cast<std::size_t>(kStages)) << "the bot was held on a screen";
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::int64_t took = resultFrames[i] - (i == 0 ? 0 : resultFrames[i - 1]);
        EXPECT_LE(took, kStageFrames) << "stage " << results[i].stage << " took " << took << " frames";
        if (i > 0) {
            EXPECT_GE(results[i].stage, results[i - 1].stage);
        }
    }

    // No reward without a watched video.
    EXPECT_EQ(ledger.unearned, std::vector<std::string>{});
    if (c.videos == Videos::Never) {
        EXPECT_EQ(ledger.rewards, 0);
    }
    if (c.videos == Videos::Pay) {
        EXPECT_GT(ledger.rewards, 0) << "the offers were taken";
    }

    // No gold lost: every drop is a purchase of that price, every rise outside play a bonus or a doubling.
    auto purchases = ledger.purchases;
    auto bonuses = ledger.bonuses;
    auto doublings = ledger.doublings;
    auto take = [](auto& set, std::int64_t frame, int amount) {
        const auto it = set.find({frame, amount});
        if (it == set.end()) return false;
        set.erase(it);
        return true;
    };
    for (const Ledger::GoldChange& g : ledger.changes) {
        if (g.delta < 0) {
            EXPECT_TRUE(take(purchases, g.frame, -g.delta)) << "gold fell by " << -g.delta << " at frame " << g.frame;
        } else if (g.delta > 0 && !take(doublings, g.frame, g.delta) && !take(bonuses, g.frame, g.delta)) {
            EXPECT_TRUE(g.inPlay) << "gold rose by " << g.delta << " at frame " << g.frame << " outside play";
        }
    }
    EXPECT_TRUE(purchases.empty()) << "a skin was bought without paying";

    // The stored progress never went back, and the file holds what the run ended with.
    EXPECT_EQ(wentBack, std::vector<std::string>{});
    RawDb db(options.prefsPath);
    EXPECT_EQ(db.Value("Gold").value_or("0"), std::to_string(ledger.gold));
    EXPECT_EQ(db.Value("Stage").value_or("0"), std::to_string(last.stage));
    EXPECT_EQ(db.Value("UpgradeLevel").value_or("0"), std::to_string(last.level));
    EXPECT_GT(last.stage, 0);

    // The run went through the studio and the shop.
    EXPECT_GT(ledger.upgrades, 0) << "the studio was upgraded";
    EXPECT_FALSE(ledger.purchases.empty()) << "a skin was bought";
}

// A network that comes and goes every few seconds for the whole run.
std::string FlappingNetwork() {
    std::string schedule;
    for (int at = 10; at < 1800; at += 7)
        schedule += (schedule.empty() ? "" : ", ") + std::string(R"({"at": )") + std::to_string(at) +
                    R"(, "online": )" + ((at / 7) % 2 ? "false" : "true") + "}";
    return R"({"network": {"online": true, "schedule": [)" + schedule + "]}}";
}
const std::string kFlapping = FlappingNetwork();

INSTANTIATE_TEST_SUITE_P(
    Faults, SdkFaults,
    ::testing::Values(
        FaultCase{"NoFault", "{}", Videos::Pay},
        FaultCase{"Offline", R"({"network": {"online": false}})", Videos::Never},
        FaultCase{"FlappingNetwork", kFlapping.c_str(), Videos::Maybe},
        FaultCase{"RemoteConfigNeverFetched", R"({"remoteConfig": {"fetchCompletesAfter": null}})", Videos::Pay},
        FaultCase{"RemoteConfigLate", R"({"remoteConfig": {"fetchCompletesAfter": 40}})", Videos::Pay},
        FaultCase{
            "AdvertsNeverReady",
            R"({"interstitials": {"ready": false}, "rewardedAds": {"ready": false}, "promotion": {"ready": false}})",
            Videos::Never},
        FaultCase{"VideosClosedEarly", R"({"rewardedAds": {"outcome": "closed_early"}})", Videos::Never},
        FaultCase{"CallbacksNeverCalled",
                  R"({"interstitials": {"callsBack": false}, "rewardedAds": {"callsBack": false},
                      "promotion": {"callsBack": false}})",
                  Videos::Never},
        FaultCase{"DecisionPointsNeverAnswered",
                  R"({"decisionPoints": {"answers": {"needGLD": "never", "abTestOnSessionStart": "never"}}})",
                  Videos::Pay},
        FaultCase{"DecisionPointsLate", R"({"decisionPoints": {"answerAfter": 30}})", Videos::Pay},
        FaultCase{"DeltaDnaNeverReady", R"({"deltaDna": {"reportAfter": null}})", Videos::Pay},
        FaultCase{"AnalyticsFailing", R"({"analytics": {"fails": true}})", Videos::Pay}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dentist
