// The game's analytics from its events to what the publisher's back-ends receive: the analytics
// controller builds each event's parameters, the wrapper's analytics service adds the common ones,
// decides what is not sent twice and hands it to the SDK (whose record the tests read).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/core/StagesController.h"
#include "game/economy/GoldController.h"
#include "game/economy/SkinWidget.h"
#include "game/economy/SkinsController.h"
#include "game/economy/SkipLevelButton.h"
#include "game/services/AnalyticsController.h"
#include "game/stress/StressController.h"
#include "game/wrapper/EventsController.h"
#include "game/wrapper/NKWAnalyticsServices.h"
#include "game/wrapper/NKWrapper.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

namespace {

using Event = NKPSdkActivity::LoggedEvent;

// Puts the wrapper's service and the game's controller into the persistent scene with the SDK
// installed. Tests raise the game's static events directly, with no stage flow behind them, and
// read what the SDK recorded through sent(), Kinds() and Text().
class Analytics : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::LogCapture log;
    NKWAnalyticsServices* service = nullptr;
    AnalyticsController* game = nullptr;
    StageConfig stage;

    void SetUp() override {
        // EventsController keeps state outside the fixture, so it is reset before and after a
        // test; otherwise what one test left there would reach the next.
        EventsController::ResetForTests();
        platform.ConfigureHeadless(1);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        NKPSdk::Install(engine);
        service = &engine.persistentScene().CreateObject("NKWrapper").AddComponent<NKWAnalyticsServices>();
        NKWrapper::SetAnalytics(service);
        service->Initialize();
        game = &engine.persistentScene().CreateObject("AnalyticsController").AddComponent<AnalyticsController>();
    }
    void TearDown() override {
        // The wrapper was given a plain pointer to the service, so it is cleared before the engine
        // that owns the service shuts down.
        NKWrapper::SetAnalytics(nullptr);
        engine.Shutdown();
        NKPSdk::Reset();
        EventsController::ResetForTests();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    // This is the SDK's own record and not a copy, so it grows as events are sent, and a reference
    // to an entry can go stale at the next one.
    const std::vector<Event>& sent() const { return NKPSdk::activity().events; }
    // The kinds and names sent so far, "mission_started 4" or "event doubleCoins".
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const Event& e : sent()) out.push_back(e.kind + " " + e.name);
        return out;
    }
    std::string Text(const Event& e, const std::string& key) const {
        const NKPValue* v = e.params.Find(key);
        return v ? NKPValueText(*v) : "<none>";
    }
    void Start(int id) { StagesController::StageStarted.Raise(id, stage); }
    void Finish(int id, bool success) { StagesController::StageFinished.Raise(id, success, false); }
};

TEST_F(Analytics, AStageFailedAndPlayedAgainIsARetryUntilTheNextStage) {
    Start(2);  // the stage flow counts from 0: mission 3
    Finish(2, false);
    Start(2);
    Finish(2, true);
    Start(3);
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"mission_started 3", "mission_failed 3", "mission_started 3",
                                                 "mission_complete 3", "mission_started 4"}));
    // The failure of stage 2 makes its next start a retry, and the completion of that run keeps
    // the type. Stage 3 is new again.
    const char* expected[] = {"new", "new", "retry", "retry", "new"};
    for (std::size_t i = 0; i < sent().size(); ++i) EXPECT_EQ(Text(sent()[i], "missionStartedType"), expected[i]) << i;
    // The stored value is the mission number 3, not the stage id 2.
    EXPECT_EQ(prefs.GetInt("lastLevelCompleted", 0), 3);
}

TEST_F(Analytics, MissionEventsCarryTheCommonParametersFirstThenTheGames) {
    GoldController::GoldAmountChanged.Raise(120);
    Start(4);
    GoldController::GoldAmountChanged.Raise(175);
    StressController::FailedOnIssue.Raise(ToothIssueDefinition::Caries);
    Finish(4, true);
    ASSERT_EQ(sent().size(), 2u);
    std::vector<std::string> keys;
    for (const NKPParam& p : sent()[1].params) keys.push_back(p.key);
    // The comparison covers the order as well as the names. There is no failureReason although a
    // stress failure was raised, because this stage was won.
    EXPECT_EQ(keys, (std::vector<std::string>{"missionType", "missionName", "missionStartedType", "userLevel",
                                              "rvAvailable", "teethSkin", "gemsSkin", "chairsSkin",
                                              "softCurrencyBalance", "softCurrencyEarned", "online"}));
    EXPECT_EQ(Text(sent()[1], "missionName"), "5");
    // The balance was 120 at the start and 175 at the finish, so 175 - 120 = 55 was earned.
    EXPECT_EQ(Text(sent()[1], "softCurrencyEarned"), "55");
    EXPECT_EQ(Text(sent()[1], "rvAvailable"), "False");
    EXPECT_EQ(Text(sent()[0], "softCurrencyBalance"), "120");
}

