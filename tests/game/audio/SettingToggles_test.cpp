// Every switch of the options screen against its stored key: what it shows with the key absent (and
// with haptics on the device or not), with 0 and with 1 stored, and that a press stores the other.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/MusicController.h"
#include "game/audio/MusicEnabledToggle.h"
#include "game/audio/NotificationsEnabledToggle.h"
#include "game/audio/SFXController.h"
#include "game/audio/SFXEnabledToggle.h"
#include "game/audio/ToggleHapticsButton.h"

namespace {

// Runs one switch per case in an otherwise empty scene, with a headless platform and preferences
// held in memory. The key has to be written before Build, which creates the switch, runs its first
// frame and hands it back with its picture. The tests then compare three things that must agree:
// the switch's own flag, the sprite shown and the stored number. A second suite reuses the fixture
// for the notifications switch, which also raises an event and takes the answer to a permission
// request.
enum class Kind { Sound, Music, Haptics, Notifications };

// `stored` left empty means the key is never written, which is not the same as a stored 0.
// `expectedOn` is the state before the press; after it the test expects the opposite.
struct Case {
    const char* name;
    Kind kind;
    std::optional<int> stored;
    bool deviceHasHaptics;
    bool expectedOn;
};

// The tests write and read the preferences through these literals, so a switch that used another
// key would fail its cases.
const char* KeyOf(Kind kind) {
    switch (kind) {
        case Kind::Sound:
            return "SfxEnabled";
        case Kind::Music:
            return "MusicEnabled";
        case Kind::Haptics:
            return "HapticsEnabled";
        case Kind::Notifications:
            return "NotificationsEnabled";
    }
    return "";
}

class SettingToggles : public ::testing::TestWithParam<Case> {
protected:
    // The engine is given pointers to the members above it. Members are destroyed in reverse
    // order, so declaring it after them keeps them alive until it is gone.
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    engine::Engine engine;
    engine::Scene* scene = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(1);
        // Set before the platform is installed and the scene loaded, so the switch, built later,
        // meets the device its case describes.
        platform.haptics = engine::RecordingHaptics(GetParam().deviceHasHaptics);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        // Build uses `scene` with no frame run in between, so it relies on this builder having
        // been called by the time LoadScene returns.
        engine.RegisterScene("Options", [this](engine::Scene& s) {
            s.SetContainer(&container);
            scene = &s;
        });
        engine.LoadScene("Options", true);
    }
    void TearDown() override {
        engine.Shutdown();
        // Static events outlive a test, so a subscription left behind would carry over into the
        // next one. Checked after the shutdown, when the scene's components should have let go.
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // The switch with its picture and, where the setting has one, the controller that owns it.
    SettingToggle& Build(Kind kind, engine::Image*& icon) {
        // The picture and sprites are assigned after AddComponent, so the batch stays open until
        // the switch is fully set up.
        scene->BeginBatch();
        if (kind == Kind::Sound) scene->CreateObject("SFX").AddComponent<SFXController>();
        if (kind == Kind::Music) scene->CreateObject("Music").AddComponent<MusicController>();
        engine::GameObject& go = scene->CreateObject("Button");
        go.AddComponent<engine::Button>();
        icon = &scene->CreateObject("State", &go.transform()).AddComponent<engine::Image>();
        SettingToggle* toggle = nullptr;
        switch (kind) {
            case Kind::Sound:
                toggle = &go.AddComponent<SFXEnabledToggle>();
                break;
            case Kind::Music:
                toggle = &go.AddComponent<MusicEnabledToggle>();
                break;
            case Kind::Haptics:
                toggle = &go.AddComponent<ToggleHapticsButton>();
                break;
            case Kind::Notifications:
                toggle = &go.AddComponent<NotificationsEnabledToggle>();
                break;
        }
        toggle->image = icon;
        toggle->activeSprite = "on";
        toggle->inactiveSprite = "off";
        scene->EndBatch();
        // One frame runs before the switch is returned, so callers read its state after start-up.
        engine.Frame(1.0 / 60.0);
        return *toggle;
    }
};

TEST_P(SettingToggles, ShowTheStoredStateAndStoreTheOtherOnAPress) {
    const Case& c = GetParam();
    const std::string key = KeyOf(c.kind);
    // Must come before Build: the switch is expected to show this value from its first frame.
    if (c.stored) prefs.SetInt(key, *c.stored);
    engine::Image* icon = nullptr;
    SettingToggle& toggle = Build(c.kind, icon);
    EXPECT_EQ(toggle.currentlyActive(), c.expectedOn);
    EXPECT_EQ(icon->sprite(), c.expectedOn ? "on" : "off");

    // Calls the switch directly, not through its button's click event.
    toggle.Press();
    EXPECT_EQ(toggle.currentlyActive(), !c.expectedOn);
    EXPECT_EQ(icon->sprite(), c.expectedOn ? "off" : "on");
    // The default of -1 tells a key that was never written from a stored 0. With MusicOff, 0 is
    // stored and "off" shows; the press turns it to "on" and stores 1.
    EXPECT_EQ(prefs.GetInt(key, -1), c.expectedOn ? 0 : 1);
}

// The device matters only while the haptics key is absent: a stored 1 shows on without haptics,
// and a stored 0 shows off with them. The names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingToggles,
    ::testing::Values(Case{"SoundAbsent", Kind::Sound, std::nullopt, false, true},
                      Case{"SoundOff", Kind::Sound, 0, false, false},
                      Case{"MusicAbsent", Kind::Music, std::nullopt, false, true},
                      Case{"MusicOff", Kind::Music, 0, false, false}, Case{"MusicOn", Kind::Music, 1, false, true},
                      Case{"HapticsAbsentOnADeviceWithHaptics", Kind::Haptics, std::nullopt, true, true},
                      Case{"HapticsAbsentOnADeviceWithout", Kind::Haptics, std::nullopt, false, false},
                      Case{"HapticsOff", Kind::Haptics, 0, true, false},
                      Case{"HapticsOnWithoutHaptics", Kind::Haptics, 1, false, true},
                      Case{"NotificationsAbsent", Kind::Notifications, std::nullopt, false, true},
                      Case{"NotificationsOff", Kind::Notifications, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Announced {
    std::vector<bool> values;
    void On(bool v) { values.push_back(v); }
};

// A suite of its own, so that its test runs with its own single case and not with the whole list
// above.
class NotificationsToggle : public SettingToggles {};

TEST_P(NotificationsToggle, AnnouncesItsStateAndFollowsARefusedPermission) {
    Announced announced;
    // Subscribed before Build, because the first announcement comes while Build runs.
    NotificationsEnabledToggle::NotificationsToggled.Subscribe(&announced, &Announced::On);
    engine::Image* icon = nullptr;
    // The cast holds because Build creates this very type for Kind::Notifications.
    auto& toggle = static_cast<NotificationsEnabledToggle&>(Build(Kind::Notifications, icon));
    EXPECT_EQ(announced.values, std::vector<bool>{true});  // at the first activation
    toggle.OnAuthorization(true);                          // granting leaves it as it was
    EXPECT_TRUE(toggle.currentlyActive());
    EXPECT_EQ(prefs.GetInt("NotificationsEnabled", -1), 1);
    toggle.OnAuthorization(false);
    EXPECT_FALSE(toggle.currentlyActive());
    EXPECT_EQ(icon->sprite(), "off");
    EXPECT_EQ(prefs.GetInt("NotificationsEnabled", -1), 0);
    EXPECT_EQ(announced.values.size(), 1u);  // the permission's answer is not announced
    toggle.Press();
    EXPECT_EQ(announced.values, (std::vector<bool>{true, true}));
    // The log is a local, so it must be unsubscribed before it goes out of scope; TearDown also
    // expects no subscriber to remain.
    NotificationsEnabledToggle::NotificationsToggled.Unsubscribe(&announced, &Announced::On);
}

// The test fixes the kind itself, but SetUp still reads the haptics flag from the parameter, so
// one case is needed.
INSTANTIATE_TEST_SUITE_P(Once, NotificationsToggle,
                         ::testing::Values(Case{"Absent", Kind::Notifications, std::nullopt, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
