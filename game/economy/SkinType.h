#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// The three independent skin families; every skin operation ignores None and any other value.
enum class SkinType : std::int32_t {
    None = 0,
    Tooth = 1,
    Gem = 2,
    Chair = 3,
};

// The families in the order the controller announces them.
inline constexpr SkinType kSkinFamilies[] = {SkinType::Tooth, SkinType::Gem, SkinType::Chair};

template <>
struct engine::EnumNames<SkinType> {
    static constexpr std::pair<SkinType, std::string_view> values[] = {
        {SkinType::None, "None"},
        {SkinType::Tooth, "Tooth"},
        {SkinType::Gem, "Gem"},
        {SkinType::Chair, "Chair"},
    };
};
