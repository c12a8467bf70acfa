#pragma once

#include <string>
#include <vector>

#include "game/economy/SkinType.h"

struct SkinsConfig;

// A skin given on the way to an upgrade, when the points toward it reach `Level`.
struct LevelReward {
    int Level = 0;
    SkinType type = SkinType::None;
    int id = 0;

    template <class V>
    void Visit(V& v) {
        v("Level", Level);
        v("type", type);
        v("id", id);
    }
};

// One studio upgrade: what it costs in won stages, the decoration it puts up and the one it takes down
// (ids of the room's decorations; 0 names none), its picture and the skins along its way.
struct StudioUpgrade {
    int costInStages = 1;
    int unlockSpriteId = 0;
    int lockSpriteId = 0;
    std::string upgradeSprite;
    std::vector<LevelReward> levelRewards;

    template <class V>
    void Visit(V& v) {
        v("costInStages", costInStages);
        v("unlockSpriteId", unlockSpriteId);
        v("lockSpriteId", lockSpriteId);
        v("upgradeSprite", upgradeSprite);
        v("levelRewards", levelRewards);
    }
};

// An upgrade in the event trace: the decorations it puts up and takes down and its picture.
void AppendTraceValue(std::string& out, const StudioUpgrade& upgrade);

// The studio's progression: level L is reached by buying Upgrades[0..L-1], so the list's length is the
// highest level. The delays are the pauses after the progression screen opens.
struct StudioUpgradesConfig {
    std::string assetName;
    std::vector<StudioUpgrade> Upgrades;
    float barFill = 0.0f;  // kept for the data's sake; nothing reads it
    float delayBeforeGiftWindow = 1.5f;
    float delayBeforeRewardWindow = 1.5f;
    float delayBeforeMainMenu = 1.5f;

    int count() const { return static_cast<int>(Upgrades.size()); }
    // The upgrade bought to reach level + 1; null once every upgrade is bought (or for a bad level).
    const StudioUpgrade* At(int level) const {
        return level >= 0 && level < count() ? &Upgrades[static_cast<std::size_t>(level)] : nullptr;
    }

    // What would stall the progression (a cost below 1, a reward outside its upgrade's points, a skin
    // the skins data lacks or the video-only skin), one line each naming the file; empty when all is well.
    std::vector<std::string> Problems(const SkinsConfig* skins) const;

    template <class V>
    void Visit(V& v) {
        v("Upgrades", Upgrades);
        v("barFill", barFill);
        v("delayBeforeGiftWindow", delayBeforeGiftWindow);
        v("delayBeforeRewardWindow", delayBeforeRewardWindow);
        v("delayBeforeMainMenu", delayBeforeMainMenu);
    }
};
