// Braces: the ghost that waits for the inserter, the placement in one touch, the wires between placed
// neighbours (wired by tooth id, across the midline too) and the straightening once treatment is over.
#include <cmath>
#include <glm/geometric.hpp>

#include "BracesTestScene.h"
#include "engine/render/MeshRenderer.h"

namespace braces_test {
namespace {

using Side = Braces::Side;

// `expected` is the side of `own` on which `other` lies, so swapping the two ids swaps Left and
// Right while None stays None. `name` becomes the suffix of the generated test name, so it has to
// be unique and made of letters, digits or underscores.
struct NeighbourCase {
    const char* name;
    int own, other;
    Side expected;
};

class NeighbourTable : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(NeighbourTable, WiresByToothId) {
    const NeighbourCase& c = GetParam();
    // The argument order matters: with own 21 and other 11 the result must be Left, with own 11
    // and other 21 it must be Right. No scene is loaded, as the answer comes from the two ids
    // alone.
    EXPECT_EQ(Braces::NeighbourSide(c.own, c.other), c.expected);
}

// Right is the viewer's right: toward quadrant 2 above and quadrant 3 below.
INSTANTIATE_TEST_SUITE_P(Cases, NeighbourTable,
                         ::testing::Values(NeighbourCase{"UpperMidlineFromTheRightHalf", 21, 11, Side::Left},
                                           NeighbourCase{"UpperMidlineFromTheLeftHalf", 11, 21, Side::Right},
                                           NeighbourCase{"LowerMidlineFromTheRightHalf", 31, 41, Side::Left},
                                           NeighbourCase{"LowerMidlineFromTheLeftHalf", 41, 31, Side::Right},
                                           NeighbourCase{"Quadrant1Outward", 11, 12, Side::Left},
                                           NeighbourCase{"Quadrant1Inward", 12, 11, Side::Right},
                                           NeighbourCase{"Quadrant2Outward", 21, 22, Side::Right},
                                           NeighbourCase{"Quadrant2Inward", 22, 21, Side::Left},
                                           NeighbourCase{"Quadrant3Outward", 31, 32, Side::Right},
                                           NeighbourCase{"Quadrant3Inward", 38, 37, Side::Left},
                                           NeighbourCase{"Quadrant4Outward", 41, 42, Side::Left},
                                           NeighbourCase{"Quadrant4Inward", 48, 47, Side::Right},
                                           NeighbourCase{"BackMolarAndMidlineAreNot", 18, 21, Side::None},
                                           NeighbourCase{"UpperAndLowerAreNot", 11, 41, Side::None},
                                           NeighbourCase{"UpperAndLowerMidlineAreNot", 21, 31, Side::None},
                                           NeighbourCase{"TwoApartAreNot", 13, 11, Side::None},
                                           NeighbourCase{"ItselfIsNot", 21, 21, Side::None}),
                         [](const auto& info) { return std::string(info.param.name); });

class Placement : public BracesScene {};

// Needing a brace is not enough. Without `Ready` the ghost stays hidden, and the tip passing
// through its place must neither attach the bracket nor raise an event.
TEST_F(Placement, ATouchBeforeTheToothIsReadyDoesNothing) {
    Load({11});
    NeedBraces({11});
    Touch(11);
    EXPECT_FALSE(BracesOf(11).attached());
    EXPECT_FALSE(BracesOf(11).placeholderObject->activeSelf());
    EXPECT_TRUE(log.lines.empty());
}

// Follows one tooth through its states: ready shows the ghost and hides the bracket, and the touch
// swaps the two and clears the issue from the tooth.
TEST_F(Placement, OneTouchPlacesTheBracketOnceAndFixesTheTooth) {
    Load({11});
    NeedBraces({11});
    Ready({11});
    Braces& braces = BracesOf(11);
    EXPECT_TRUE(braces.canBeCleaned());
    EXPECT_TRUE(braces.placeholderObject->activeSelf());
    EXPECT_FALSE(braces.baseObject->activeSelf());

    Touch(11);
    // The whole vector is compared, so both the order and the number of events are fixed. The
    // neighbour event is expected even though tooth 11 stands alone in this scene.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Attached", "Neighbour 11", "IssueFixed 11"}));
    EXPECT_TRUE(braces.attached());
    EXPECT_FALSE(braces.canBeCleaned());
    EXPECT_FALSE(braces.placeholderObject->activeSelf());
    EXPECT_TRUE(braces.baseObject->activeSelf());
    EXPECT_FALSE(teeth.at(11)->CheckIfAffectedByIssue(Kind::Braces));

    // `Touch` parked the tip far away after the first contact, so this is a fresh entry into the
    // brace's place. A second placement would add lines to the log and push its size past 3.
    Touch(11);  // placed already
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(Placement, TheGhostBlinksThroughItsAlpha) {
    Load({11});
    NeedBraces({11});
    Ready({11});
    auto* renderer = BracesOf(11).placeholderObject->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The extremes start at the opposite ends of the alpha range, so the first sample replaces
    // them and later ones can only widen the interval.
    float lowest = 1.0f, highest = 0.0f;
    // 150 frames of 0.02 s make the three seconds. Sampling every frame matters because the test
    // needs values near both ends of the blink, not just proof that alpha changes.
    for (int i = 0; i < 150; ++i) {  // three seconds: a few blinks at any frequency shipped
        Step();
        lowest = std::min(lowest, renderer->sharedMaterial()->color().a);
        highest = std::max(highest, renderer->sharedMaterial()->color().a);
    }
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GT(highest, 0.75f);
    EXPECT_NE(renderer->sharedMaterial(), Bracket().ghost) << "each ghost blinks on a copy of its own";
}

// The wire shows, points at the other one and reaches halfway to it.
void ExpectJoined(const engine::Transform* wire, const engine::Transform* other) {
    // A failed ASSERT leaves this helper but not the calling test, which carries on with its next
    // check.
    ASSERT_NE(wire, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(wire->gameObject().activeSelf());
    const glm::vec3 towards = other->position() - wire->position();
    // A dot product of 0.999 allows roughly 2.5 degrees between the wire's forward axis and the
    // line to the other wire.
    EXPECT_GT(glm::dot(wire->forward(), glm::normalize(towards)), 0.999f);
    // Each of the two wires covers half the gap, so a pair meets in the middle: wires 0.2 apart
    // should each have a z scale of 0.1. This is why callers check both directions of a joint.
    EXPECT_NEAR(wire->lossyScale().z, 0.5f * glm::length(towards), 1e-3f);
}

class Wires : public BracesScene {};

TEST_F(Wires, JoinTheMidlinePairsAboveAndBelow) {
    Load({11, 21, 31, 41});
    NeedBraces({11, 21, 31, 41});
    Ready({11, 21, 31, 41});
    // The first brace of each pair has no placed partner when it is touched, so its wire can only
    // appear once the second one is placed.
    for (int id : {11, 21, 31, 41}) Touch(id);
    ExpectJoined(BracesOf(11).rightWireTransform(), BracesOf(21).leftWireTransform());
    ExpectJoined(BracesOf(21).leftWireTransform(), BracesOf(11).rightWireTransform());
    ExpectJoined(BracesOf(41).rightWireTransform(), BracesOf(31).leftWireTransform());
    ExpectJoined(BracesOf(31).leftWireTransform(), BracesOf(41).rightWireTransform());
    // Nothing on the outer sides, and no wire between the jaws.
    for (int id : {11, 41}) EXPECT_FALSE(BracesOf(id).leftWireTransform()->gameObject().activeSelf()) << id;
    // Teeth 21 and 31 sit to the viewer's right of the midline, so their outer side is the right
    // one, the reverse of 11 and 41.
    for (int id : {21, 31}) EXPECT_FALSE(BracesOf(id).rightWireTransform()->gameObject().activeSelf()) << id;
}

TEST_F(Wires, EachLeavesFromTheSideFacingItsNeighbourInBothJaws) {
    // The lower teeth are authored as mirror images of the upper ones; their wires are exchanged.
    Load({11, 21, 31, 41});
    // Nothing is placed here, as the layout alone is under test. World positions are compared
    // because upper teeth are turned 180 degrees about z, which flips their local x.
    for (int id : {11, 21, 31, 41}) {
        const Braces& b = BracesOf(id);
        const float centre = b.transform().position().x;
        EXPECT_GT(b.rightWireTransform()->position().x, centre) << id;
        EXPECT_LT(b.leftWireTransform()->position().x, centre) << id;
    }
}

// Tooth 12 is loaded next to 13 but never gets a brace, so its mere presence must not produce a
// wire. 18 and 21 are both braced but are not neighbours by id.
TEST_F(Wires, ABraceWithoutBracedNeighboursHasNone) {
    Load({12, 13, 18, 21});
    NeedBraces({13, 18, 21});
    Ready({13, 18, 21});
    for (int id : {13, 18, 21}) Touch(id);
    for (int id : {13, 18, 21}) {
        EXPECT_FALSE(BracesOf(id).leftWireTransform()->gameObject().activeSelf()) << id;
        EXPECT_FALSE(BracesOf(id).rightWireTransform()->gameObject().activeSelf()) << id;
    }
}

TEST_F(Wires, BothAppearWhenABraceGoesBetweenTwoPlacedOnes) {
    Load({11, 12, 13});
    NeedBraces({11, 12, 13});
    Ready({11, 12, 13});
    Touch(11);
    Touch(13);
    // 11 and 13 are both placed by now, but they are two apart, so no wire may span the gap over
    // 12.
    EXPECT_FALSE(BracesOf(11).leftWireTransform()->gameObject().activeSelf());
    Touch(12);  // knew its placed neighbours before it was placed
    // Seen from the front, 13, 12 and 11 stand at x = -0.75, -0.45 and -0.15, so 12 reaches 11
    // with its right wire and 13 with its left.
    ExpectJoined(BracesOf(12).rightWireTransform(), BracesOf(11).leftWireTransform());
    ExpectJoined(BracesOf(12).leftWireTransform(), BracesOf(13).rightWireTransform());
    ExpectJoined(BracesOf(11).leftWireTransform(), BracesOf(12).rightWireTransform());
    ExpectJoined(BracesOf(13).rightWireTransform(), BracesOf(12).leftWireTransform());
}

class Straightening : public BracesScene,
                      public ::testing::WithParamInterface<Kind> {};  // the stage ended after (or was skipped from)

TEST_P(Straightening, BracedTeethEaseBackAfterTheLastCleaningStageAndTheWiresFollow) {
    Load({11, 21, 22});
    TeethConfig crooked;
    crooked.maxDistortionX = crooked.maxDistortionY = crooked.maxDistortionZ = 15.0f;
    crooked.maxDisplacementX = crooked.maxDisplacementY = crooked.maxDisplacementZ = 0.05f;
    std::map<int, glm::vec3> straight;
    for (auto& [id, tooth] : teeth) {
        // The straight position has to be stored before `SetUp` displaces the tooth, since every
        // later distance is measured against it.
        straight[id] = tooth->transform().localPosition();
        tooth->SetUp(crooked, 1.0f);
    }
    NeedBraces({11, 21});
    Ready({11, 21});
    Touch(11);
    Touch(21);
    const float before = glm::distance(teeth.at(21)->transform().localPosition(), straight[21]);
    const glm::vec3 unbraced = teeth.at(22)->transform().localPosition();
    // Guards the rest of the test: with hardly any displacement there would be nothing to ease
    // back, and `last / before` would mean little.
    ASSERT_GT(before, 0.01f);
    // Placing the braces must not start the straightening by itself, so ten frames pass with the
    // distance unchanged before the stage event is raised.
    Step(10);
    EXPECT_FALSE(BracesOf(21).fixParentTooth());
    EXPECT_FLOAT_EQ(glm::distance(teeth.at(21)->transform().localPosition(), straight[21]), before);

    TeethController::CleaningStageChanged.Raise(Kind::None, GetParam(), 0);
    float last = before;
    for (int i = 0; i < 50; ++i) {
        Step();
        const float now = glm::distance(teeth.at(21)->transform().localPosition(), straight[21]);
        // The comparison is strict, so the tooth has to get closer on each of the 50 frames; a
        // stall or an overshoot that increases the distance fails.
        EXPECT_LT(now, last) << "frame " << i;
        last = now;
    }
    // A second at 0.25 a second: about a fifth of the way.
    EXPECT_NEAR(last / before, std::pow(1.0f - 0.02f * config.lerpBackSpeed, 50.0f), 0.01f);
    EXPECT_EQ(teeth.at(22)->transform().localPosition(), unbraced) << "a tooth without a brace stays as it is";
    // Both teeth have moved since the wires were first joined, so these checks pass only if
    // direction and length were updated along the way.
    ExpectJoined(BracesOf(11).rightWireTransform(), BracesOf(21).leftWireTransform());
    ExpectJoined(BracesOf(21).leftWireTransform(), BracesOf(11).rightWireTransform());
}

// The same expectations hold for both stages passed to the event. The enum text serves as the test
// name suffix, so it too must be a valid and unique name.
INSTANTIATE_TEST_SUITE_P(EndOrSkip, Straightening, ::testing::Values(Kind::Braces, Kind::Plaque),
                         [](const auto& info) { return std::string(engine::EnumToString(info.param)); });

}  // namespace
}  // namespace braces_test
