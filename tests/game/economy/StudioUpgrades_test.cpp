// The studio's growth: the points a stage earns, what the progression screen leads to and when, the
// upgrade and its doubling by video, the replay at launch, the progress views and the rewarded offers
// around them (the gold offer, the skip, the level reward), each with a video watched, refused or
// never started.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/economy/BarWidget.h"
#include "game/economy/ChairWindow.h"
#include "game/economy/DoubleGoldAmountLabel.h"
#include "game/economy/DoubleGoldButton.h"
#include "game/economy/GiftWindow.h"
#include "game/economy/GoldConfig.h"
#include "game/economy/GoldController.h"
#include "game/economy/ProgressionRewardWindow.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/SkinsController.h"
#include "game/economy/SkipLevelButton.h"
#include "game/economy/StudioUpgradeGoldMultiplierLabel.h"
#include "game/economy/StudioUpgradeProgressViews.h"
#include "game/economy/StudioUpgradeSpriteController.h"
#include "game/economy/StudioUpgradedWindow.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/services/RemoteConfig.h"
#include "game/ui/CallbackButton.h"
#include "game/ui/Window.h"
#include "game/wrapper/NKWrapper.h"
#include "support/FakeRewardedVideos.h"

namespace {

// What the studio and the offers announce, in order, with the stored values seen at each moment.
struct Log {
    // Must be set before the first gift or skin event, since Stored() dereferences it; the fixture
    // does so before it subscribes.
    engine::MemoryPrefs* prefs = nullptr;
    std::vector<std::string> lines;
    // Gives level and points as stored when the event arrives, so "gift (stored 0/0)" proves that
    // the points were already spent in the store when the gift opened.
    std::string Stored() const {
        return " (stored " + std::to_string(prefs->GetInt("UpgradeLevel", 0)) + "/" +
               std::to_string(prefs->GetInt("UpgradePoints", 0)) + ")";
    }
    void Progress(int current, int total) {
        lines.push_back("progress " + std::to_string(current) + "/" + std::to_string(total));
    }
    void Hide() { lines.push_back("hide"); }
    // "new" is an upgrade just given and "replay" one restored at launch; only the first kind
    // opens the upgraded window.
    void Upgraded(StudioUpgrade u, bool isNew) {
        lines.push_back("upgraded " + u.upgradeSprite + (isNew ? " new" : " replay"));
    }
    void Level(int level) { lines.push_back("level " + std::to_string(level)); }
    void Doubled(StudioUpgrade u) { lines.push_back("doubled " + u.upgradeSprite); }
    void Gift() { lines.push_back("gift" + Stored()); }
    void Skin() { lines.push_back("skin window" + Stored()); }
    void Next() { lines.push_back("next level"); }
    void NextStage() { lines.push_back("next stage"); }
    void Multiply() { lines.push_back("multiply gold"); }
    void Skip() { lines.push_back("skip"); }
    // Shared by the gold, skip and upgrade offers, so the line does not tell which of them spoke;
    // a test has to know that from what it did.
    void Location(bool available) { lines.push_back(std::string("location ") + (available ? "1" : "0")); }
    // The one list used both to subscribe and to unsubscribe, so the two cannot drift apart.
    template <class F>
    void Each(F&& f) {
        f(StudioUpgradesController::ProgressChanged, &Log::Progress);
        f(StudioUpgradesController::RequestProgressHide, &Log::Hide);
        f(StudioUpgradesController::StudioUpgraded, &Log::Upgraded);
        f(StudioUpgradesController::StudioLevelChanged, &Log::Level);
        f(StudioUpgradesController::UpgradeDoubled, &Log::Doubled);
        f(StudioUpgradesController::OpenGiftWindow, &Log::Gift);
        f(StudioUpgradesController::OpenSkinWindow, &Log::Skin);
        f(StudioUpgradesController::NextLevel, &Log::Next);
        f(ChairWindow::RequestNextStage, &Log::NextStage);
        f(DoubleGoldButton::MultiplyGoldRequested, &Log::Multiply);
        f(SkipLevelButton::SkipLevelRequested, &Log::Skip);
        f(DoubleGoldButton::DoubleGoldPurchaseLocation, &Log::Location);
        f(SkipLevelButton::SkipLevelPurchaseLocation, &Log::Location);
        f(StudioUpgradedWindow::StudioUpgradePurchaseLocation, &Log::Location);
    }
};

// unlock is the id of the decoration the upgrade shows and lock the id of one it takes away, with
// 0 for none.
StudioUpgrade Upgrade(int cost, const std::string& picture, int unlock, std::vector<LevelReward> rewards = {},
                      int lock = 0) {
    StudioUpgrade u;
    u.costInStages = cost;
    u.upgradeSprite = picture;
    u.unlockSpriteId = unlock;
    u.lockSpriteId = lock;
    u.levelRewards = std::move(rewards);
    return u;
}

SkinsConfig Skins() {
    SkinsConfig c;
    const auto names = [](const char* prefix) {
        std::vector<std::string> out;
        for (int i = 0; i < 9; ++i) out.push_back(prefix + std::to_string(i));
        return out;
    };
    // With only skin 0 owned the price comes from entry 1, the 50.
    c.teethSkinsCosts = c.gemsSkinsCosts = c.chairSkinsCosts = {0, 50};
    c.teethSkins = names("tooth_");
    c.teethSkinsSprites = names("tile_tooth_");
    c.teethSpotColorsForGems.assign(9, engine::colors::white);
    c.teethSprayParticleColorStart = c.teethSprayParticleColorEnd = c.teethSpotColorsForGems;
    c.gemsSkins = names("gem_");
    c.gemSkinsSprites = names("tile_gem_");
    c.chairSkins = names("chair_");
    c.chairSkinsShopSprites = names("tile_chair_");
    return c;
}

class StudioTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // Tests add rewards to it after SetUp has bound it and before Launch(), and expect the
    // controllers to see them.
    StudioUpgradesConfig config;
    SkinsConfig skinsConfig = Skins();
    GoldConfig goldConfig;
    RemoteConfig features;
    engine::di::Container container;
    // Kept across Close() and Launch(), which is what lets a test play a restart of the game.
    engine::MemoryPrefs memory;
    Log log;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
    engine::Scene* scene = nullptr;
    FakeRewardedVideos* videos = nullptr;
    StudioUpgradesController* studio = nullptr;
    // Extra objects a test builds into the scene, before the first frame.
    std::function<void(engine::Scene&)> build;

