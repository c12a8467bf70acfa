// Whole runs of the shipped game through the studio's screens: the bot plays 15 stages with the videos
// watched, closed early, refused or never available, and goes through the result screen, the
// progression screen, the gift, the level reward and the upgraded studio each time they open. The run
// always reaches the next stage, and what is stored at the end (level, points, gold) is what the event
// trace says happened.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameSession.h"
#include "content/ContentPaths.h"
#include "engine/prefs/PrefsTestSupport.h"
#include "game/debug/AutoPlayer.h"

namespace dentist {
namespace {

using engine::prefs_test::RawDb;
using engine::prefs_test::TempDir;

// One line of the trace: the event's name and its arguments as written.
struct TraceLine {
    std::string event;
    std::string args;
};

// Picks the two fields out by plain text search, with no JSON parser. A line that lacks either key
// is passed over, and a file that cannot be opened gives an empty list, which the counts in the
// test then fail on.
std::vector<TraceLine> ReadTrace(const std::string& path) {
    std::vector<TraceLine> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // The offsets used below are the lengths of these keys: 9 characters for the event key
        // with its opening quote, 8 for the args key with its bracket.
        const auto e = line.find("\"event\":\"");
        const auto a = line.find("\"args\":[");
        if (e == std::string::npos || a == std::string::npos) continue;
        const auto eEnd = line.find('"', e + 9);
        // The arguments run to the last bracket on the line, so a nested array stays whole. From
        // {"event":"A.B","args":[3,true]} come A.B and 3,true.
        lines.push_back({line.substr(e + 9, eEnd - e - 9), line.substr(a + 8, line.rfind(']') - a - 8)});
    }
    return lines;
}

// One way of playing the run: offers and skipEvery go to the session's options as they are, and
// name becomes the test's suffix. A skipEvery of 0 means that no stage is skipped.
struct Case {
    const char* name;
    const char* offers;
    bool videosReady;
    int skipEvery;
};

class StudioRuns : public ::testing::TestWithParam<Case> {
protected:
    TempDir dir;

