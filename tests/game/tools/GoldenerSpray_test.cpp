// The goldener's spray: it plays while a tool works and takes the spray colours of the selected tooth
// skin, on every particle system under it; other families and skins without colours leave it be.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/SkinsController.h"
#include "game/tools/GoldenerToolWorkingParticleSystemController.h"
#include "game/tools/Tool.h"

namespace {

// Loads one object with the controller and two particle systems, one on the object itself and one
// on a child, and drives it through static events only.
class GoldenerSpray : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    engine::di::Container container;
    SkinsConfig skins;
    engine::ParticleSystem* spray = nullptr;
    engine::ParticleSystem* sparks = nullptr;  // a system under the spray's object

    void SetUp() override {
        platform.ConfigureHeadless(1);
        platform.Install(engine);
        // The three lists run in parallel: the index of a skin picks its start and end colours, so
        // index 1 means the gold entries.
        skins.teethSkins = {"plain", "gold"};
        skins.teethSprayParticleColorStart = {{1, 1, 1, 1}, {1.0f, 0.8f, 0.2f, 1.0f}};
        skins.teethSprayParticleColorEnd = {{0.9f, 0.9f, 0.9f, 1}, {0.9f, 0.6f, 0.1f, 1.0f}};
        // Bound before the scene loads, and handed to the scene before its first object is
        // created, so the config is there when the controller is added.
        container.Bind(skins);
        engine.RegisterScene("Spray", [this](engine::Scene& s) {
            s.SetContainer(&container);
            engine::GameObject& go = s.CreateObject("GoldenerSpray");
            spray = &go.AddComponent<engine::ParticleSystem>();
            sparks = &s.CreateObject("Sparks", &go.transform()).AddComponent<engine::ParticleSystem>();
            go.AddComponent<GoldenerToolWorkingParticleSystemController>();
        });
        engine.LoadScene("Spray", true);
    }
    void TearDown() override {
        // Shut down by hand while the config and the container still exist; as members declared
        // after the engine they would be destroyed before it.
        engine.Shutdown();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
};

TEST_F(GoldenerSpray, PlaysExactlyWhileAToolWorks) {
    EXPECT_FALSE(spray->isPlaying());
    Tool::Working.Raise(true);
    EXPECT_TRUE(spray->isPlaying());
    Tool::Working.Raise(false);
    // Asks about emission, not playing: no new particles may come out, while nothing is claimed
    // about those already in the air.
    EXPECT_FALSE(spray->isEmitting());
}

TEST_F(GoldenerSpray, TakesTheSprayColoursOfTheSelectedToothSkin) {
    SkinsController::SkinSelected.Raise(SkinType::Tooth, 1);
    for (const engine::ParticleSystem* system : {spray, sparks}) {
        EXPECT_EQ(system->startColorMin(), skins.teethSprayParticleColorStart[1]);
        EXPECT_EQ(system->startColorMax(), skins.teethSprayParticleColorEnd[1]);
    }
    // Another family, or a skin without colours, changes nothing.
    SkinsController::SkinSelected.Raise(SkinType::Gem, 0);
    // The colour lists have entries 0 and 1, so 2 and -1 lie just outside on either side. The gem
    // event before uses the valid index 0: were the family ignored, the spray would turn to the
    // plain skin's colours and the checks below would fail.
    SkinsController::SkinSelected.Raise(SkinType::Tooth, 2);
    SkinsController::SkinSelected.Raise(SkinType::Tooth, -1);
    EXPECT_EQ(spray->startColorMin(), skins.teethSprayParticleColorStart[1]);
    EXPECT_EQ(sparks->startColorMax(), skins.teethSprayParticleColorEnd[1]);
}

}  // namespace