    void SetUp() override {
        // The first upgrade costs 5 points, with chair 1 on offer at 2 and tooth 2 at 4. The later
        // ones cost 3, 4 and 4, and the palm removes decoration 1, the plant, when it appears.
        config.Upgrades = {Upgrade(5, "plant", 1, {{2, SkinType::Chair, 1}, {4, SkinType::Tooth, 2}}),
                           Upgrade(3, "clock", 2), Upgrade(4, "shelf", 3), Upgrade(4, "palm", 4, {}, 1)};
        // The three pauses differ, so the moment at which something happens also tells which way
        // the controller took: gift 1 s, skin reward 2 s, next stage 0.5 s.
        config.delayBeforeGiftWindow = 1.0f;
        config.delayBeforeRewardWindow = 2.0f;
        config.delayBeforeMainMenu = 0.5f;
        log.prefs = &memory;
        container.Bind(config);
        container.Bind(skinsConfig);
        container.Bind(goldConfig);
        container.Bind(features);
        log.Each([this](auto& event, auto handler) { event.Subscribe(&log, handler); });
    }
    // The game closes before the log unsubscribes, and after that the static events must have no
    // subscribers left, or a later test would call into a destroyed object.
    void TearDown() override {
        Close();
        log.Each([this](auto& event, auto handler) { event.Unsubscribe(&log, handler); });
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    void Launch() {
        platform = std::make_unique<engine::Platform>();
        platform->ConfigureHeadless(3);
        engine = std::make_unique<engine::Engine>();
        platform->Install(*engine);
        // Set before the scene loads, because level, points and the paid mark are read from it at
        // the start.
        engine->SetService<engine::PrefsStore>(&memory);
        engine->RegisterScene("Studio", [this](engine::Scene& s) {
            scene = &s;
            s.SetContainer(&container);
            // The test's own build step runs inside the batch too, so fields it assigns after
            // AddComponent, such as the buttons of a window, are in place when the batch ends.
            s.BeginBatch();
            videos = &s.CreateObject("Videos").AddComponent<FakeRewardedVideos>();
            s.CreateObject("Skins").AddComponent<SkinsController>();
            studio = &s.CreateObject("Studio").AddComponent<StudioUpgradesController>();
            if (build) build(s);
            s.EndBatch();
        });
        // No video service is set while the scene loads, since the fake is itself one of the
        // objects being created; it is handed over right after.
        NKWrapper::SetRewardedAds(nullptr);
        engine->LoadScene("Studio", true);
        NKWrapper::SetRewardedAds(videos);
        Step();
    }
    // Does nothing when the game is already closed, so a test may close it and leave TearDown to
    // call this again.
    void Close() {
        if (!engine) return;
        // Clears the wrapper's pointer before the fake it points to is destroyed with the scene.
        NKWrapper::SetRewardedAds(nullptr);
        engine->Shutdown();
        engine.reset();
        platform.reset();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
    }
    void Wait(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
    // Raises won stages, not skipped ones; with no level reward or payment in between, each adds
    // one point.
    void Win(int times = 1) {
        for (int i = 0; i < times; ++i) StagesController::StageFinished.Raise(i, true, false);
    }
    // A window object as the screens build it: its Window, and the component `T` beside it.
    template <class T>
    T& WindowWith(engine::Scene& s, const char* name) {
        // T is added last, to an object that already has its CanvasGroup and Window.
        engine::GameObject& go = s.CreateObject(name);
        go.AddComponent<engine::CanvasGroup>();
        go.AddComponent<Window>();
        return go.AddComponent<T>();
    }
    // Returns the lines so far and empties the log, so the next comparison covers only what
    // happened since this call.
    std::vector<std::string> Take() { return std::exchange(log.lines, {}); }
};

using Lines = std::vector<std::string>;

// The width runs from 80 at nothing to 475 at full: 3 of 5 gives 80 + 0.6 * 395 = 317. Past the
// cost the bar stops at 475 while the text goes on to "140%", and a cost of 0 counts as 0% instead
// of dividing by it.
TEST(StudioProgressViews, ReadThePointsAsAShareOfTheCost) {
    struct Case {
        int current, total;
        float width;
        const char* text;
    } cases[] = {{0, 5, 80.0f, "0%"},    {3, 5, 317.0f, "60%"},  {3, 4, 376.25f, "75%"},
                 {5, 5, 475.0f, "100%"}, {7, 5, 475.0f, "140%"}, {2, 0, 80.0f, "0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.total));
        EXPECT_FLOAT_EQ(StudioUpgradeProgressBarController::Width(c.current, c.total), c.width);
        EXPECT_EQ(StudioUpgradeProgressLabelController::Text(c.current, c.total), c.text);
    }
}

// The bonus is level times multiplier, so level 3 at 0.1 reads 30. Level 0 shows no text, a half
// per cent keeps its decimal, and whole numbers show no rounding remains of the float.
TEST(StudioProfitLabel, ShowsTheStudiosBonusInPerCent) {
    EXPECT_EQ(StudioUpgradeGoldMultiplierLabel::Text(0, 0.1f), "");
    EXPECT_EQ(StudioUpgradeGoldMultiplierLabel::Text(3, 0.1f), "Profit +30%");
    EXPECT_EQ(StudioUpgradeGoldMultiplierLabel::Text(1, 0.125f), "Profit +12.5%");
    EXPECT_EQ(StudioUpgradeGoldMultiplierLabel::Text(7, 0.1f), "Profit +70%");
}

// P = points read as the screen opens; cost 5 with presents at 2 and 5, cost 4 with P = 0.
TEST(ProgressionSegments, FillUpToThePointsAndAnimateTheNewest) {
    using S = ProgressionRewardWindow::Segment;
    // Segments are numbered from 1 and the presents list from 0, hence the id - 1.
    const auto row = [](int points, int cost, std::vector<bool> presents) {
        std::vector<S> out;
        for (int id = 1; id <= cost; ++id)
            out.push_back(
                ProgressionRewardWindow::SegmentState(id, points, cost, presents[static_cast<std::size_t>(id - 1)]));
        return out;
    };
    // The first value says whether a segment shows as filled, the second where its fill begins: 1
    // is already full, 0 is filled by the animation.
    const S still{true, 1.0f}, filling{true, 0.0f}, empty{false, 0.0f};
    // With 3 points the segments below 3 are still, segment 3 is the newest and animates, and 4
    // and 5 are empty.
    EXPECT_EQ(row(3, 5, {false, true, false, false, true}), (std::vector<S>{still, still, filling, empty, empty}));
    EXPECT_EQ(row(5, 5, {false, false, false, false, true}), (std::vector<S>{still, still, still, still, filling}));
    // 0 points draw like a completed row: three still segments and the last one filling. If that
    // last segment is a present it stays empty, unlike the paid row of 5 above, whose present at
    // the end does fill.
    EXPECT_EQ(row(0, 4, {false, false, false, false}), (std::vector<S>{still, still, still, filling}));
    EXPECT_EQ(row(0, 4, {false, false, false, true}), (std::vector<S>{still, still, still, empty}));
}

// Level 0 means no upgrade bought, so no "upgraded" line comes before the level and the cost of
// the first upgrade.
TEST_F(StudioTest, AFirstLaunchShowsNoneOfTheFirstUpgrade) {
    Launch();
    EXPECT_EQ(Take(), (Lines{"level 0", "progress 0/5"}));
}

TEST_F(StudioTest, WonAndSkippedStagesEarnAPointALostOneNothing) {
    Launch();
    Take();
    // The arguments after the stage number are success and skipped: a win, then a loss, then the
    // same stage skipped, which counts as a success.
    StagesController::StageFinished.Raise(0, true, false);
    StagesController::StageFinished.Raise(1, false, false);
    StagesController::StageFinished.Raise(1, true, true);
    EXPECT_EQ(Take(), (Lines{"progress 1/5", "progress 2/5"}));
    EXPECT_EQ(memory.GetInt("UpgradePoints", -1), 2);
}

TEST_F(StudioTest, NothingDueLeadsToTheNextStageAfterItsPause) {
    Launch();
    // One point is below the first reward at 2 and below the cost of 5, so neither window is due.
    Win();
    Take();
    ProgressionRewardWindow::GiftWindow.Raise();
    // 0.4 s lies before the 0.5 s pause and the 0.2 s that follow carry it past.
    Wait(0.4);
    EXPECT_TRUE(Take().empty());
    Wait(0.2);
    EXPECT_EQ(Take(), (Lines{"next level"}));
    // Stays false on this way, while a gift that is due sets it to true.
    EXPECT_FALSE(studio->autoNextLevel);
}

// 5 of 5: the points go back to 0 and are stored before the gift opens; the level rises only once the
// gift is closed.
TEST_F(StudioTest, APaidUpgradeIsGivenAsAGiftAndRaisesTheLevelWhenClosed) {
    Launch();
    Win(5);
    Take();
    ProgressionRewardWindow::GiftWindow.Raise();
    // The points are taken at once, but the total stays 5 because the level has not risen yet.
    EXPECT_EQ(Take(), (Lines{"progress 0/5"}));
    EXPECT_EQ(memory.GetInt("UpgradePoints", -1), 0);
    EXPECT_EQ(memory.GetInt("UpgradePaidFor", -1), 0);  // spent on level 0's upgrade, not yet given
    EXPECT_TRUE(studio->autoNextLevel);
    // Just past the gift's pause of 1 s.
    Wait(1.1);
    EXPECT_EQ(Take(), (Lines{"gift (stored 0/0)"}));
    GiftWindow::GiftWindowClosed.Raise();
    // The new cost of 3 belongs to the second upgrade, so the progress line has to come after the
    // level has risen.
    EXPECT_EQ(Take(), (Lines{"upgraded plant new", "level 1", "progress 0/3"}));
    EXPECT_EQ(memory.GetInt("UpgradeLevel", -1), 1);
    // The mark goes once the upgrade is given; if it stayed with a level that matched, the next
    // start would give an upgrade again.
    EXPECT_FALSE(memory.HasKey("UpgradePaidFor"));
}

// A game closed after the points were spent and before the gift window closed gives the upgrade at its
// next start, once: the points are not lost with nothing to show for them.
TEST_F(StudioTest, AnUpgradePaidForButNotGivenIsGivenAtTheNextStart) {
    Launch();
    Win(5);
    ProgressionRewardWindow::GiftWindow.Raise();
    Wait(1.1);  // the gift is on screen
    Close();
    // Drops the lines of the first run, so the next comparison holds only what the restart
    // announces.
    Take();
    Launch();
    // The mark names level 0 and the stored level is 0, so the upgrade is still owed. It comes
    // back as a replay, without the upgraded window.
    EXPECT_EQ(Take(), (Lines{"upgraded plant replay", "level 1", "progress 0/3"}));
    EXPECT_EQ(memory.GetInt("UpgradeLevel", -1), 1);
    EXPECT_EQ(memory.GetInt("UpgradePoints", -1), 0);
    EXPECT_FALSE(memory.HasKey("UpgradePaidFor"));
    Close();
    Take();
    // The level is now 1 and the mark is gone, so nothing more is given.
    Launch();  // and only once
    EXPECT_EQ(studio->currentUpgradeLevel(), 1);
}

// A mark left from an upgrade already given (its level is past the mark), or one for a level with no
// upgrade left, gives nothing, and goes.
TEST_F(StudioTest, AStaleUpgradeMarkGivesNothing) {
    struct Case {
        int storedLevel, mark, level;
    };
    // In the first case the mark of 0 lies behind level 1. In the second, mark and level agree at
    // 4, but the upgrades are numbered 0 to 3. In the third the mark of 5 is neither the stored
    // level nor an upgrade.
    for (const Case c : {Case{1, 0, 1}, Case{4, 4, 4}, Case{2, 5, 2}}) {
        SCOPED_TRACE(c.mark);
        memory.SetInt("UpgradeLevel", c.storedLevel);
        memory.SetInt("UpgradePaidFor", c.mark);
        Launch();
        EXPECT_EQ(studio->currentUpgradeLevel(), c.level);
        EXPECT_FALSE(memory.HasKey("UpgradePaidFor"));
        Close();
    }
}

// The point that pays for the upgrade gives none of its skins; a locked skin at the points opens the
// reward window after its pause, an owned one does not, and two at the same points open it twice.
TEST_F(StudioTest, ASkinOnTheWayOpensTheRewardWindow) {
    // A second reward at the same 2 points, so two windows become due together.
    config.Upgrades[0].levelRewards.push_back({2, SkinType::Gem, 3});
    Launch();
    Win(2);
    Take();
    ProgressionRewardWindow::GiftWindow.Raise();
    // 1.9 s is just inside the 2 s pause for rewards, and also rules out the quicker ways to the
    // gift and to the next stage.
    Wait(1.9);
    EXPECT_TRUE(Take().empty());
    Wait(0.2);
    EXPECT_EQ(Take(), (Lines{"skin window (stored 0/2)", "skin window (stored 0/2)"}));

    // Unlocks as by video, which costs nothing and completes on the next frame, hence the step
    // after it.
    SkinsController::instance()->UnlockSkin(SkinType::Chair, 1, true);
    SkinsController::instance()->UnlockSkin(SkinType::Gem, 3, true);
    Step();
    ProgressionRewardWindow::GiftWindow.Raise();
    Wait(0.6);
    // With both skins owned nothing is due at 2 points, so the short pause to the next stage
    // applies.
    EXPECT_EQ(Take(), (Lines{"next level"}));
}

TEST_F(StudioTest, ARelaunchReplaysTheBoughtUpgradesWithoutPresentingThem) {
    memory.SetInt("UpgradeLevel", 2);
    memory.SetInt("UpgradePoints", 1);
    StudioUpgradedWindow* window = nullptr;
    // Captures a local by reference, which holds because Launch() runs the callback while the test
    // is still in scope.
    build = [&](engine::Scene& s) { window = &WindowWith<StudioUpgradedWindow>(s, "Upgraded"); };
    Launch();
    // Both bought upgrades are announced in order before the level. The stored point is kept and
    // counts towards the third upgrade, which costs 4.
    EXPECT_EQ(Take(), (Lines{"upgraded plant replay", "upgraded clock replay", "level 2", "progress 1/4"}));
    EXPECT_FALSE(window->window()->IsOpened());
}

TEST_F(StudioTest, AStoredLevelPastTheUpgradesCountsAsAllBought) {
    memory.SetInt("UpgradeLevel", 9);
    Launch();
    const Lines lines = Take();
    // Four replayed upgrades, the level and the hide. Nothing is left to save for, so the progress
    // is hidden instead of shown.
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.back(), "hide");
    // The stored 9 is cut to the number of upgrades.
    EXPECT_EQ(studio->currentUpgradeLevel(), 4);
    EXPECT_FALSE(studio->HasUpgradeLeft());
}

// The upgraded window with its double-reward button, and a decoration of each of the first two upgrades.
class UpgradedWindowTest : public StudioTest {
protected:
    StudioUpgradedWindow* window = nullptr;
    engine::GameObject* twice = nullptr;
    engine::GameObject* doubled = nullptr;
    StudioUpgradeSpriteController* decorations[4] = {};
    // Has to call the base first, which fills the config and subscribes the log; it only sets the
    // build step, and the objects come with Launch().
    void SetUp() override {
        StudioTest::SetUp();
        build = [this](engine::Scene& s) {
            twice = &s.CreateObject("Twice");
            twice->AddComponent<engine::Button>();
            twice->AddComponent<CallbackButton>();
            doubled = &s.CreateObject("Doubled");
            window = &WindowWith<StudioUpgradedWindow>(s, "Upgraded");
            window->_doubleRewardButton = twice;
            window->_rewardDoubledLabel = doubled;
            for (int id = 1; id <= 4; ++id) {
                engine::GameObject& d = s.CreateObject("Decoration" + std::to_string(id));
                d.AddComponent<engine::Image>();
                auto& c = d.AddComponent<StudioUpgradeSpriteController>();
                // Matches the unlock and lock ids of the upgrades, so decoration 1 is the plant
                // and decoration 4 the palm.
                c.id = id;
                decorations[id - 1] = &c;
            }
        };
    }
    // Position i stands for decoration i + 1, so {true, false, false, false} means that only the
    // plant is on show.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (auto* d : decorations) out.push_back(d->shown());
        return out;
    }
};

TEST_F(UpgradedWindowTest, AWatchedVideoGrantsTheNextUpgradeAndShowsBoth) {
    memory.SetInt("UpgradeLevel", 1);
    Launch();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
    Take();
    // Raised directly, without points or payment, since closing the gift is what makes the studio
    // give its next upgrade.
    GiftWindow::GiftWindowClosed.Raise();  // level 2: the clock
    EXPECT_TRUE(window->window()->IsOpened());
    EXPECT_TRUE(twice->activeSelf());
    EXPECT_FALSE(doubled->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false})) << "shown as the window opens";
    Take();

    window->DoubleReward();
    // The button goes as soon as it is pressed, so a second press cannot ask for another video
    // while the first one plays.
    EXPECT_FALSE(twice->activeSelf());
    videos->End(false);  // refused: the offer comes back and nothing changes
    EXPECT_TRUE(twice->activeSelf());
    EXPECT_EQ(studio->currentUpgradeLevel(), 2);
    window->DoubleReward();
    videos->End(true);
    // The extra upgrade is given in full before it is announced as doubled, and the progress line
    // comes last, with the palm's cost of 4.
    EXPECT_EQ(Take(), (Lines{"upgraded shelf new", "level 3", "doubled shelf", "progress 0/4"}));
    EXPECT_EQ(memory.GetInt("UpgradeLevel", -1), 3);
    EXPECT_TRUE(doubled->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));
}

