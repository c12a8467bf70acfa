#pragma once

#include <string>
#include <string_view>

namespace engine {
class PrefsStore;
}

// Every value the game keeps in the preference store, with the default a read uses when the key is
// absent. Keys are the stored names: renaming one loses the player's progress.
namespace StoredKeys {

// Keys are strings built once, so reading one (some are read every frame) allocates nothing.
struct IntKey {
    std::string name;
    int defaultValue;
};
struct TextKey {
    std::string name;
    std::string defaultValue;
};

// Progress
inline const IntKey Stage{"Stage", 0};                   // next stage to play, from 0 (saved at once)
inline const IntKey FTUE{"FTUE", 1};                     // 1 until the game first started a stage by itself
inline const IntKey Gold{"Gold", 0};
inline const IntKey UpgradeLevel{"UpgradeLevel", 0};
inline const IntKey UpgradePoints{"UpgradePoints", 0};
// The level whose upgrade the points were just spent on, until that upgrade is given (its gift window
// closed); -1: none. Lets a game closed in between give the upgrade at its next start.
inline const IntKey UpgradePaidFor{"UpgradePaidFor", -1};
inline const TextKey UnlockedTeeth{"UnlockedTeeth", "0"};  // skin ids separated by ";"
inline const TextKey UnlockedGems{"UnlockedGems", "0"};
inline const TextKey UnlockedChairs{"UnlockedChairs", "0"};
inline const IntKey SelectedToothSkin{"SelectedToothSkin", 0};
inline const IntKey SelectedGemSkin{"SelectedGemSkin", 0};
inline const IntKey SelectedChairSkin{"SelectedChairSkin", 0};

// Settings. The haptics toggle reads "HapticsEnabled" with the device's support as its default; the
// haptics player reads it with this one.
inline const IntKey HapticsEnabled{"HapticsEnabled", 0};
inline const IntKey MusicEnabled{"MusicEnabled", 1};
inline const IntKey SfxEnabled{"SfxEnabled", 1};
inline const IntKey NotificationsEnabled{"NotificationsEnabled", 1};

// Testing aids: nothing in the game writes these.
inline const IntKey DebugStage{"Debug_Stage", -1};       // replaces the stage number at every spawn
inline const IntKey ShowActivationCircle{"ShowActivationCircle", 0};
inline const IntKey HudHidden{"HUD_Hidden", 0};           // 1 makes every window transparent
inline const IntKey DebugAbGroup{"Debug_AbGroup", -1};

// Publisher services. "abtest_version" defaults to the A/B service's current version number.
inline const TextKey AbTestGroup{"abtest_group", ""};     // saved at once
inline constexpr std::string_view AbTestVersion = "abtest_version";  // saved at once
inline const IntKey LastLevelCompleted{"lastLevelCompleted", 0};  // saved at once
inline constexpr std::string_view NotificationsSet = "notifications_set";  // presence only; saved at once
inline constexpr std::string_view NeverRateUs = "neverRateUs";             // presence only
// "rateUsShownLevel" followed by the level number in decimal: 1 once the rating was asked at that level.
std::string RateUsShownLevel(int level);
// A feature id itself is the key of a local override of that feature (1 on, 0 off, absent: no override).

int Read(const engine::PrefsStore& prefs, const IntKey& key);
std::string Read(const engine::PrefsStore& prefs, const TextKey& key);

}  // namespace StoredKeys
