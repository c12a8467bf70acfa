/*
 * Answers lookups into the skin data by family and reports what is wrong with that data. Items and
 * Costs map a family to its lists, and Count builds on Items, so an unknown family comes out as
 * null or 0 rather than as an error. Problems only collects lines of text; it changes and rejects
 * nothing, which leaves the decision to its caller.
 */
#include "game/economy/SkinsConfig.h"

#include <cstddef>
#include <initializer_list>

const std::vector<std::string>* SkinsConfig::Items(SkinType type) const {
    switch (type) {
        case SkinType::Tooth:
            return &teethSkins;
        case SkinType::Gem:
            return &gemsSkins;
        case SkinType::Chair:
            return &chairSkins;
        default:
            return nullptr;
    }
}

// The table does not run parallel to Items: SkinsController indexes it by the number of owned
// skins and wraps at its end, so its length may differ from the family's.
const std::vector<int>* SkinsConfig::Costs(SkinType type) const {
    switch (type) {
        case SkinType::Tooth:
            return &teethSkinsCosts;
        case SkinType::Gem:
            return &gemsSkinsCosts;
        case SkinType::Chair:
            return &chairSkinsCosts;
        default:
            return nullptr;
    }
}

int SkinsConfig::Count(SkinType type) const {
    const std::vector<std::string>* items = Items(type);
    return items ? static_cast<int>(items->size()) : 0;
}

std::string SkinsConfig::GetWidgetSpriteForSkin(SkinType type, int id) const {
    const std::vector<std::string>* sprites = type == SkinType::Chair   ? &chairSkinsShopSprites
                                              : type == SkinType::Gem   ? &gemSkinsSprites
                                              : type == SkinType::Tooth ? &teethSkinsSprites
                                                                        : nullptr;
    // The sign is tested before the cast, since a negative id would turn into a huge unsigned
    // index.
    if (!sprites || id < 0 || static_cast<std::size_t>(id) >= sprites->size()) return {};
    return (*sprites)[static_cast<std::size_t>(id)];
}

namespace {

// Holds just a name and a length, so lists of strings and lists of colors can go through the same
// check.
struct PerSkinList {
    const char* name;
    std::size_t size;
};

}  // namespace

std::vector<std::string> SkinsConfig::Problems() const {
    std::vector<std::string> lines;
    const std::string file = "skins/" + assetName + ".json: ";
    auto check = [&](const char* itemsName, const std::vector<std::string>& items, const char* costsName,
                     const std::vector<int>& costs, std::initializer_list<PerSkinList> perSkin) {
        if (items.empty()) lines.push_back(file + itemsName + ": the family has no skins (count 0)");
        if (costs.empty()) lines.push_back(file + costsName + ": needs at least one price");
        // Zero passes: it is the price that means nothing is for sale.
        for (std::size_t i = 0; i < costs.size(); ++i)
            if (costs[i] < 0)
                lines.push_back(file + costsName + "[" + std::to_string(i) + "]: a price cannot be below 0, got " +
                                std::to_string(costs[i]));
        // Names the first id without an entry: 7 entries for 9 skins give "skin id 7". Longer
        // lists pass, as no valid id reaches the surplus.
        for (const PerSkinList& list : perSkin)
            if (list.size < items.size())
                lines.push_back(file + list.name + ": skin id " + std::to_string(list.size) +
                                " is out of range: the list has " + std::to_string(list.size) + " entries for " +
                                std::to_string(items.size()) + " skins in " + itemsName);
        // Two ids with the same look would sell the player the same skin twice.
        for (std::size_t i = 0; i < items.size(); ++i)
            for (std::size_t k = 0; k < i; ++k)
                if (items[i] == items[k]) {
                    lines.push_back(file + itemsName + "[" + std::to_string(i) + "]: duplicate of skin id " +
                                    std::to_string(k) + " (\"" + items[i] + "\")");
                    // Stops at the earliest match, so a look listed at ids 0, 1 and 2 gives two
                    // lines, both pointing to id 0, and not three.
                    break;
                }
    };
    check("teethSkins", teethSkins, "teethSkinsCosts", teethSkinsCosts,
          {{"teethSkinsSprites", teethSkinsSprites.size()},
           {"teethSpotColorsForGems", teethSpotColorsForGems.size()},
           {"teethSprayParticleColorStart", teethSprayParticleColorStart.size()},
           {"teethSprayParticleColorEnd", teethSprayParticleColorEnd.size()}});
    check("gemsSkins", gemsSkins, "gemsSkinsCosts", gemsSkinsCosts, {{"gemSkinsSprites", gemSkinsSprites.size()}});
    check("chairSkins", chairSkins, "chairSkinsCosts", chairSkinsCosts,
          {{"chairSkinsShopSprites", chairSkinsShopSprites.size()}});
    return lines;
}