// The last upgrade has none after it: no offer, and a doubled request past it grants nothing.
TEST_F(UpgradedWindowTest, TheLastUpgradeOffersNoSecondOne) {
    memory.SetInt("UpgradeLevel", 3);
    Launch();
    Take();
    GiftWindow::GiftWindowClosed.Raise();
    // No "location" line appears, because without a next upgrade the window makes no offer. The
    // progress is hidden, as there is no cost left to show.
    EXPECT_EQ(Take(), (Lines{"upgraded palm new", "level 4", "hide"}));
    EXPECT_FALSE(twice->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true})) << "the palm takes the plant's place";
    // Both requests arrive with four of four upgrades bought, so neither may announce anything or
    // move the stored level past 4.
    StudioUpgradedWindow::DoubleRewardRequested.Raise();
    GiftWindow::GiftWindowClosed.Raise();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(memory.GetInt("UpgradeLevel", -1), 4);
}

TEST_F(UpgradedWindowTest, WithoutAVideoTheOfferIsWithheld) {
    Launch();
    videos->available = false;
    Take();
    GiftWindow::GiftWindowClosed.Raise();
    // The upgrade itself does not depend on a video, only its doubling does. "location 0" stands
    // before "level 1" because the window opens on the upgrade event, which is raised before the
    // level event.
    EXPECT_EQ(Take(), (Lines{"upgraded plant new", "location 0", "level 1", "progress 0/3"}));
    EXPECT_FALSE(twice->activeSelf());
}

