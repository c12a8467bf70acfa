#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/economy/SkinType.h"

// Tooth, gem and chair skins. A skin id indexes its family's lists; the price tables are indexed by how
// many buyable skins the family owns instead. Looks are named: tooth skins by material, gem skins by
// object template, chair skins by picture.
struct SkinsConfig {
    // Id 0 is owned from the first launch; id 8 is only ever unlocked by a rewarded video.
    static constexpr int kDefaultSkinId = 0;
    static constexpr int kVideoSkinId = 8;

    std::string assetName;
    std::vector<int> teethSkinsCosts;
    std::vector<std::string> teethSkinsSprites;
    std::vector<std::string> teethSkins;
    std::vector<engine::Color> teethSpotColorsForGems;
    std::vector<engine::Color> teethSprayParticleColorStart;
    std::vector<engine::Color> teethSprayParticleColorEnd;
    std::vector<int> gemsSkinsCosts;
    std::vector<std::string> gemSkinsSprites;
    std::vector<std::string> gemsSkins;
    std::vector<int> chairSkinsCosts;
    std::vector<std::string> chairSkinsShopSprites;
    std::vector<std::string> chairSkins;

    // The family's looks (materials, gem templates, chair pictures); null for other types.
    const std::vector<std::string>* Items(SkinType type) const;
    // The family's price table; null for other types.
    const std::vector<int>* Costs(SkinType type) const;
    // How many skins the family has; 0 for other types.
    int Count(SkinType type) const;
    // The shop tile picture; empty for other types and ids outside the family.
    std::string GetWidgetSpriteForSkin(SkinType type, int id) const;

    // What makes the data unusable (an empty family or price table, a per-skin list shorter than its
    // family, a look listed twice), one line each naming the file; empty when all is well.
    std::vector<std::string> Problems() const;

    template <class V>
    void Visit(V& v) {
        v("teethSkinsCosts", teethSkinsCosts);
        v("teethSkinsSprites", teethSkinsSprites);
        v("teethSkins", teethSkins);
        v("teethSpotColorsForGems", teethSpotColorsForGems);
        v("teethSprayParticleColorStart", teethSprayParticleColorStart);
        v("teethSprayParticleColorEnd", teethSprayParticleColorEnd);
        v("gemsSkinsCosts", gemsSkinsCosts);
        v("gemSkinsSprites", gemSkinsSprites);
        v("gemsSkins", gemsSkins);
        v("chairSkinsCosts", chairSkinsCosts);
        v("chairSkinsShopSprites", chairSkinsShopSprites);
        v("chairSkins", chairSkins);
    }
};
