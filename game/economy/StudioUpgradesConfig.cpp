/*
 * Checks the studio's upgrade data and writes an upgrade into the event trace. Problems gathers a
 * line for each fault instead of stopping at the first, so one call reports them together. Its
 * prefix grows from asset to upgrade to reward, so a line reads as a path to the bad field.
 */
#include "game/economy/StudioUpgradesConfig.h"

#include <utility>

#include "engine/events/Tracer.h"
#include "game/economy/SkinsConfig.h"

std::vector<std::string> StudioUpgradesConfig::Problems(const SkinsConfig* skins) const {
    std::vector<std::string> lines;
    const std::string file = "studio_upgrades_configs.json: " + assetName + ": ";
    if (Upgrades.empty()) lines.push_back(file + "Upgrades: the list is empty, the studio could never grow");
    // The test is negated so that a NaN delay, which fails every comparison, is reported too;
    // `delay < 0` would let it through.
    for (const auto& [field, delay] : {std::pair{"delayBeforeGiftWindow", delayBeforeGiftWindow},
                                       std::pair{"delayBeforeRewardWindow", delayBeforeRewardWindow},
                                       std::pair{"delayBeforeMainMenu", delayBeforeMainMenu}})
        if (!(delay >= 0.0f)) lines.push_back(file + field + ": must be 0 or more, got " + std::to_string(delay));
    for (std::size_t i = 0; i < Upgrades.size(); ++i) {
        const StudioUpgrade& u = Upgrades[i];
        const std::string at = file + "Upgrades[" + std::to_string(i) + "].";
        if (u.costInStages < 1)
            lines.push_back(at + "costInStages: must be at least 1, got " + std::to_string(u.costInStages));
        // A cost of 5 allows rewards at 1 to 4. A cost of 1 leaves no valid point, so even Level 1
        // is reported.
        for (std::size_t k = 0; k < u.levelRewards.size(); ++k) {
            const LevelReward& r = u.levelRewards[k];
            const std::string rat = at + "levelRewards[" + std::to_string(k) + "].";
            // The points reach 1 to the cost; at the cost the upgrade itself is given instead.
            if (r.Level < 1 || r.Level >= u.costInStages)
                lines.push_back(rat + "Level: must be 1 to " + std::to_string(u.costInStages - 1) + ", got " +
                                std::to_string(r.Level));
            // Without skins data the family counts as 0, so the reward gets the type line even
            // when its type is right, and its id goes unchecked.
            const int family = skins ? skins->Count(r.type) : 0;
            if (family == 0)
                lines.push_back(rat + "type: must be Tooth, Gem or Chair");
            else if (r.id < 0 || r.id >= family || r.id == SkinsConfig::kVideoSkinId)
                lines.push_back(rat + "id: " + std::to_string(r.id) +
                                " is not a skin the level reward can give (0 to " + std::to_string(family - 1) +
                                ", not the video skin " + std::to_string(SkinsConfig::kVideoSkinId) + ")");
        }
    }
    return lines;
}

void AppendTraceValue(std::string& out, const StudioUpgrade& upgrade) {
    // Ids 7 and 3 with the picture "sofa" are passed on as "+7 -3 sofa".
    engine::Tracer::AppendString(out, "+" + std::to_string(upgrade.unlockSpriteId) + " -" +
                                          std::to_string(upgrade.lockSpriteId) + " " + upgrade.upgradeSprite);
}