// The result screen's gold offer with the gold controller: three times the stage's gold, once.
class GoldOfferTest : public StudioTest {
protected:
    DoubleGoldButton* offer = nullptr;
    engine::Button* button = nullptr;
    engine::TextLabel* caption = nullptr;
    GoldController* gold = nullptr;
    void SetUp() override {
        StudioTest::SetUp();
        build = [this](engine::Scene& s) {
            gold = &s.CreateObject("Gold").AddComponent<GoldController>();
            engine::GameObject& go = s.CreateObject("Offer");
            go.AddComponent<engine::CanvasGroup>();
            button = &go.AddComponent<engine::Button>();
            offer = &go.AddComponent<DoubleGoldButton>();
            // The caption is a child of the offer's object, as a label on the button.
            engine::GameObject& text = s.CreateObject("Caption", &go.transform());
            caption = &text.AddComponent<engine::TextLabel>();
            text.AddComponent<DoubleGoldAmountLabel>();
        };
    }
};

TEST_F(GoldOfferTest, AWonStageOffersToMultiplyItsGoldWhileAVideoCanPlay) {
    Launch();
    StageConfig bonus;
    bonus.bonusLevel = true;
    // The caption is chosen when the stage is requested, from the stage's bonus flag: three times
    // normally, five times on a bonus stage.
    StagesController::RequestStageSpawn.Raise(0, StageConfig{});
    EXPECT_EQ(caption->text(), "Claim x3");
    StagesController::RequestStageSpawn.Raise(0, bonus);
    EXPECT_EQ(caption->text(), "Claim x5");
    StagesController::StageStarted.Raise(0, bonus);
    // Earned during the stage, so there is gold for the offer to multiply.
    gold->AddGold(10);
    Take();
    // A loss makes no offer and asks for no video, so it leaves no line in the log.
    StagesController::StageFinished.Raise(0, false, false);
    EXPECT_FALSE(offer->offered()) << "a lost stage";
    StagesController::StageFinished.Raise(0, true, true);
    EXPECT_TRUE(offer->offered()) << "a skipped one is a success";

    button->onClick.Raise();
    // Disabled while the video plays, so a second press cannot claim the gold twice.
    EXPECT_FALSE(button->IsInteractable());
    videos->End(false);
    EXPECT_TRUE(button->IsInteractable()) << "refused: the player may try again";
    EXPECT_TRUE(offer->offered());
    // Read only after the refusal, so the gain measured below belongs to the watched video alone.
    // The check is that the gold grows, not by how much.
    const int before = GoldController::GetCurrentGoldAmount();
    button->onClick.Raise();
    videos->End(true);
    EXPECT_FALSE(offer->offered());
    // "location 1" appears once although the button was pressed twice: it is announced with the
    // offer and not with the press.
    EXPECT_EQ(Take(), (Lines{"progress 1/5", "location 1", "multiply gold"}));
    EXPECT_GT(GoldController::GetCurrentGoldAmount(), before);

    videos->available = false;
    StagesController::StageFinished.Raise(1, true, false);
    // The win still earns its point; only the offer is held back, and that is announced as
    // "location 0".
    EXPECT_FALSE(offer->offered());
    EXPECT_EQ(Take(), (Lines{"progress 2/5", "location 0"}));
}