// The reason raised in the first run is kept and reported again by the second loss. A lost stage
// has no softCurrencyEarned at all, rather than a zero.
TEST_F(Analytics, ALostStageNamesTheLastStressFailureEvenForALaterRestart) {
    Start(0);
    StressController::FailedOnIssue.Raise(ToothIssueDefinition::Caries);
    Finish(0, false);
    Start(0);
    Finish(0, false);  // a restart: no new stress failure
    ASSERT_EQ(sent().size(), 4u);
    EXPECT_EQ(Text(sent()[1], "failureReason"), "Caries");
    EXPECT_EQ(Text(sent()[3], "failureReason"), "Caries");
    EXPECT_EQ(Text(sent()[3], "softCurrencyEarned"), "<none>");
}

TEST_F(Analytics, RewardedVideoStepsCarryTheLastCompletedStage) {
    struct Case {
        const char* when;
        int completedBefore;  // -1: none
        const char* missionName;
    };
    // Both cases run in one fixture and the second builds on the first, so the case without a
    // completed stage has to come first. Stage id 1 is mission 2.
    for (const Case& c : {Case{"before any completed stage", -1, "0"}, Case{"after stage 2", 1, "2"}}) {
        SCOPED_TRACE(c.when);
        if (c.completedBefore >= 0) {
            Start(c.completedBefore);
            Finish(c.completedBefore, true);
        }
        // Events are read relative to this mark, because earlier missions and the first case's
        // steps are already in the record.
        const std::size_t before = sent().size();
        game->ReportRvLocation(AnalyticsController::kMultiplyGold, true);
        game->ReportRvImpression(AnalyticsController::kMultiplyGold);
        // Doubling the gold is the signal for the watched video; its amount, 24, ends up as
        // softCurrencyEarned.
        GoldController::GoldDoubled.Raise(24);
        ASSERT_EQ(sent().size(), before + 3);
        const char* names[] = {"rvLocation", "rvImpression", "rvWatched"};
        for (std::size_t i = 0; i < 3; ++i) {
            const Event& e = sent()[before + i];
            EXPECT_EQ(e.kind, "event");
            EXPECT_EQ(e.name, names[i]);
            EXPECT_EQ(e.targets, 4);
            EXPECT_EQ(Text(e, "missionName"), c.missionName);
            EXPECT_EQ(Text(e, "rvType"), "rv_multiplyGold");
        }
        EXPECT_EQ(Text(sent()[before], "rvAvailable"), "True");
        EXPECT_EQ(Text(sent()[before + 2], "softCurrencyEarned"), "24");
    }
}

// Of seven signals five are recorded. The second skip repeats the kind just logged and is dropped,
// while the last skip goes through because the mission failures came in between.
TEST_F(Analytics, AKindIsNotLoggedTwiceInARowButMissionsAlwaysReachFirebase) {
    Start(0);
    SkipLevelButton::SkipLevelRequested.Raise();
    SkipLevelButton::SkipLevelRequested.Raise();  // repeats the last kind: not logged
    Finish(0, false);
    Finish(0, false);                   // the same mission kind twice: both still go to Firebase
    service->MissionAbandoned.Raise();  // after a failure: nothing
    SkipLevelButton::SkipLevelRequested.Raise();
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"mission_started 1", "event skipLevel", "mission_failed 1",
                                                 "mission_failed 1", "event skipLevel"}));
    EXPECT_EQ(Text(sent()[1], "missionID"), "1");
}

TEST_F(Analytics, TheTestersGroupWinsOverTheServicesOwn) {
    EXPECT_TRUE(service->IsABActiveAndReady());
    EXPECT_EQ(service->GetActiveGroup(), ABTestGroup::GroupA);
    struct Toggles {
        int n = 0;
        void On() { ++n; }
    } toggles;
    service->OnABDebugToggle.Subscribe(&toggles, &Toggles::On);
    // Five steps end at Control, and the toggle event has to fire once a step.
    for (int i = 0; i < 5; ++i) service->DebugSwitchGroup();
    EXPECT_EQ(service->GetActiveGroup(), ABTestGroup::Control) << "after GroupAll it starts over";
    EXPECT_EQ(toggles.n, 5);
    // The group is looked up again on the next call, so a value written straight into the prefs
    // takes effect without a switch.
    prefs.SetInt("Debug_AbGroup", 8);
    EXPECT_EQ(service->GetActiveGroup(), ABTestGroup::GroupB);
    // The local listener dies at the end of this test, before TearDown shuts the service down, so
    // it has to unsubscribe first.
    service->OnABDebugToggle.Unsubscribe(&toggles, &Toggles::On);
}

