// The issue views every tooth of the shipped teeth carries. Caries: a broken tooth whose hole sits on
// the front of the crown above the gum, the hole with its four filling spots within reach of the tool,
// and an inside of its own for each tooth. Water: droplets on the front of the crown.
// Golden grills: a plating of hidden pieces over the whole crown.
#include <gtest/gtest.h>

#include <set>

#include "ShippedContent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tooth.h"
#include "game/issues/caries/Hole.h"
#include "game/issues/caries/HoleFill.h"
#include "game/issues/grills/GoldenGrills.h"
#include "game/issues/grills/GoldenGrillsFragment.h"
#include "game/issues/water/Water.h"
#include "game/issues/water/WaterFragment.h"

namespace {

using Kind = ToothIssueDefinition;
using ShippedIssueViews = ShippedContent;

TEST_F(ShippedIssueViews, EveryToothHasAHoleWithFourSpotsOnItsFront) {
    engine::GameObject* root = Spawn("teeth_adult");
    ASSERT_NE(root, nullptr);
    std::set<const engine::Material*> insides;
    for (Tooth* tooth : root->GetComponentsInChildren<Tooth>(true)) {
        SCOPED_TRACE(tooth->toothId);
        engine::GameObject* view = tooth->BuildView(Kind::Caries);
        ASSERT_NE(view, nullptr);
        Hole* hole = view->GetComponentInChildren<Hole>(true);
        ASSERT_NE(hole, nullptr);
        EXPECT_EQ(hole->holeFills().size(), 4u);
        ASSERT_NE(hole->brokenToothRenderer, nullptr);
        ASSERT_EQ(hole->brokenToothRenderer->sharedMaterials().size(), 2u);
        EXPECT_EQ(hole->brokenToothRenderer->mesh->subMeshCount(), 2u) << "the crown and the hole's inside";
        insides.insert(hole->brokenToothRenderer->sharedMaterials()[1].get());

        // In the tooth's space: on the front (-Z), above the crown's middle (the gum covers its foot).
        const glm::vec3 at = tooth->transform().InverseTransformPoint(hole->transform().position());
        EXPECT_LT(at.z, 0.0f);
        EXPECT_GT(at.y, -0.05f);
        const auto* collider = hole->gameObject().GetComponent<engine::SphereCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger());
        for (HoleFill* spot : hole->holeFills()) {
            ASSERT_NE(spot->fillTransform, nullptr);
            EXPECT_EQ(spot->gameObject().layer(), hole->gameObject().layer()) << "out of each other's way";
        }
    }
    EXPECT_EQ(insides.size(), 32u) << "each hole is cleaned on its own";
}

TEST_F(ShippedIssueViews, EveryToothHasSixDropletsOnItsFront) {
    engine::GameObject* root = Spawn("teeth_adult");
    ASSERT_NE(root, nullptr);
    for (Tooth* tooth : root->GetComponentsInChildren<Tooth>(true)) {
        SCOPED_TRACE(tooth->toothId);
        engine::GameObject* view = tooth->BuildView(Kind::SuckWater);
        ASSERT_NE(view, nullptr);
        Water* water = view->GetComponent<Water>();
        ASSERT_NE(water, nullptr);
        EXPECT_EQ(water->waterFragments().size(), 6u);
        for (WaterFragment* droplet : water->waterFragments()) {
            EXPECT_LT(tooth->transform().InverseTransformPoint(droplet->transform().position()).z, 0.0f);
            EXPECT_NE(droplet->gameObject().GetComponent<engine::SphereCollider>(), nullptr);
        }
    }
}

// The grill of every tooth: its pieces hidden until sprayed, their contact spheres on the part of the
// crown the tools reach, and together they cover the whole crown but its foot in the gum.
TEST_F(ShippedIssueViews, EveryToothHasAGrillOfHiddenPiecesOverItsCrown) {
    engine::GameObject* root = Spawn("teeth_adult");
    ASSERT_NE(root, nullptr);
    for (Tooth* tooth : root->GetComponentsInChildren<Tooth>(true)) {
        SCOPED_TRACE(tooth->toothId);
        engine::GameObject* view = tooth->BuildView(Kind::GoldenGrill);
        ASSERT_NE(view, nullptr);
        GoldenGrills* grills = view->GetComponent<GoldenGrills>();
        ASSERT_NE(grills, nullptr);
        EXPECT_EQ(grills->grillFragments.size(), 12u);
        const auto* crown = tooth->GetHealthToothObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(crown, nullptr);
        const engine::Bounds box = crown->mesh->bounds();
        std::size_t triangles = 0;
        for (GoldenGrillsFragment* piece : grills->grillFragments) {
            ASSERT_NE(piece->meshRenderer(), nullptr);
            EXPECT_FALSE(piece->meshRenderer()->enabled());
            ASSERT_NE(piece->colliderCached(), nullptr);
            EXPECT_TRUE(piece->colliderCached()->isTrigger());
            EXPECT_LT(piece->transform().localPosition().z, 0.9f * box.max.z) << "within reach, off the tongue side";
            EXPECT_EQ(piece->transform().localRotation().w, 1.0f) << "placed unturned: the fly-in ends there";
            triangles += piece->meshRenderer()->mesh->triangleCount();
        }
        EXPECT_GT(triangles, crown->mesh->triangleCount() * 2 / 3) << "the plating covers the crown";
        EXPECT_LE(triangles, crown->mesh->triangleCount());
    }
}

// Settings that would leave a grill invisible or never finished are named at load.
TEST_F(ShippedIssueViews, GrillSettingsThatCannotFinishAreReportedAtLoad) {
    EXPECT_TRUE(assets->ReferenceProblems().empty());
    assets->grills.growSpeed = 0.0f;
    assets->grills.requiredProcentagePainted = 1.5f;
    EXPECT_EQ(assets->ReferenceProblems(),
              (std::vector<std::string>{"grills/config.json: growSpeed: must be above 0, got 0.000000",
                                        "grills/config.json: requiredProcentagePainted: must be above 0 and at most "
                                        "1, got 1.500000"}));
}

TEST_F(ShippedIssueViews, ASpeedThatNeverFinishesIsReportedAtLoad) {
    assets->caries.fillSpeed = 0.0f;
    const std::vector<std::string> problems = assets->ReferenceProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "caries/config.json: fillSpeed: must be above 0, got 0.000000");
}

TEST_F(ShippedIssueViews, DropletSizesThatCannotBeDrawnAreReportedAtLoad) {
    assets->water.minSize = 0.4f;
    assets->water.maxSize = 0.2f;
    EXPECT_EQ(assets->ReferenceProblems(),
              std::vector<std::string>{
                  "water/config.json: minSize and maxSize: need 0 < minSize <= maxSize, got 0.400000 and 0.200000"});
}

}  // namespace
