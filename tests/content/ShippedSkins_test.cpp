// The shipped skins: both variants are full families, the feature picks the variant, a tooth or chair
// skin whose material is missing is named at load, and the teeth and the studio's chair wear the skins.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShippedContent.h"
#include "engine/di/Container.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/TemplateLibrary.h"
#include "game/core/Tooth.h"
#include "game/economy/SkinsController.h"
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

TEST_F(ShippedSkins, AToothOrChairSkinWithoutAMaterialIsNamed) {
    assets->skinsMoreBling.teethSkins[3] = "tooth_nowhere";
    assets->skins.chairSkins[5] = "chair_nowhere";
    const std::vector<std::string> problems = assets->ReferenceProblems();
    for (const char* line : {"skins/configMoreBling.json: teethSkins[3]: no material named \"tooth_nowhere\"",
                             "skins/config.json: chairSkins[5]: no material named \"chair_nowhere\""})
        EXPECT_NE(std::find(problems.begin(), problems.end(), line), problems.end())
            << line << " in " << ::testing::PrintToString(problems);
}

// The names of the materials a renderer draws with.
std::vector<std::string> MaterialNames(const engine::Renderer& r) {
    std::vector<std::string> names;
    for (const auto& m : r.sharedMaterials()) names.push_back(m ? m->name() : "");
    return names;
}

TEST_F(ShippedSkins, HealthyTeethAndTheStudioChairWearTheAnnouncedSkins) {
    engine::di::Container container;
    container.Bind<TemplateLibrary>(assets->templates);
    scene->SetContainer(&container);
    engine::GameObject* teeth = Spawn("teeth_adult");
    engine::GameObject* studio = Spawn("studio_room");
    ASSERT_TRUE(teeth && studio);
    SkinsController::ToothMaterialChanged.Raise("tooth_gold");
    SkinsController::ChairSpriteChanged.Raise("chair_throne");
    int healthy = 0;
    for (Tooth* tooth : teeth->GetComponentsInChildren<Tooth>(true)) {
        const auto* view = tooth->GetHealthToothObject()->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(view->sharedMaterial()->name(), "tooth_gold") << tooth->toothId;
        ++healthy;
    }
    EXPECT_EQ(healthy, 32);
    const std::vector<std::string> room = MaterialNames(*studio->GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(std::count(room.begin(), room.end(), "chair_throne"), 1) << ::testing::PrintToString(room);
    EXPECT_EQ(std::count(room.begin(), room.end(), "chair_default"), 0);
    // A name with no material leaves the looks as they are.
    SkinsController::ChairSpriteChanged.Raise("chair_nowhere");
    EXPECT_EQ(MaterialNames(*studio->GetComponent<engine::MeshRenderer>()), room);
    scene->SetContainer(nullptr);
}

}  // namespace