// The skip on the gameplay window: shown when its window opens with a video to play.
TEST_F(StudioTest, TheSkipOfferShowsWithItsWindowAndSkipsOnAWatchedVideo) {
    Window* window = nullptr;
    SkipLevelButton* skip = nullptr;
    engine::Button* button = nullptr;
    build = [&](engine::Scene& s) {
        engine::GameObject& root = s.CreateObject("Gameplay");
        root.AddComponent<engine::CanvasGroup>();
        window = &root.AddComponent<Window>();
        // Created under the window's own object, so the button belongs to the window whose opening
        // it waits for.
        engine::GameObject& go = s.CreateObject("Skip", &root.transform());
        button = &go.AddComponent<engine::Button>();
        skip = &go.AddComponent<SkipLevelButton>();
    };
    Launch();
    Take();
    EXPECT_FALSE(skip->gameObject().activeSelf());
    window->Open();
    EXPECT_TRUE(skip->gameObject().activeSelf());
    button->onClick.Raise();
    EXPECT_FALSE(skip->gameObject().activeSelf());
    videos->End(false);
    EXPECT_FALSE(skip->gameObject().activeSelf()) << "stays hidden until its window opens again";
    // Opening again is enough to bring the offer back, although the window was not closed in
    // between.
    window->Open();
    button->onClick.Raise();
    videos->End(true);
    videos->available = false;
    window->Open();
    EXPECT_FALSE(skip->gameObject().activeSelf());
    // Each of the three openings reports whether a video was there. Between them only the watched
    // video leaves a "skip"; the refused one leaves nothing.
    EXPECT_EQ(Take(), (Lines{"location 1", "location 1", "skip", "location 0"}));
}

