// The shipped plaque: the shell of fragments the teeth templates put on every tooth, the settings that
// go with it, and the first stages, which are played with plaque alone.
#include "content/templates/PlaqueView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>

#include "ShippedContent.h"
#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/templates/TeethTemplate.h"
#include "engine/core/Engine.h"
#include "engine/di/AssetStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tooth.h"
#include "game/issues/plaque/Decay.h"
#include "game/issues/plaque/DecayFragment.h"

namespace {

using Kind = ToothIssueDefinition;

class ShippedPlaque : public ShippedContent {
protected:
    std::vector<Tooth*> SpawnTeeth(const char* name) {
        engine::GameObject* root = Spawn(name);
        return root ? root->GetComponentsInChildren<Tooth>(true) : std::vector<Tooth*>{};
    }
};

TEST_F(ShippedPlaque, EveryToothCarriesAShellOfFragmentsWithItsFrontCounted) {
    for (const char* name : {"teeth_adult", "teeth_fangs"}) {
        const std::vector<Tooth*> teeth = SpawnTeeth(name);
        ASSERT_EQ(teeth.size(), 32u) << name;
        for (Tooth* tooth : teeth) {
            SCOPED_TRACE(std::string(name) + " " + tooth->gameObject().name());
            engine::GameObject* view = tooth->BuildView(Kind::Plaque);
            ASSERT_NE(view, nullptr);
            EXPECT_FALSE(view->activeSelf()) << "hidden until the tooth gets plaque";
            Decay* layer = view->GetComponent<Decay>();
            ASSERT_NE(layer, nullptr);
            const auto& all = layer->allDecayFragments;
            const auto& front = layer->frontDecayFragments;
            EXPECT_GE(all.size(), 60u);
            EXPECT_LE(all.size(), 120u);
            // The face toward the tongue has none, so the front is the larger part.
            EXPECT_GE(front.size() * 10, all.size() * 5) << front.size() << " of " << all.size();
            EXPECT_LE(front.size() * 10, all.size() * 8) << front.size() << " of " << all.size();
            for (DecayFragment* f : all) {
                const bool counted = std::find(front.begin(), front.end(), f) != front.end();
                // The counted ones face out of the mouth: the tooth's -Z.
                const glm::vec3 local = tooth->transform().InverseTransformPoint(f->transform().position());
                if (std::abs(local.z) > 1e-4f) {
                    EXPECT_EQ(local.z < 0.0f, counted) << local.z;
                }
                auto* body = f->gameObject().GetComponent<engine::Rigidbody>();
                auto* sphere = f->gameObject().GetComponent<engine::SphereCollider>();
                auto* look = f->gameObject().GetComponent<engine::MeshRenderer>();
                ASSERT_TRUE(body && sphere && look);
                EXPECT_TRUE(body->isKinematic());
                EXPECT_FALSE(body->enabled()) << "it rides on the view's body until it is knocked off";
                EXPECT_TRUE(sphere->isTrigger());
                EXPECT_FALSE(look->castShadows);
                EXPECT_EQ(f->gameObject().layer(), LayerFragment::ContactLayer());
                // Its push back (-forward) launches it away from the crown's middle.
                const glm::vec3 out = f->transform().position() - tooth->transform().position();
                EXPECT_GT(glm::dot(-f->transform().forward(), out), 0.0f);
            }
        }
        scene->Destroy(teeth.front()->transform().parent()->parent()->gameObject());
        engine.Frame(1.0 / 60);
    }
}

// A blob knocked off flies and falls on its own body; the rest stay where they were on the tooth.
TEST_F(ShippedPlaque, AKnockedOffBlobFliesOnABodyOfItsOwn) {
    const std::vector<Tooth*> teeth = SpawnTeeth("teeth_adult");
    ASSERT_FALSE(teeth.empty());
    engine::GameObject* view = teeth.front()->BuildView(Kind::Plaque);
    ASSERT_NE(view, nullptr);
    view->SetActive(true);
    ASSERT_NE(view->GetComponent<engine::Rigidbody>(), nullptr);
    Decay* layer = view->GetComponent<Decay>();
    DecayFragment& blob = *layer->allDecayFragments.front();
    DecayFragment& other = *layer->allDecayFragments.back();
    const glm::vec3 from = blob.transform().position(), stays = other.transform().position();
    engine.Frame(1.0 / 60);
    blob.EnablePeeling();
    blob.PeelOff();
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    EXPECT_TRUE(blob.IsPeeledOff());
    EXPECT_TRUE(blob.rigidbodyCached()->enabled());
    EXPECT_FALSE(blob.colliderCached()->enabled());
    EXPECT_LT(blob.transform().position().y, from.y - 0.01f) << "it falls";
    EXPECT_FALSE(other.IsPeeledOff());
    EXPECT_EQ(other.transform().position(), stays);
}

// The tool's tip sits on the Default layer; fragments meet nothing else, so neither their neighbours
// nor the other mechanics' volumes rub them off.
TEST_F(ShippedPlaque, FragmentsMeetTheToolsLayerOnly) {
    const engine::PhysicsLayers& layers = engine::PhysicsLayers::Global();
    const int fragments = LayerFragment::ContactLayer();
    ASSERT_NE(fragments, engine::PhysicsLayers::kDefault);
    EXPECT_TRUE(layers.GetCollision(fragments, engine::PhysicsLayers::kDefault));
    for (int other = 1; other < engine::PhysicsLayers::kMaxLayers; ++other)
        EXPECT_FALSE(layers.GetCollision(fragments, other)) << other;
}

// The shell covers the crown without gaps the drill could miss: every point of the crown's visible
// faces is under some fragment or right beside one.
TEST_F(ShippedPlaque, ShellsCoverTheirCrowns) {
    const TeethLayout layout = AdultTeethLayout({});
    for (const ToothDesign& design : layout.teeth) {
        const PlaqueShell shell = PlaqueShellOf(*design.mesh);
        for (std::size_t i = 0; i < design.mesh->vertices.size(); ++i) {
            const glm::vec3& n = design.mesh->normals[i];
            if (n.y < -0.5f || n.z > 0.5f) continue;  // in the gum, toward the tongue
            float nearest = 1e9f;
            for (const PlaqueShell::Spot& spot : shell.spots)
                nearest = std::min(nearest, glm::distance(spot.position, design.mesh->vertices[i]));
            EXPECT_LT(nearest, 2.0f * shell.radius) << "tooth " << design.id << " vertex " << i;
        }
    }
}

TEST_F(ShippedPlaque, SettingsKeepEveryLayerCleanable) {
    const DecayConfig& c = assets->plaque;
    EXPECT_FALSE(c.plaqueMaterials.empty());
    EXPECT_LE(c.fragmentHealthPointsMin, c.fragmentHealthPointsMax);
    EXPECT_GT(c.requiredProcentageClean, 0.0f);
    EXPECT_LE(c.requiredProcentageClean, 1.0f);
    // A hole around any counted fragment leaves most of the front to clean.
    const TeethLayout layout = AdultTeethLayout({});
    for (const ToothDesign& design : layout.teeth) {
        const PlaqueShell shell = PlaqueShellOf(*design.mesh);
        int front = 0;
        for (const PlaqueShell::Spot& s : shell.spots) front += s.front;
        for (const PlaqueShell::Spot& centre : shell.spots) {
            if (!centre.front) continue;
            int hidden = 0;
            for (const PlaqueShell::Spot& s : shell.spots)
                hidden += s.front && glm::distance(s.position, centre.position) <= c.preshateredDistance;
            EXPECT_LE(hidden * 4, front) << "tooth " << design.id;
        }
    }
}

// The first stages teach the game with plaque alone: placed and random, a bonus stage and a stressful
// one among them.
TEST_F(ShippedPlaque, TheFirstStagesArePlayedWithPlaqueAlone) {
    const auto& stages = assets->stages_control;
    ASSERT_GE(stages.size(), 5u);
    bool placed = false, random = false, bonus = false, stressful = false;
    for (std::size_t i = 0; i < 5; ++i) {
        const StageConfig& s = stages[i];
        SCOPED_TRACE(s.assetName);
        for (const ToothIssue& issue : s.teethIssues) EXPECT_EQ(issue.issue, Kind::Plaque);
        for (int max : {s.topCariesMax, s.botCariesMax, s.topDecayedMax, s.botDecayedMax, s.topGoldenGrillsdMax,
                        s.botGoldenGrillsdMax})
            EXPECT_LE(max, 1) << "a random range [0, 1) places nothing";
        placed = placed || !s.teethIssues.empty();
        random = random || s.topPlagueMax > 1 || s.botPlagueMax > 1;
        bonus = bonus || s.bonusLevel;
        stressful = stressful || s.stress >= 2.0f;
    }
    EXPECT_TRUE(placed && random && bonus && stressful);
}

}  // namespace
