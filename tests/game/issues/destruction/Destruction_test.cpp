// A broken tooth: when the stump goes, the order of what it reports, and how its pieces fly.
#include "../sharpening/ChippingTestScene.h"

#include <cmath>

#include "game/core/TeethController.h"
#include "game/issues/destruction/DestructionBlinkMaterialController.h"

namespace chipping_test {
namespace {

// Peels pieces by direct calls or through the tool tip, then compares the stump, the remaining
// pieces and the event log. The scene is loaded first and its issue made ready after, because the
// tool takes nothing before that. The blink test instead raises the stage change by hand and
// follows one material instance shared by the stump and its pieces. The flight cases run the same
// steps on sharpened and broken teeth, and only the expected spin differs.
TEST_F(ChippingScene, TheStumpGoesWhenTheSeventhOfTwelvePiecesFliesOff) {
    Load(Kind::Destruction, Row(12));
    Ready(Kind::Destruction);
    for (std::size_t i = 0; i < 6; ++i) destruction->toBePeeledFragments[i]->PeelOff();
    EXPECT_FALSE(destruction->destroyed());
    EXPECT_TRUE(stump->enabled());

    // Six peeled leave six attached and the stump stands. The seventh leaves five, and the same
    // call drops those too, so the log holds 7 + 5 = 12 removals with no frame stepped in between.
    destruction->toBePeeledFragments[6]->PeelOff();
    EXPECT_TRUE(destruction->destroyed());
    EXPECT_FALSE(stump->enabled());
    EXPECT_EQ(destruction->AttachedToRemove(), 0) << "the other five fall at once";
    EXPECT_EQ(log.Count("Piece.Removed"), 12);
    EXPECT_EQ(log.Milestones(), (std::vector<std::string>{"Destruction.Removed", "IssueFixed Destruction"}));
}

TEST_F(ChippingScene, PiecesIgnoreTheToolUntilTheBrokenToothIsReady) {
    Load(Kind::Destruction, Row(12));
    // The tip is in place before the tooth is ready, so readiness is all that changes between the
    // two checks: twenty frames take nothing, then six take a single piece.
    tip->transform().SetPosition({0, 0, 0});
    Step(20);
    EXPECT_EQ(destruction->AttachedToRemove(), 12);
    Ready(Kind::Destruction);
    Step(6);
    EXPECT_EQ(destruction->AttachedToRemove(), 11);
}

// The destruction stage makes the whole broken tooth blink, in a copy of the configured material that
// swings between the two colours.
TEST_F(ChippingScene, TheBrokenToothBlinksInItsOwnCopyOfTheMaterial) {
    destructionConfig.fragmentBlinkingMaterial = "blink";
    destructionConfig.materialBlinkColor1 = {1, 0, 0, 1};
    destructionConfig.materialBlinkColor2 = {0, 0, 1, 1};
    DestructionBlinkMaterialController* blink = nullptr;
    // The callback writes to a local captured by reference, so it must have run by the time Load
    // returns; the lines below use the pointer at once.
    Load(Kind::Destruction, Row(3), {}, [&blink](engine::Scene& s) {
        blink = &s.CreateObject("Blink").AddComponent<DestructionBlinkMaterialController>();
    });
    ASSERT_NE(blink->materialInstance(), nullptr);
    EXPECT_NE(blink->materialInstance(), library.blink) << "a copy, not the authored material";

    // A change to another kind comes first, to show that the copy is not put on the stump by just
    // any stage change.
    TeethController::CleaningStageChanged.Raise(Kind::ShapeChange, Kind::None, 1);
    EXPECT_FALSE(blink->isBlinking());
    EXPECT_NE(stump->sharedMaterials()[0], blink->materialInstance());
    TeethController::CleaningStageChanged.Raise(Kind::Destruction, Kind::ShapeChange, 1);
    EXPECT_TRUE(blink->isBlinking());
    EXPECT_EQ(stump->sharedMaterials()[0], blink->materialInstance());
    for (DestructionFragment* piece : destruction->toBePeeledFragments)
        EXPECT_EQ(piece->meshRenderer()->sharedMaterials()[0], blink->materialInstance());

    Step(7);
    // Sine runs from -1 to 1, so t runs from 0 to 1. At t = 0 the colour is pure red, at 0.5 it is
    // half red and half blue, and at 1 pure blue.
    const float t = std::sin(static_cast<float>(engine.time().time()) * destructionConfig.blinkingFrequency) * 0.5f + 0.5f;
    const engine::Color c = blink->materialInstance()->color();
    EXPECT_NEAR(c.r, 1.0f - t, 1e-4f);
    EXPECT_NEAR(c.b, t, 1e-4f);
}

// Sharpened pieces fly off spinning; the pieces of a broken tooth without.
struct FlightCase {
    Kind kind;
    bool spins;
    friend void PrintTo(const FlightCase& c, std::ostream* os) { *os << engine::EnumToString(c.kind); }
};

class Flight : public ChippingScene, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(Flight, PiecesSpinOnlyWhenSharpened) {
    const FlightCase c = GetParam();
    sharpeningConfig.acceptedLeftoverFragmentsAmount = destructionConfig.acceptedLeftoverFragmentsAmount = 0;
    std::vector<Spot> spots = Row(2, 3.0f);
    // The supports gather round the second spot, while the piece peeled below is the first.
    std::vector<glm::vec3> supports = Supports(Sharpening::kSupportersNeeded, spots[1].position);
    Load(c.kind, spots, supports);
    Ready(c.kind);
    // The two lists hold different pointer types, so one branch is cast to the shared base to give
    // the conditional a common type.
    ChippingFragment* piece = c.kind == Kind::ShapeChange
                                  ? static_cast<ChippingFragment*>(sharpening->toBePeeledFragments[0])
                                  : destruction->toBePeeledFragments[0];
    piece->PeelOff();
    Step();
    const engine::Rigidbody* body = piece->rigidbodyCached();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(glm::length(body->angularVelocity()) > 0.0f, c.spins);
}

INSTANTIATE_TEST_SUITE_P(Chipping, Flight,
                         ::testing::Values(FlightCase{Kind::ShapeChange, true}, FlightCase{Kind::Destruction, false}),
                         [](const auto& info) { return std::string(engine::EnumToString(info.param.kind)); });

}  // namespace
}  // namespace chipping_test
