// The device's local notifications: channels and the schedule live in the preference store, so the next
// run sees them; due ones are shown once and forgotten.
#include "engine/notifications/LocalNotifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/prefs/MemoryPrefs.h"

namespace {

using namespace std::chrono_literals;
using TimePoint = std::chrono::system_clock::time_point;

// Each call to Device() stands for a new run of the app: the objects are separate, but they share
// the fixture's prefs, so whatever a later device knows came from the store.
class Notifications : public ::testing::Test {
protected:
    engine::MemoryPrefs prefs;
    engine::LogCapture log;
    // A whole number of seconds. Fire times are stored as seconds, so they compare equal after a
    // reload; a value with a fraction would not.
    TimePoint now = TimePoint(std::chrono::hours(500000));
    std::vector<std::string> shown;

    engine::LocalNotifications Device() {
        // The clock reads the fixture's member at each call, so changing now moves time for
        // devices that already exist.
        engine::LocalNotifications device(prefs, [this] { return now; });
        device.SetShower([this](const engine::LocalNotification& n) {
            shown.push_back(n.title);
            // True tells the device that the notification was shown. The test without a
            // notification service returns false here.
            return true;
        });
        return device;
    }
    static engine::LocalNotification At(TimePoint t, const std::string& title) {
        engine::LocalNotification n;
        n.title = title;
        n.text = "text of " + title;
        n.fireTime = t;
        return n;
    }
};

TEST_F(Notifications, ChannelsAreFoundInTheNextRunAndUnknownOnesComeBackWithoutAnId) {
    {
        engine::LocalNotifications device = Device();
        // An unknown channel is not an error: it comes back with an empty id, which callers must
        // check.
        EXPECT_EQ(device.GetNotificationChannel("game").id, "");
        engine::NotificationChannel c;
        c.id = "game";
        c.name = "Tabbed\tname";
        c.importance = 4;
        c.enableVibration = true;
        device.RegisterNotificationChannel(c);
    }
    const engine::NotificationChannel found = Device().GetNotificationChannel("game");
    EXPECT_EQ(found.id, "game");
    // The tab in the name comes back as a space.
    EXPECT_EQ(found.name, "Tabbed name");
    EXPECT_EQ(found.importance, 4);
    EXPECT_TRUE(found.enableVibration);
    EXPECT_FALSE(found.canShowBadge);
    EXPECT_EQ(Device().GetNotificationChannel("other").id, "");
}

TEST_F(Notifications, TheScheduleSurvivesARestartShowsWhatIsDueOnceAndCancelClearsIt) {
    {
        engine::LocalNotifications device = Device();
        // Sent with the later one first, so the order checked below can't be the order of sending.
        device.SendNotification(At(now + 48h, "later"), "game");
        device.SendNotification(At(now + 24h, "sooner"), "game");
    }
    engine::LocalNotifications device = Device();
    ASSERT_EQ(device.scheduled().size(), 2u);
    EXPECT_EQ(device.scheduled()[0].title, "sooner");  // in fire-time order
    EXPECT_EQ(device.scheduled()[0].channelId, "game");
    EXPECT_EQ(device.scheduled()[0].fireTime, now + 24h);

    EXPECT_EQ(device.ShowDue(), 0);
    // Lands exactly on the fire time of "sooner", which shows that a notification is due at its
    // time and not just after it.
    now += 24h;
    EXPECT_EQ(device.ShowDue(), 1);
    EXPECT_EQ(device.ShowDue(), 0);
    EXPECT_EQ(shown, std::vector<std::string>{"sooner"});
    ASSERT_EQ(device.scheduled().size(), 1u);

    device.CancelAllScheduledNotifications();
    // The clock is now 124 hours past the start, well after the 48 hours of "later". Without the
    // cancel it would be shown here.
    now += 100h;
    EXPECT_EQ(Device().ShowDue(), 0);
    EXPECT_TRUE(Device().scheduled().empty());
}

TEST_F(Notifications, WithoutANotificationServiceADueOneIsLoggedInOneLine) {
    engine::LocalNotifications device(prefs, [this] { return now; });
    device.SetShower([](const engine::LocalNotification&) { return false; });
    device.SendNotification(At(now, "Come back"), "game");
    // Still counts as 1 although the shower returned false; the log line takes the place of the
    // notification.
    EXPECT_EQ(device.ShowDue(), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("Come back - text of Come back"), std::string::npos);
}

TEST_F(Notifications, AStoredListThatDoesNotReadKeepsItsReadableEntries) {
    // Entries are lines of six tab-separated fields, starting with the fire time in seconds. The
    // first has "x" for its time and the last has a single field, so both are dropped, while the
    // good one between them is kept. One log line reports the two together.
    prefs.SetString(
        engine::LocalNotifications::kScheduledKey,
        "x\tgame\tbad\t\t\t\n" +
            std::to_string(std::chrono::duration_cast<std::chrono::seconds>((now + 1h).time_since_epoch()).count()) +
            "\tgame\tgood\ttext\ts\tl\nshort line\n");
    engine::LocalNotifications device = Device();
    const std::vector<engine::LocalNotification> list = device.scheduled();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].title, "good");
    EXPECT_EQ(list[0].largeIcon, "l");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("2 stored notification(s) do not read"), std::string::npos);
}

}  // namespace
