#pragma once

#include <string>
#include <string_view>

namespace engine {
class PrefsStore;
}

// Every value the game keeps in the preference store, with the default a read uses when the key is
// absent. Keys are the stored names: renaming one loses the player's progress.
namespace StoredKeys {

struct IntKey {
    std::string_view name;
    int defaultValue;
};
struct TextKey {
    std::string_view name;
    std::string_view defaultValue;
};

// Progress
inline constexpr IntKey Stage{"Stage", 0};                   // next stage to play, from 0 (saved at once)
inline constexpr IntKey FTUE{"FTUE", 1};                     // 1 until the game first started a stage by itself
inline constexpr IntKey Gold{"Gold", 0};
inline constexpr IntKey UpgradeLevel{"UpgradeLevel", 0};
inline constexpr IntKey UpgradePoints{"UpgradePoints", 0};
inline constexpr TextKey UnlockedTeeth{"UnlockedTeeth", "0"};  // skin ids separated by ";"
inline constexpr TextKey UnlockedGems{"UnlockedGems", "0"};
inline constexpr TextKey UnlockedChairs{"UnlockedChairs", "0"};
inline constexpr IntKey SelectedToothSkin{"SelectedToothSkin", 0};
inline constexpr IntKey SelectedGemSkin{"SelectedGemSkin", 0};
inline constexpr IntKey SelectedChairSkin{"SelectedChairSkin", 0};

// Settings. The haptics toggle reads "HapticsEnabled" with the device's support as its default; the
// haptics player reads it with this one.
inline constexpr IntKey HapticsEnabled{"HapticsEnabled", 0};
inline constexpr IntKey MusicEnabled{"MusicEnabled", 1};
inline constexpr IntKey SfxEnabled{"SfxEnabled", 1};
inline constexpr IntKey NotificationsEnabled{"NotificationsEnabled", 1};

// Testing aids: nothing in the game writes these.
inline constexpr IntKey DebugStage{"Debug_Stage", -1};       // replaces the stage number at every spawn
inline constexpr IntKey ShowActivationCircle{"ShowActivationCircle", 0};
inline constexpr IntKey HudHidden{"HUD_Hidden", 0};           // 1 makes every window transparent
inline constexpr IntKey DebugAbGroup{"Debug_AbGroup", -1};

// Publisher services. "abtest_version" defaults to the A/B service's current version number.
inline constexpr TextKey AbTestGroup{"abtest_group", ""};     // saved at once
inline constexpr std::string_view AbTestVersion = "abtest_version";  // saved at once
inline constexpr IntKey LastLevelCompleted{"lastLevelCompleted", 0};  // saved at once
inline constexpr std::string_view NotificationsSet = "notifications_set";  // presence only; saved at once
inline constexpr std::string_view NeverRateUs = "neverRateUs";             // presence only
// "rateUsShownLevel" followed by the level number in decimal: 1 once the rating was asked at that level.
std::string RateUsShownLevel(int level);
// A feature id itself is the key of a local override of that feature (1 on, 0 off, absent: no override).

int Read(const engine::PrefsStore& prefs, const IntKey& key);
std::string Read(const engine::PrefsStore& prefs, const TextKey& key);

}  // namespace StoredKeys
