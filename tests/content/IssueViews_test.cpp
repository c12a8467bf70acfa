// The issue views every tooth of the shipped teeth carries. Caries: a broken tooth whose hole sits on
// the front of the crown above the gum, the hole with its four filling spots within reach of the tool,
// and an inside of its own for each tooth. Water: droplets on the front of the crown.
#include <gtest/gtest.h>

#include <set>

#include "ShippedContent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tooth.h"
#include "game/issues/caries/Hole.h"
#include "game/issues/caries/HoleFill.h"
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
        engine::GameObject* view = tooth->View(Kind::Caries);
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
        engine::GameObject* view = tooth->View(Kind::SuckWater);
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
