// Reminders: whether they are on (the remote feature and the player's setting), the channel, and the
// schedule kept a full interval ahead while the game runs.
#include "engine/notifications/LocalNotifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/audio/NotificationsEnabledToggle.h"
#include "game/core/StoredKeys.h"
#include "game/economy/SkinReadyToUnlockNotification.h"
#include "game/services/LocalNotificationsController.h"
#include "game/services/LocalNotificationsData.h"
#include "game/services/LocalNotificationsService.h"
#include "game/services/RemoteConfig.h"
#include "game/wrapper/DesktopNotificationSystem.h"

namespace {

using namespace std::chrono_literals;

// Builds one reminder. The defaults make it active and free of a precondition; the subtitle is
// derived from the title, so "Daily" gets "Daily text".
LocalNotificationData Reminder(const std::string& title, int hours, bool active = true, bool precondition = false) {
    LocalNotificationData d;
    d.title = title;
    d.subtitle = title + " text";
    d.hoursInterval = hours;
    d.isActive = active;
    d.usingPrecondition = precondition;
    return d;
}

// Fixture with a device whose clock the test sets by hand. Prefs and device belong to the fixture
// and not to the engine, so what they store survives an engine shutdown within a test.
class Reminders : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::LogCapture log;
    // A fixed start time lets fire times be compared exactly. The device reads this member through
    // the lambda at each call, so moving it forward moves the device's clock, while engine frames
    // leave it alone.
    std::chrono::system_clock::time_point now{std::chrono::hours(500000)};
    engine::LocalNotifications device{prefs, [this] { return now; }};
    engine::di::Container container;
    RemoteConfig features;
    LocalNotificationsData data;
    LocalNotificationsService* service = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(1);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        engine.SetService<engine::LocalNotifications>(&device);
        // One reminder for each way to be treated: active, switched off, and active but waiting
        // for its precondition. At a plain start just "Daily" may be scheduled.
        data.notifications = {Reminder("Daily", 24), Reminder("Off", 12, false), Reminder("Skin", 6, true, true)};
        // The test reads notificationsActive back from this same object after the start.
        container.BindWritable(data);
        container.Bind(features);
        engine.RegisterScene("Main", [this](engine::Scene& s) {
            s.SetContainer(&container);
            engine::GameObject& o = s.CreateObject("LocalNotifications");
            service = &o.AddComponent<LocalNotificationsService>();
            o.AddComponent<LocalNotificationsController>();
        });
    }
    // Shutdown may be the second one, because one test shuts the engine down itself. After it no
    // static event may have a subscriber left.
    void TearDown() override {
        engine.Shutdown();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    // Sets the remote feature and the player's setting before the scene loads, so the service
    // finds both at its start. Changing them later takes an event or a call to the service.
    void Start(bool feature, bool setting) {
        features.configurableFeatures = {{"local_notifications", feature}};
        prefs.SetInt(StoredKeys::NotificationsEnabled.name, setting ? 1 : 0);
        engine.LoadScene("Main", true);
        engine.Frame(1.0 / 60.0);
    }
    // Titles in the device's own order, which need not be the order of the data: "Skin" with 6
    // hours comes before "Daily" with 24, though the data lists it last.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const engine::LocalNotification& n : device.scheduled()) titles.push_back(n.title);
        return titles;
    }
    // Looks for the text anywhere in a captured line, so a test can give just the part that
    // matters.
    bool Logged(const std::string& text) const {
        for (const auto& line : log.lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

// The player's setting is on here, so the feature alone keeps everything off. Later toggles and
// badge reports must not bring the reminders back either.
TEST_F(Reminders, WithTheFeatureOffNoChannelIsMadeAndNothingScheduled) {
    Start(false, true);
    EXPECT_FALSE(data.notificationsActive);
    EXPECT_EQ(service->notificationSystem(), nullptr);
    // Asking for a channel that was never registered gives one with an empty id.
    EXPECT_EQ(device.GetNotificationChannel(data.channelId).id, "");
    service->OnNotificationsToggled(true);
    SkinReadyToUnlockNotification::StudioUpgradeNotification.Raise(true);  // not listened to
    EXPECT_TRUE(Titles().empty());
    EXPECT_FALSE(service->precondition());
    service->OnNotificationsToggled(false);  // a cancel only says so
    EXPECT_TRUE(Logged("Notifications not active!!"));
}

TEST_F(Reminders, OnAtStartTheChannelIsRegisteredAndTheActiveRemindersScheduledAnIntervalAhead) {
    Start(true, true);
    ASSERT_NE(service->notificationSystem(), nullptr);
    const engine::NotificationChannel channel = device.GetNotificationChannel("mirthwellLocalNotifications");
    EXPECT_EQ(channel.name, "Mirthwell");
    EXPECT_EQ(channel.description, "Local Game Notifications");
    EXPECT_EQ(channel.importance, 4);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Daily"});  // neither the inactive one nor the skin one
    EXPECT_EQ(device.scheduled()[0].fireTime, now + 24h);
    EXPECT_EQ(device.scheduled()[0].smallIcon, "icon_small");
    // The start also leaves a mark in the prefs, so a later run on the same prefs can tell that
    // reminders were set before.
    EXPECT_TRUE(prefs.HasKey(std::string(StoredKeys::NotificationsSet)));
    // The first cancel on this device had nothing to cancel.
    EXPECT_TRUE(Logged("Notifications canceled False"));
}

TEST_F(Reminders, TheScheduleMovesOnEveryThirtySecondsOfRealTimeWithoutPilingUp) {
    Start(true, true);
    // Only the device's clock jumps ten minutes; the frames below add 31 seconds of engine time. A
    // fire time of the new now plus 24 hours therefore proves that the reminder was scheduled
    // again.
    now += 10min;
    // 31 * 60 frames make 31 seconds, just past one thirty second interval and well before a
    // second. The single "Daily" afterwards shows that the old entry was cancelled before the new
    // one was added.
    for (int i = 0; i < 31 * 60; ++i) engine.Frame(1.0 / 60.0);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Daily"});
    EXPECT_EQ(device.scheduled()[0].fireTime, now + 24h);
    EXPECT_TRUE(Logged("Notifications canceled True"));
}

TEST_F(Reminders, WithTheSettingOffTheChannelIsReadyButNothingIsScheduledUntilItIsSwitchedOn) {
    Start(true, false);
    // The feature alone is enough for the channel. The player's setting decides only about the
    // schedule, so switching it on later needs no new start.
    EXPECT_EQ(device.GetNotificationChannel(data.channelId).id, data.channelId);
    EXPECT_TRUE(Titles().empty());

    // The options screen's switch stores the setting, then says so.
    prefs.SetInt(StoredKeys::NotificationsEnabled.name, 1);
    NotificationsEnabledToggle::NotificationsToggled.Raise(true);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Daily"});
    prefs.SetInt(StoredKeys::NotificationsEnabled.name, 0);
    // Switching off takes away what is already on the device, instead of just stopping further
    // reschedules.
    NotificationsEnabledToggle::NotificationsToggled.Raise(false);
    EXPECT_TRUE(Titles().empty());
}

TEST_F(Reminders, TheSkinReminderGoesOutOnlyWhileASkinIsAffordableAndEqualReportsRescheduleOnce) {
    Start(true, true);
    // Counts single reminders handed to the notification system, not rounds of scheduling. The
    // subscription comes after Start, so the first "Daily" is not in the count.
    int schedules = 0;
    struct Counter {
        int* n;
        void On(std::string, double) { ++*n; }
    } counter{&schedules};
    DesktopNotificationSystem::Scheduled.Subscribe(&counter, &Counter::On);

    // The shop button's badge reports that a skin is affordable.
    SkinReadyToUnlockNotification::StudioUpgradeNotification.Raise(true);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Skin", "Daily"}));
    SkinReadyToUnlockNotification::StudioUpgradeNotification.Raise(true);
    // The first report schedules "Skin" and "Daily", which makes 2. If the second, equal report
    // rescheduled as well, the count would be 4.
    EXPECT_EQ(schedules, 2);  // one reschedule of two reminders
    EXPECT_TRUE(Logged(" Precondition value not changed"));

    // Once the precondition falls, the skin reminder is taken off the device and the daily one
    // stays.
    service->OnPreconditionStatusChange(false);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Daily"});
    // The counter is a local, so it has to leave the static event before the test ends.
    DesktopNotificationSystem::Scheduled.Unsubscribe(&counter, &Counter::On);
}

TEST_F(Reminders, ASecondRunFindsTheChannelAndTheScheduleOfTheFirst) {
    Start(true, true);
    // Ends the first run but keeps the device and the prefs, as a closed game would leave them on
    // a phone.
    engine.Shutdown();
    // The first run logged its own channel registration. Without clearing, the check below would
    // find that line.
    log.Clear();
    DesktopNotificationSystem next(data.channelId, &device, &prefs);
    next.Initialize();
    EXPECT_FALSE(Logged("Channel registered"));
    EXPECT_EQ(Titles(), std::vector<std::string>{"Daily"});  // reminders stay on the device
}

// Runs without the fixture or an engine, since the system needs only a channel id, a device and
// prefs. An early Schedule is dropped and nothing is kept for after Initialize; with empty prefs
// this counts as the first session.
TEST(NotificationSystemAlone, SchedulingBeforeInitializeIsRefused) {
    engine::MemoryPrefs prefs;
    engine::LogCapture log;
    engine::LocalNotifications device(prefs);
    DesktopNotificationSystem system("game", &device, &prefs);
    system.Schedule(Reminder("Early", 24));
    EXPECT_TRUE(device.scheduled().empty());
    EXPECT_FALSE(system.isInitialized());
    EXPECT_TRUE(system.IsNotificationFirstSession());
}

}  // namespace
