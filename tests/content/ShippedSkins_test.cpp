// The shipped skins: both variants are full families, the feature picks the variant, and a tooth skin
// whose material is missing is named at load.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShippedContent.h"
#include "engine/di/Container.h"
#include "game/economy/SkinsInstaller.h"

namespace {

using ShippedSkins = ShippedContent;

// Nine is the least that has a video skin (id 8) besides the ones sold for gold.
TEST_F(ShippedSkins, BothVariantsShipEveryFamilyWithItsVideoSkin) {
    for (const SkinsConfig* config : {&assets->skins, &assets->skinsMoreBling}) {
        SCOPED_TRACE(config->assetName);
        EXPECT_EQ(config->Problems(), std::vector<std::string>{});
        for (SkinType type : kSkinFamilies) EXPECT_GT(config->Count(type), SkinsConfig::kVideoSkinId);
        // The first purchase is never free.
        for (SkinType type : kSkinFamilies) EXPECT_GT(config->Costs(type)->at(1), 0);
    }
    EXPECT_NE(assets->skins.teethSkins, assets->skinsMoreBling.teethSkins);
}

TEST_F(ShippedSkins, TheBlingFeaturePicksTheVariant) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        RemoteConfig features;
        features.configurableFeatures = {{"bling_reflections", on}};
        engine::di::Container container;
        SkinsInstaller(&features, assets->skins, assets->skinsMoreBling).InstallBindings(container);
        EXPECT_EQ(container.Resolve<SkinsConfig>(), on ? &assets->skinsMoreBling : &assets->skins);
    }
}

TEST_F(ShippedSkins, AToothSkinWithoutAMaterialIsNamed) {
    assets->skinsMoreBling.teethSkins[3] = "tooth_nowhere";
    const std::vector<std::string> problems = assets->ReferenceProblems();
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "skins/configMoreBling.json: teethSkins[3]: no material named \"tooth_nowhere\""),
              problems.end())
        << ::testing::PrintToString(problems);
}

}  // namespace