// The level reward window on the stored points: 2 of the first upgrade gives chair 1.
class ChairWindowTest : public StudioTest {
protected:
    ChairWindow* chair = nullptr;
    engine::Button* reward = nullptr;
    engine::GameObject* claim = nullptr;
    engine::Image* picture = nullptr;
    // The reward button, the claim button and the picture are separate objects, created before the
    // window that is then pointed at them.
    void SetUp() override {
        StudioTest::SetUp();
        build = [this](engine::Scene& s) {
            engine::GameObject& r = s.CreateObject("Reward");
            reward = &r.AddComponent<engine::Button>();
            r.AddComponent<CallbackButton>();
            claim = &s.CreateObject("Claim");
            picture = &s.CreateObject("Picture").AddComponent<engine::Image>();
            chair = &WindowWith<ChairWindow>(s, "Chair");
            chair->_rewardButton = reward;
            chair->claimButton = claim;
            chair->_chairImg = picture;
        };
    }
    // Writes the points straight to the store and raises the event itself, so these tests need
    // neither won stages nor the pause. The window finds its reward from the stored points.
    void Open(int points) {
        memory.SetInt("UpgradePoints", points);
        StudioUpgradesController::OpenSkinWindow.Raise();
    }
};

TEST_F(ChairWindowTest, ARefusedVideoClosesTheWindowAndGoesOn) {
    Launch();
    Take();
    Open(2);
    EXPECT_TRUE(chair->window()->IsOpened());
    EXPECT_EQ(chair->skin(), SkinType::Chair);
    // The picture is the shop tile of the skin on offer and not the skin's own name.
    EXPECT_EQ(picture->sprite(), "tile_chair_1");
    reward->onClick.Raise();
    videos->End(false);
    // Going on is requested by the refusal itself, without a further press.
    EXPECT_EQ(Take(), (Lines{"skin window (stored 0/2)", "next stage"}));
    EXPECT_FALSE(chair->window()->IsOpened());
    EXPECT_FALSE(SkinsController::instance()->isSkinUnlocked(SkinType::Chair, 1));
}

