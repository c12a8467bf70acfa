/*
 * Keeps registered channels and scheduled notifications as tab-separated text in a PrefsStore, and
 * shows or logs what has fallen due. Every change to the schedule reads the whole list, edits it
 * and writes it back, apart from cancelling, which deletes the key. _nextDue mirrors the earliest
 * fire time in memory, so the frame observer can compare clocks without parsing the store. It must
 * therefore be updated wherever the stored list changes.
 */
#include "engine/notifications/LocalNotifications.h"

#include <algorithm>
#include <ctime>
#include <sstream>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/ParseWhole.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

using SystemClock = std::chrono::system_clock;

// Fields are stored tab-separated, one notification a line: a tab or line break of a text becomes a space.
std::string Field(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// Keeps empty fields, because callers check the exact field count. An empty line gives no parts at
// all.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // getline reports nothing after a final separator, so the last empty field is added by hand:
    // "a\t\t" gives "a", "" and "". Without this, a notification with no large icon would have
    // five fields and be rejected.
    if (!line.empty() && line.back() == separator) parts.emplace_back();
    return parts;
}

std::string Flag(bool b) { return b ? "1" : "0"; }

}  // namespace

std::string LocalTimeText(SystemClock::time_point t) {
    const std::time_t seconds = SystemClock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The format yields 19 characters plus the terminator for a four-digit year.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Reading the schedule here lets notifications left by an earlier run count from the first check.
LocalNotifications::LocalNotifications(PrefsStore& store, Clock clock) : _store(&store), _clock(std::move(clock)) {
    FindNextDue();
}

void LocalNotifications::FindNextDue() {
    const std::vector<LocalNotification> list = scheduled();
    _nextDue = list.empty() ? SystemClock::time_point::max() : list.front().fireTime;
}

void LocalNotifications::Attach(Engine& engine) {
    engine.SetService<LocalNotifications>(this);
    // The lambda holds this object and the engine by reference, so both must stay alive for as
    // long as the observer can run.
    engine.AddFrameObserver([this, &engine] {
        // The engine's real time only spaces the checks; whether something is due is decided by
        // _clock. _nextCheck starts at 0, so the first frame already checks, and a shower set
        // later misses what that check takes.
        const double now = engine.time().realtimeSinceStartup();
        if (now < _nextCheck) return;
        _nextCheck = now + 1.0;
        if (_clock() >= _nextDue) ShowDue();
    });
}

NotificationChannel LocalNotifications::GetNotificationChannel(const std::string& id) const {
    NotificationChannel channel;
    const std::string key = kChannelKeyPrefix + id;
    if (id.empty() || !_store->HasKey(key)) return channel;
    const std::vector<std::string> f = Split(_store->GetString(key), '\t');
    long long importance = 0;
    long long lockScreen = 0;
    // Eight fields in the order RegisterNotificationChannel writes them; 2 and 7 are numbers, 3 to
    // 6 are flags. On a mismatch the record returned still has its empty id, which is how callers
    // recognise an unknown channel.
    if (f.size() != 8 || !ParseWhole(f[2], importance) || !ParseWhole(f[7], lockScreen)) {
        Log("LocalNotifications: the stored channel " + id + " does not read; it counts as not registered");
        return channel;
    }
    channel.id = id;
    channel.name = f[0];
    channel.description = f[1];
    channel.importance = static_cast<int>(importance);
    channel.canBypassDnd = f[3] == "1";
    channel.canShowBadge = f[4] == "1";
    channel.enableLights = f[5] == "1";
    channel.enableVibration = f[6] == "1";
    channel.lockScreenVisibility = static_cast<int>(lockScreen);
    return channel;
}

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& c) {
    if (c.id.empty()) return;
    // The id lives in the key and not in the value, so registering the same id again writes to the
    // same entry.
    _store->SetString(kChannelKeyPrefix + c.id,
                      Field(c.name) + '\t' + Field(c.description) + '\t' + std::to_string(c.importance) + '\t' +
                          Flag(c.canBypassDnd) + '\t' + Flag(c.canShowBadge) + '\t' + Flag(c.enableLights) + '\t' +
                          Flag(c.enableVibration) + '\t' + std::to_string(c.lockScreenVisibility));
}

