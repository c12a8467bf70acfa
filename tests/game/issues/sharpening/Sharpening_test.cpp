// A tooth reshaped into a point: when it counts as sharpened, what a chipped piece of the wanted shape
// does, when pieces fall for want of support, and what the pieces ignore before the tooth is ready.
#include "ChippingTestScene.h"

namespace chipping_test {
namespace {

// Each of `spots` held up by `n` supports of its own.
std::vector<glm::vec3> SupportEach(const std::vector<Spot>& spots, int n) {
    std::vector<glm::vec3> all;
    for (const Spot& s : spots)
        if (s.toRemove)
            for (const glm::vec3& at : ChippingScene::Supports(n, s.position)) all.push_back(at);
    return all;
}

TEST_F(ChippingScene, SharpenedWhenTheAcceptedNumberOfPiecesToRemoveIsLeft) {
    // 30 pieces to remove, each held up on its own, and the default of 5 left: the 25th completes.
    const std::vector<Spot> spots = Row(30);
    Load(Kind::ShapeChange, spots, SupportEach(spots, Sharpening::kSupportersNeeded));
    Ready(Kind::ShapeChange);
    for (int i = 0; i < 24; ++i) sharpening->toBePeeledFragments[static_cast<std::size_t>(i)]->PeelOff();
    EXPECT_FALSE(sharpening->sharpened());
    EXPECT_EQ(sharpening->AttachedToRemove(), 6);

    sharpening->toBePeeledFragments[24]->PeelOff();
    EXPECT_TRUE(sharpening->sharpened());
    EXPECT_EQ(sharpening->AttachedToRemove(), 0) << "the last five fall at once";
    EXPECT_EQ(log.Count("Fragment.Removed right"), 30);
    EXPECT_EQ(log.Milestones(), (std::vector<std::string>{"Sharpening.Removed", "IssueFixed ShapeChange"}));
    EXPECT_FALSE(tooth->CheckIfAffectedByIssue(Kind::ShapeChange));
}

// A piece to remove with exactly as many supporters as it needs stays; with one fewer it falls. The
// test runs after any piece comes off, here a chipped piece of the wanted shape, which itself is not
// counted.
struct SupportCase {
    int supporters;
    bool falls;
    friend void PrintTo(const SupportCase& c, std::ostream* os) { *os << c.supporters << " supporters"; }
};

class Support : public ChippingScene, public ::testing::WithParamInterface<SupportCase> {};

TEST_P(Support, AChippedPieceToKeepDropsUnsupportedNeighbours) {
    const SupportCase c = GetParam();
    sharpeningConfig.acceptedLeftoverFragmentsAmount = 0;
    // The piece under test, another one held up well, and a piece of the wanted shape far from both.
    const std::vector<Spot> spots = {{{0, 0, 0}, true}, {{3, 0, 0}, true}, {{6, 0, 0}, false}};
    std::vector<glm::vec3> supports = Supports(c.supporters, spots[0].position);
    for (const glm::vec3& at : Supports(Sharpening::kSupportersNeeded, spots[1].position)) supports.push_back(at);
    Load(Kind::ShapeChange, spots, supports);
    Ready(Kind::ShapeChange);
    ASSERT_EQ(sharpening->CountSupporters(*sharpening->toBePeeledFragments[0]), c.supporters);

    sharpening->toStayFragments[0]->PeelOff();
    EXPECT_EQ(log.Count("Fragment.Removed wrong"), 1);
    EXPECT_EQ(sharpening->toBePeeledFragments[0]->peeled(), c.falls);
    EXPECT_FALSE(sharpening->toBePeeledFragments[1]->peeled());
    EXPECT_EQ(sharpening->AttachedToRemove(), c.falls ? 1 : 2) << "the chipped piece is not counted";
    EXPECT_FALSE(sharpening->sharpened());
}

INSTANTIATE_TEST_SUITE_P(Sharpening, Support,
                         ::testing::Values(SupportCase{Sharpening::kSupportersNeeded, false},
                                           SupportCase{Sharpening::kSupportersNeeded - 1, true}));

TEST_F(ChippingScene, NeighboursOfTheWantedShapeAndPiecesOffHoldNothingUp) {
    sharpeningConfig.acceptedLeftoverFragmentsAmount = 0;
    // The piece under test among ten of the wanted shape and one to remove that comes off first.
    std::vector<Spot> spots(10, Spot{{0.01f, 0, 0}, false});
    spots.insert(spots.begin(), {{{0, 0, 0}, true}, {{0.02f, 0, 0}, true}, {{3, 0, 0}, true}});
    std::vector<glm::vec3> supports = Supports(Sharpening::kSupportersNeeded - 1, spots[0].position);
    for (const glm::vec3& at : Supports(Sharpening::kSupportersNeeded, spots[2].position)) supports.push_back(at);
    Load(Kind::ShapeChange, spots, supports);
    Ready(Kind::ShapeChange);
    EXPECT_EQ(sharpening->CountSupporters(*sharpening->toBePeeledFragments[0]), Sharpening::kSupportersNeeded);
    sharpening->toBePeeledFragments[1]->PeelOff();
    EXPECT_TRUE(sharpening->toBePeeledFragments[0]->peeled()) << "held up by nine once its neighbour is off";
    EXPECT_FALSE(sharpening->toBePeeledFragments[2]->peeled());
}

TEST_F(ChippingScene, PiecesIgnoreTheToolUntilTheToothIsReady) {
    sharpeningConfig.acceptedLeftoverFragmentsAmount = 0;
    const std::vector<Spot> spots = {{{0, 0, 0}, true}, {{3, 0, 0}, false}, {{6, 0, 0}, true}};
    Load(Kind::ShapeChange, spots, SupportEach(spots, Sharpening::kSupportersNeeded));
    tip->transform().SetPosition(spots[0].position);
    Step(20);
    EXPECT_FALSE(sharpening->toBePeeledFragments[0]->peeled());
    EXPECT_TRUE(log.lines.empty());

    Ready(Kind::ShapeChange);
    const auto* keepSphere =
        dynamic_cast<const engine::SphereCollider*>(sharpening->toStayFragments[0]->colliderCached());
    ASSERT_NE(keepSphere, nullptr);
    EXPECT_FLOAT_EQ(keepSphere->radius(), kRadius * sharpeningConfig.stayingFragmentsColliderSize);
    EXPECT_FLOAT_EQ(sharpening->toStayFragments[0]->health(), sharpeningConfig.toStayFragmentHealth);
    // 0.1 s of contact takes a piece to remove off; 0.2 s leaves a piece of the wanted shape on.
    Step(6);
    EXPECT_TRUE(sharpening->toBePeeledFragments[0]->peeled());
    tip->transform().SetPosition(spots[1].position);
    Step(10);
    EXPECT_FALSE(sharpening->toStayFragments[0]->peeled());
    Step(16);
    EXPECT_TRUE(sharpening->toStayFragments[0]->peeled()) << "0.5 s of contact chips it";
    EXPECT_EQ(log.Count("Fragment.Removed wrong"), 1);
}

}  // namespace
}  // namespace chipping_test