TEST_F(ChairWindowTest, AWonToothStaysOnShowUntilClaimed) {
    Launch();
    Take();
    Open(4);
    reward->onClick.Raise();
    videos->End(true);
    // The unlock after a video completes on the next frame.
    Step();
    EXPECT_EQ(Take(), (Lines{"skin window (stored 0/4)", "next stage"}));
    // The next stage has been asked for already, yet the window stays open with its claim button
    // so that the new tooth can be seen.
    EXPECT_TRUE(chair->window()->IsOpened());
    EXPECT_TRUE(claim->activeSelf());
    EXPECT_TRUE(SkinsController::instance()->isSkinUnlocked(SkinType::Tooth, 2));
}

TEST_F(ChairWindowTest, TheLaterOfTwoRewardsAtTheSamePointsIsOffered) {
    config.Upgrades[0].levelRewards.push_back({2, SkinType::Gem, 5});
    Launch();
    Open(2);
    // Position 2 is the gem just added. The chair at position 0 matches the 2 points as well, so
    // the last match wins and not the first.
    EXPECT_EQ(chair->index, 2);
    EXPECT_EQ(picture->sprite(), "tile_gem_5");
}

// With no video the offer is not made; a video that never starts leaves "No thanks" as the way on.
TEST_F(ChairWindowTest, WithoutAVideoTheGameGoesOn) {
    Launch();
    Take();
    videos->available = false;
    Open(2);
    // The window steps aside at once and asks for the next stage, so the player is not left with
    // an offer that cannot be met.
    EXPECT_EQ(Take(), (Lines{"skin window (stored 0/2)", "next stage"}));
    EXPECT_FALSE(chair->window()->IsOpened());

    videos->available = true;
    Open(2);
    videos->available = false;  // gone before the press: the service never answers
    reward->onClick.Raise();
    // Without an answer nothing may close the window or go on by itself; the player still has to
    // decline.
    EXPECT_TRUE(chair->window()->IsOpened());
    chair->OnDeclined();
    // A second decline must not ask for the next stage again, which would skip one.
    chair->OnDeclined();
    EXPECT_EQ(Take(), (Lines{"skin window (stored 0/2)", "next stage"})) << "asked for once";
    EXPECT_FALSE(chair->window()->IsOpened());
}