    // The shipped stand-in's settings, with or without rewarded videos to show.
    std::string SdkSettings(bool videosReady) {
        std::ifstream in(DefaultSdkSettings());
        std::stringstream text;
        text << in.rdbuf();
        std::string settings = text.str();
        // The search for the flag starts at the rewardedAds key, so a ready flag in an earlier
        // section keeps its value. The 13 is the length of the text replaced, which must be
        // spelled exactly so in the settings. If it is not found, replace throws and the case
        // fails instead of running with videos on.
        if (!videosReady) {
            const auto at = settings.find("\"rewardedAds\"");
            const auto ready = settings.find("\"ready\": true", at);
            settings.replace(ready, 13, "\"ready\": false");
        }
        const std::string path = dir.File("sdk.json");
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before its path is handed to the session.
        std::ofstream(path) << settings;
        return path;
    }
};

TEST_P(StudioRuns, ReachTheNextStageEveryTimeAndStoreWhatHappened) {
    const Case& c = GetParam();
    constexpr int kStages = 15;
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.stages = kStages;
    options.seed = 4;
    options.prefsPath = dir.File("prefs.sqlite3");
    options.tracePath = dir.File("trace.jsonl");
    options.sdkSettings = SdkSettings(c.videosReady);
    options.offers = c.offers;
    options.skipEvery = c.skipEvery;

    // Declared outside the block because the callback writes to it by reference and the checks
    // read it once the session is gone. The block ends the session before its trace and its store
    // are opened.
    std::vector<AutoPlayer::StageResult> results;
    {
        testing::internal::CaptureStdout();
        GameSession session(options);
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        session.StartAutoPlayer().onStageResult = [&](const AutoPlayer::StageResult& r) { results.push_back(r); };
        // At most 72000 frames, twenty minutes of game time, so a bot stuck on a screen ends in a
        // failed count and not in an endless loop.
        for (int frame = 0; frame < 60 * 60 * 20 && !session.stagesDone(); ++frame) session.Frame(1.0 / 60.0);
        session.End(0);
        testing::internal::GetCapturedStdout();
    }
    // This has to stop the test on failure, since the loop below indexes kStages results.
    ASSERT_EQ(results.size(), static_cast<std::size_t>(kStages)) << "the bot was held on a screen";
    for (int i = 0; i < kStages; ++i) {
        const AutoPlayer::StageResult& r = results[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.stage, i) << "each stage leads to the next";
        EXPECT_TRUE(r.success) << "stage " << i;
        // With skipEvery 4, stages 3, 7 and 11 must be the skipped ones. Testing for zero first
        // keeps the remainder from dividing by zero.
        EXPECT_EQ(r.skipped, c.skipEvery > 0 && i % c.skipEvery == c.skipEvery - 1) << "stage " << i;
    }

    const std::vector<TraceLine> trace = ReadTrace(options.tracePath);
    std::map<std::string, int> count;
    int upgrades = 0;
    // Each matching event overwrites these, so after the loop they hold the final values, kept as
    // text to compare with the stored text.
    std::string lastProgress, lastGold;
    for (const TraceLine& l : trace) {
        ++count[l.event];
        if (l.event == "StudioUpgradesController.StudioUpgraded" && l.args.ends_with(",true")) ++upgrades;
        if (l.event == "StudioUpgradesController.ProgressChanged") lastProgress = l.args.substr(0, l.args.find(','));
        // An empty text marks progress that was hidden last, and the check of the stored points is
        // then left out.
        if (l.event == "StudioUpgradesController.RequestProgressHide") lastProgress = "";
        if (l.event == "GoldController.GoldAmountChanged") lastGold = l.args;
    }
    RawDb db(options.prefsPath);
    // A key that was never written counts as 0, which matches a run without upgrades.
    EXPECT_EQ(db.Value("UpgradeLevel").value_or("0"), std::to_string(upgrades));
    if (!lastProgress.empty()) {
        EXPECT_EQ(db.Value("UpgradePoints").value_or("0"), lastProgress);
    }
    EXPECT_EQ(db.Value("Gold").value_or("0"), lastGold);
    EXPECT_EQ(db.Value("Stage").value_or("0"), std::to_string(kStages));

    EXPECT_GT(count["ProgressionRewardWindow.GiftWindow"], 0) << "the progression screen opened";
    EXPECT_GT(count["GiftWindow.GiftWindowClosed"], 0) << "a gift was given";
    EXPECT_GT(upgrades, 0);
    // Wrapped in a string because comparing two char pointers would compare addresses. This holds
    // for Watched and Skipped; Unavailable also asks to watch but has no video. The comparisons
    // below work both ways: the events must occur in these cases and must be absent in the others.
    const bool watched = c.videosReady && std::string(c.offers) == "watch";
    EXPECT_EQ(count["DoubleGoldButton.MultiplyGoldRequested"] > 0, watched);
    EXPECT_EQ(count["StudioUpgradedWindow.DoubleRewardRequested"] > 0, watched);
    EXPECT_EQ(count["SkinsController.SkinForAdPurchaseCompleted"] > 0, watched);
    EXPECT_EQ(count["SkipLevelButton.SkipLevelRequested"] > 0, c.skipEvery > 0);
    // Wider than watched: a video closed early still starts the purchase, but must not lead to the
    // multiplied gold.
    const bool tried = c.videosReady && std::string(c.offers) != "refuse";
    EXPECT_EQ(count["DoubleGoldButton.DoubleGoldPurchaseStarted"] > 0, tried);
    if (!c.videosReady) {
        EXPECT_EQ(count["ChairWindow.RewardButtonPressed"], 0) << "no video, no offer";
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, StudioRuns,
                         ::testing::Values(Case{"Watched", "watch", true, 0},
                                           Case{"ClosedEarly", "close-early", true, 0},
                                           Case{"Refused", "refuse", true, 0}, Case{"Unavailable", "watch", false, 0},
                                           Case{"Skipped", "watch", true, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dentist