// The channel id is stored without checking that such a channel is registered. A fire time already
// past is picked up by the next check.
void LocalNotifications::SendNotification(LocalNotification notification, const std::string& channelId) {
    notification.channelId = channelId;
    std::vector<LocalNotification> list = scheduled();
    list.push_back(std::move(notification));
    Store(list);
}

void LocalNotifications::CancelAllScheduledNotifications() {
    _store->DeleteKey(kScheduledKey);
    _nextDue = SystemClock::time_point::max();
}

std::vector<LocalNotification> LocalNotifications::scheduled() const {
    std::vector<LocalNotification> list;
    if (!_store->HasKey(kScheduledKey)) return list;
    int unreadable = 0;
    for (const std::string& line : Split(_store->GetString(kScheduledKey), '\n')) {
        // Store ends each entry with a line break, so Split always returns one empty part at the
        // end.
        if (line.empty()) continue;
        const std::vector<std::string> f = Split(line, '\t');
        long long seconds = 0;
        if (f.size() != 6 || !ParseWhole(f[0], seconds)) {
            ++unreadable;
            continue;
        }
        LocalNotification n;
        n.fireTime = SystemClock::time_point(std::chrono::seconds(seconds));
        n.channelId = f[1];
        n.title = f[2];
        n.text = f[3];
        n.smallIcon = f[4];
        n.largeIcon = f[5];
        list.push_back(std::move(n));
    }
    // Said once: the list is read again at every change.
    if (unreadable > 0 && !std::exchange(_reportedUnreadable, true))
        Log("LocalNotifications: " + std::to_string(unreadable) +
            " stored notification(s) do not read and are left out");
    // FindNextDue takes the front and ShowDue searches by partition, so both rely on this order.
    // Being stable, the sort keeps notifications with equal times in the order they were stored.
    std::ranges::stable_sort(list, {}, &LocalNotification::fireTime);
    return list;
}

void LocalNotifications::Store(const std::vector<LocalNotification>& list) {
    std::string text;
    for (const LocalNotification& n : list) {
        // Only whole seconds are kept; a fraction of a second is lost on the way to the store.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(n.fireTime.time_since_epoch()).count();
        text += std::to_string(seconds) + '\t' + Field(n.channelId) + '\t' + Field(n.title) + '\t' + Field(n.text) +
                '\t' + Field(n.smallIcon) + '\t' + Field(n.largeIcon) + '\n';
    }
    if (text.empty())
        _store->DeleteKey(kScheduledKey);
    else
        _store->SetString(kScheduledKey, text);
    _nextDue = SystemClock::time_point::max();
    // SendNotification appends at the end whatever the time, so the minimum is searched for
    // instead of taking the front.
    for (const LocalNotification& n : list) _nextDue = std::min(_nextDue, n.fireTime);
}

int LocalNotifications::ShowDue() {
    if (!_store->HasKey(kScheduledKey)) return 0;
    std::vector<LocalNotification> list = scheduled();
    const SystemClock::time_point now = _clock();
    // Finds the first entry still in the future. With fire times 100, 105 and 110 and the clock at
    // 105, it points at 110 and the count is 2, since a time equal to now is due.
    const auto due =
        std::ranges::partition_point(list, [now](const LocalNotification& n) { return n.fireTime <= now; });
    const int count = static_cast<int>(due - list.begin());
    if (count == 0) return 0;
    for (auto it = list.begin(); it != due; ++it) {
        // A missing shower and one that returns false both end in the log line. The entry is
        // removed either way, so a failed show is not tried again.
        if (!_shower || !_shower(*it)) Log("LocalNotifications: due: " + it->title + " - " + it->text);
    }
    list.erase(list.begin(), due);
    Store(list);
    return count;
}

}  // namespace engine