TEST_F(Analytics, ABrokenBackEndLosesTheEventsAndTheGamePlaysOn) {
    NKPSettings broken;
    broken.analyticsFails = true;
    // A second Install puts failing settings in place of those from SetUp, while the service and
    // the controller stay as they are.
    NKPSdk::Install(engine, broken);
    Start(0);
    SkipLevelButton::SkipLevelRequested.Raise();
    Finish(0, true);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(log.Contains("EventsController:: MissionStarted failed: the analytics back-end failed"));
    EXPECT_TRUE(
        log.Contains("NKWAnalyticsServices:: exception while logging 'skipLevel': the analytics back-end failed"));
    EXPECT_EQ(prefs.GetInt("lastLevelCompleted", 0), 1) << "the completion is still remembered";
    // A skin's purchase goes to Firebase past the wrapper's service: its failure must not reach the
    // purchase either (the gold is spent by another handler of the same event).
    EXPECT_NO_THROW(SkinsController::SkinUnlocked.Raise(SkinType::Tooth, 7, 300));
    EXPECT_TRUE(
        log.Contains("AnalyticsController:: exception while logging 'skinPurchased': the analytics back-end failed"));
}

TEST_F(Analytics, EveryLoggedEventIsWrittenToTheLog) {
    Start(0);
    SkipLevelButton::SkipLevelRequested.Raise();
    // The text is compared with its line break and indentation, so the layout of the log entry is
    // part of what is checked.
    EXPECT_TRUE(log.Contains("DDNA Event: skipLevel params:\n missionID: 1"));
}

}  // namespace

namespace {

TEST_F(Analytics, ABoughtSkinGoesToFirebaseWithTheFamilysIdAndASelectionEntersTheMissions) {
    StagesController::RequestStageSpawn.Raise(4, stage);  // stage number 5
    const std::size_t before = sent().size();
    SkinsController::SkinUnlocked.Raise(SkinType::Tooth, 7, 300);
    ASSERT_EQ(sent().size(), before + 1);
    const Event& e = sent().back();
    EXPECT_EQ(e.name, "skinPurchased");
    EXPECT_EQ(e.targets, 4);
    // The bought skin's id stands under its own family, and the other two families carry -1.
    EXPECT_EQ(Text(e, "gemsSkin"), "-1");
    EXPECT_EQ(Text(e, "teethSkin"), "7");
    EXPECT_EQ(Text(e, "chairsSkin"), "-1");
    EXPECT_EQ(Text(e, "softCurrencySpent"), "300");
    EXPECT_EQ(Text(e, "userLevel"), "4");

    SkinsController::SkinSelected.Raise(SkinType::Gem, 3);
    SkinsController::SkinSelected.Raise(SkinType::None, 5);  // changes nothing
    EXPECT_EQ(game->currentGemSkin, "3");
    // The tooth skin was bought above but not selected, so the current one is still 0.
    EXPECT_EQ(game->currentToothSkin, "0");
    Start(4);
    EXPECT_EQ(Text(sent().back(), "gemsSkin"), "3");
}

TEST_F(Analytics, AVideoSkinOfferReportsItsLocationItsImpressionAndItsWatchWithNothingEarned) {
    const std::size_t before = sent().size();
    SkinWidget::SkinPurchaseLocation.Raise(true);  // the shop page with the video tile opened
    SkinsController::SkinForAdPurchaseStarted.Raise();
    SkinsController::SkinForAdPurchaseCompleted.Raise();
    ASSERT_EQ(sent().size(), before + 3);
    EXPECT_EQ(sent()[before].name, "rvLocation");
    EXPECT_EQ(sent()[before + 1].name, "rvImpression");
    EXPECT_EQ(sent()[before + 2].name, "rvWatched");
    for (std::size_t i = before; i < sent().size(); ++i) EXPECT_EQ(Text(sent()[i], "rvType"), "rv_skinUnlock");
    // Watching for a skin earns no gold, but the key is still sent with 0, unlike on a lost
    // mission, where it is missing.
    EXPECT_EQ(Text(sent().back(), "softCurrencyEarned"), "0");
}

}  // namespace