// Closing the gift opens the present: the studio rises and the next stage comes 2 s later, once.
TEST_F(StudioTest, ClosingTheGiftRaisesTheLevelTwoSecondsLater) {
    GiftWindow* gift = nullptr;
    engine::Image* picture = nullptr;
    build = [&](engine::Scene& s) {
        picture = &s.CreateObject("Picture").AddComponent<engine::Image>();
        gift = &WindowWith<GiftWindow>(s, "Gift");
        gift->gameObject().AddComponent<engine::Animator>();
        gift->Image_sprite = picture;
    };
    int closed = 0;
    // Counts how often the gift reports itself closed. It lives on the stack, so it has to
    // unsubscribe from the static event before the test ends.
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&closed};
    GiftWindow::GiftWindowClosed.Subscribe(&counter, &Counter::On);
    Launch();
    StudioUpgradesController::OpenGiftWindow.Raise();
    EXPECT_TRUE(gift->window()->IsOpened());
    // The picture is that of the upgrade about to be given, the first one at level 0.
    EXPECT_EQ(picture->sprite(), "plant");
    // State 1 is the gift waiting, 2 the present opening and 0 the rest after it.
    EXPECT_EQ(gift->animator->GetInteger("state"), 1);
    gift->window()->Close();
    gift->window()->Close();  // a second close while the present opens changes nothing
    EXPECT_EQ(gift->animator->GetInteger("state"), 2);
    // Stops just before the 2 s are over; nothing may be given while the present is still opening.
    Wait(1.9);
    EXPECT_EQ(closed, 0);
    Wait(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(gift->animator->GetInteger("state"), 0);
    EXPECT_EQ(studio->currentUpgradeLevel(), 1);
    // Long enough for a second timer, had the second close started one, to raise the event again.
    Wait(3.0);
    EXPECT_EQ(closed, 1);
    GiftWindow::GiftWindowClosed.Unsubscribe(&counter, &Counter::On);
}

// The progression screen on the stored points: a segment per point of the cost, presents where skins
// are, and nothing left over from an earlier opening.
TEST_F(StudioTest, TheProgressionScreenDrawsOneSegmentPerPointEveryTimeAfresh) {
    ProgressionRewardWindow* progression = nullptr;
    build = [&](engine::Scene& s) {
        progression = &WindowWith<ProgressionRewardWindow>(s, "Progression");
        engine::GameObject& row = s.CreateObject("Row", &progression->transform());
        progression->_progressBar = &row;
        // Returns a factory for one kind of segment. Name and flag are captured by value, because
        // the inner function is called long after this one has returned.
        const auto segment = [](const char* name, bool present) {
            return [name, present](engine::Scene& scene, engine::Transform* parent) {
                engine::GameObject& go = scene.CreateObject(name, parent);
                go.AddComponent<engine::Animator>();
                auto& widget = go.AddComponent<BarWidget>();
                widget.filled = &scene.CreateObject("Filled", &go.transform());
                widget.empty = &scene.CreateObject("Empty", &go.transform());
                // Only the present carries a picture; for a plain bar the field is left unset.
                if (present) widget.image = &scene.CreateObject("Image", &go.transform()).AddComponent<engine::Image>();
                return &go;
            };
        };
        // The two factories name their objects differently, so the test can read the kind of each
        // segment from its name.
        progression->_bar = segment("bar", false);
        progression->_barPresent = segment("bar_present", true);
    };
    Launch();
    Win(3);
    // The second round would show ten children if the segments of the first were left in the row.
    for (int opening = 0; opening < 2; ++opening) {
        progression->Open();
        Step();  // the last opening's segments go at the end of the frame
        std::vector<std::string> names;
        std::vector<int> states;
        // Children are read in the order of the row, so the position in both lists is the
        // segment's number less one.
        for (engine::Transform* child : progression->_progressBar->transform().children()) {
            names.push_back(child->gameObject().name());
            states.push_back(child->gameObject().GetComponent<engine::Animator>()->GetInteger("state"));
        }
        // The presents stand at 2 and 4, where the first upgrade has its level rewards.
        EXPECT_EQ(names, (Lines{"bar", "bar_present", "bar", "bar_present", "bar"})) << "opening " << opening;
        // State 2 is a full segment, 1 the one being filled and 0 an empty one.
        EXPECT_EQ(states, (std::vector<int>{2, 2, 1, 0, 0})) << "two full, the third filling, two empty";
        EXPECT_TRUE(progression->window()->IsOpened());
        Wait(0.6);  // nothing due at 3 of 5: on to the next stage, and the screen closes
        EXPECT_FALSE(progression->window()->IsOpened());
    }
}

TEST(StudioUpgradesData, ProblemsAreNamedAtLoad) {
    StudioUpgradesConfig c;
    c.assetName = "studio_upgrades_configs[1]";
    const SkinsConfig skins = Skins();
    EXPECT_FALSE(c.Problems(&skins).empty()) << "no upgrades";
    // Four mistakes: a cost of 0; a reward at 3 where 3 is the cost, though rewards must come
    // before the paying point; gem 8, which is inside the list but is the video skin; and a reward
    // without a family. The third upgrade is sound and adds no line.
    c.Upgrades = {Upgrade(0, "a", 1),
                  Upgrade(3, "b", 2, {{3, SkinType::Chair, 1}, {1, SkinType::Gem, 8}, {1, SkinType::None, 0}}),
                  Upgrade(4, "c", 3, {{2, SkinType::Tooth, 2}})};
    const std::vector<std::string> lines = c.Problems(&skins);
    // Stops the test on a wrong count, since the lines are read by position below.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("Upgrades[0].costInStages"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Upgrades[1].levelRewards[0].Level"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("levelRewards[1].id"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("levelRewards[2].type"), std::string::npos) << lines[3];
}

}  // namespace
