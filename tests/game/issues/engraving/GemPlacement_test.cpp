// The engraver's gems: one every spacing while the tool sweeps over a canvas, never on a gem, only
// within the rays' reach, at most two rays a frame and none while the tool rests or the spacing runs.
#include "EngravingTestScene.h"
#include "engine/core/Transform.h"
#include "game/issues/engraving/GemView.h"

namespace engraving_test {
namespace {

class GemPlacement : public EngravingScene {
protected:
    EngravingToolRaycaster& raycaster() { return *engraver->GetComponent<EngravingToolRaycaster>(); }
    int attached = 0;
    void OnAttached() { ++attached; }
    void SetUp() override {
        EngravingScene::SetUp();
        GemView::Attached.Subscribe(this, &GemPlacement::OnAttached);
    }
    void TearDown() override {
        GemView::Attached.Unsubscribe(this, &GemPlacement::OnAttached);
        EngravingScene::TearDown();
    }
};

TEST_F(GemPlacement, SweepingPlacesAGemEverySpacingAndEachArrives) {
    crownSize = {2.0f, 0.4f, 0.2f};  // wide enough for a second's sweep
    Load({{11, "one"}});
    Ready();
    Activate(true);
    for (int frame = 0; frame < 60; ++frame) {
        AimAt(11, -0.9f + 1.5f * static_cast<float>(frame) / 60.0f, 0.0f);
        Step();
    }
    EXPECT_EQ(log.gems, 5);
    EXPECT_EQ(CanvasOf(11).childCount(), 5);
    EXPECT_EQ(attached, 5);
    // A gem settles on the surface, its front out of the tooth.
    const engine::Transform& gem = *CanvasOf(11).GetChild(0);
    EXPECT_NEAR(gem.position().z, teeth.at(11)->transform().position().z - 0.5f * crownSize.z, 1e-3f);
    EXPECT_NEAR(gem.forward().z, -1.0f, 1e-3f);
    const GemView& view = *gem.gameObject().GetComponent<GemView>();
    EXPECT_LT(glm::length(view.gemTransform()->localPosition()), 0.01f);
}

TEST_F(GemPlacement, HoldingStillPlacesOneGemAndAGemBlocksTheCanvasBehindIt) {
    Load({{11, "one"}});
    Ready();
    AimAt(11, 0.0f, 0.0f);
    Activate(true);
    Step(60);
    EXPECT_EQ(log.gems, 1);
}

TEST_F(GemPlacement, NothingIsPlacedOutOfReachOnAToothNotReadyOrWhileTheToolRests) {
    Load({{11, "one"}, {21, "one"}});
    AimAt(11, 0.0f, 0.0f);
    Activate(true);
    Step(20);
    EXPECT_EQ(log.gems, 0) << "the canvas takes gems only once its pattern shows";
    AimAt(11, 0.0f, 0.0f, 0.6f);  // the rays are 0.5 long
    Ready();
    Step(20);
    EXPECT_EQ(log.gems, 0);
    Activate(false);
    AimAt(11, 0.0f, 0.0f);
    const auto rays = raycaster().raysCast();
    Step(20);
    EXPECT_EQ(log.gems, 0);
    EXPECT_EQ(raycaster().raysCast(), rays) << "no rays while the tool rests";
}

TEST_F(GemPlacement, AtMostTwoRaysAFrameAndNoneWhileTheSpacingRuns) {
    crownSize = {2.0f, 0.4f, 0.2f};
    Load({{11, "one"}});
    Ready();
    Activate(true);
    int framesWithRays = 0;
    for (int frame = 0; frame < 60; ++frame) {
        AimAt(11, -0.9f + 1.5f * static_cast<float>(frame) / 60.0f, 0.0f);
        const auto before = raycaster().raysCast();
        Step();
        const auto cast = raycaster().raysCast() - before;
        EXPECT_LE(cast, 2) << frame;
        framesWithRays += cast > 0;
    }
    EXPECT_EQ(framesWithRays, 5);  // one frame per gem: the spacing covers the frames between
}

}  // namespace
}  // namespace engraving_test
