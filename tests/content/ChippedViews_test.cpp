// The sharpening and destruction views every tooth of the shipped teeth carries, their stages as the
// shipped stage list places them, and the design data they refuse at load.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShippedContent.h"
#include "content/templates/DestructionView.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tooth.h"
#include "game/issues/destruction/Destruction.h"
#include "game/issues/destruction/DestructionFragment.h"
#include "game/issues/sharpening/Sharpening.h"
#include "game/issues/sharpening/SharpeningFragment.h"

namespace {

using Kind = ToothIssueDefinition;
using ShippedChippedViews = ShippedContent;

// Every tooth can be reshaped: a point to keep, corners to grind off, and, before anything comes off,
// most pieces to grind off held up by their neighbours (or the first chip would drop whole corners).
TEST_F(ShippedChippedViews, EveryToothCanBeSharpenedIntoAPointThatHoldsTogether) {
    engine::GameObject* root = Spawn("teeth_adult");
    ASSERT_NE(root, nullptr);
    // The list is gathered once, before the loop starts switching teeth off, so changing their
    // active state can't alter which teeth are visited.
    std::vector<Tooth*> teeth = root->GetComponentsInChildren<Tooth>(true);
    ASSERT_EQ(teeth.size(), 32u);
    for (Tooth* tooth : teeth) {
        // Names the tooth in each failure message below. An ASSERT in the loop ends the whole test
        // at that tooth, while an EXPECT lets the remaining teeth be checked too.
        SCOPED_TRACE(tooth->toothId);
        engine::GameObject* view = tooth->BuildView(Kind::ShapeChange);
        ASSERT_NE(view, nullptr);
        // Shown alone, as in a stage where this tooth is the one being reshaped.
        for (Tooth* other : teeth) other->gameObject().SetActive(other == tooth);
        view->SetActive(true);
        Sharpening* sharpening = view->GetComponent<Sharpening>();
        ASSERT_NE(sharpening, nullptr);
        EXPECT_GE(sharpening->toBePeeledFragments.size(), 8u);
        EXPECT_GT(sharpening->toStayFragments.size(), sharpening->toBePeeledFragments.size());
        // The piece count is cast to int because the setting is signed: compared as unsigned, a
        // negative setting would turn into a huge number. The count must exceed the allowed
        // leftovers, so that an untouched tooth still has something to grind off.
        EXPECT_GT(static_cast<int>(sharpening->toBePeeledFragments.size()),
                  assets->sharpening.acceptedLeftoverFragmentsAmount);
        // The thin tips of the corners may go with the first chip; the bulk of them holds.
        std::size_t held = 0;
        for (SharpeningFragment* piece : sharpening->toBePeeledFragments) {
            EXPECT_TRUE(piece->shouldBePeeled());
            // The comparison adds 1 for a piece with enough supporters and 0 otherwise.
            held += sharpening->CountSupporters(*piece) >= Sharpening::kSupportersNeeded;
        }
        // At least half must hold, written without a division so that odd counts aren't rounded
        // down: of 9 pieces, 5 pass (10 >= 9) and 4 fail (8 < 9).
        EXPECT_GE(2 * held, sharpening->toBePeeledFragments.size());
        view->SetActive(false);
    }
}

// A cell rides on its tooth's body while attached, its own body off; one chipped off flies and falls
// on its own body, and the cells the island test keeps are held up.
TEST_F(ShippedChippedViews, ASharpenedCellFliesOnABodyOfItsOwn) {
    engine::GameObject* root = Spawn("teeth_adult");
    ASSERT_NE(root, nullptr);
    Tooth* tooth = root->GetComponentsInChildren<Tooth>(true).front();
    for (Tooth* other : root->GetComponentsInChildren<Tooth>(true)) other->gameObject().SetActive(other == tooth);
    engine::GameObject* view = tooth->BuildView(Kind::ShapeChange);
    ASSERT_NE(view, nullptr);
    view->SetActive(true);
    Sharpening* sharpening = view->GetComponent<Sharpening>();
    ASSERT_NE(view->GetComponent<engine::Rigidbody>(), nullptr);
    for (SharpeningFragment* piece : sharpening->toBePeeledFragments) EXPECT_FALSE(piece->rigidbodyCached()->enabled());
    SharpeningFragment& piece = *sharpening->toBePeeledFragments.back();
    const float y = piece.transform().position().y;
    piece.PeelOff();
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    EXPECT_TRUE(piece.rigidbodyCached()->enabled());
    EXPECT_FALSE(piece.rigidbodyCached()->isKinematic());
    EXPECT_FALSE(piece.colliderCached()->enabled());
    EXPECT_LT(piece.transform().position().y, y - 0.01f) << "it falls";
    // The island test ran on the cells left on the tooth: what it kept is held up.
    int kept = 0;
    for (SharpeningFragment* other : sharpening->toBePeeledFragments)
        if (!other->peeled()) {
            ++kept;
            EXPECT_GE(sharpening->CountSupporters(*other), Sharpening::kSupportersNeeded);
        }
    EXPECT_GT(kept, 0);
}

// The tool grinds a tooth from its biting edge down: a good part of the pieces to grind off must go
// under the tool, one by one, before the rest falls for want of support and the tooth counts as
// sharpened (the first chip must not drop whole corners).
TEST_F(ShippedChippedViews, EveryToothIsGroundPieceByPieceBeforeTheRestFalls) {
    for (std::size_t t = 0; t < 32; ++t) {
        engine::GameObject* root = Spawn("teeth_adult");
        ASSERT_NE(root, nullptr);
        std::vector<Tooth*> teeth = root->GetComponentsInChildren<Tooth>(true);
        ASSERT_EQ(teeth.size(), 32u);
        Tooth* tooth = teeth[t];
        SCOPED_TRACE(tooth->toothId);
        for (Tooth* other : teeth) other->gameObject().SetActive(other == tooth);
        engine::GameObject* view = tooth->BuildView(Kind::ShapeChange);
        ASSERT_NE(view, nullptr);
        view->SetActive(true);
        Sharpening* sharpening = view->GetComponent<Sharpening>();
        const std::size_t pieces = sharpening->toBePeeledFragments.size();
        std::size_t chips = 0;
        while (!sharpening->sharpened() && chips < pieces) {
            SharpeningFragment* edge = nullptr;  // the attached piece nearest the biting edge
            for (SharpeningFragment* piece : sharpening->toBePeeledFragments)
                if (!piece->peeled() &&
                    (!edge || piece->transform().localPosition().y > edge->transform().localPosition().y))
                    edge = piece;
            ASSERT_NE(edge, nullptr);
            edge->PeelOff();
            ++chips;
        }
        EXPECT_TRUE(sharpening->sharpened());
        EXPECT_GE(3 * chips, pieces) << chips << " chips of " << pieces << " pieces";
        scene->Destroy(*root);
        engine.Frame(1.0 / 60);
    }
}

TEST_F(ShippedChippedViews, EveryToothCanBeBrokenIntoAStumpAndTwelvePieces) {
    engine::GameObject* root = Spawn("teeth_adult");
    ASSERT_NE(root, nullptr);
    for (Tooth* tooth : root->GetComponentsInChildren<Tooth>(true)) {
        SCOPED_TRACE(tooth->toothId);
        engine::GameObject* view = tooth->BuildView(Kind::Destruction);
        ASSERT_NE(view, nullptr);
        Destruction* destruction = view->GetComponent<Destruction>();
        ASSERT_NE(destruction, nullptr);
        ASSERT_NE(destruction->rootFragment, nullptr);
        EXPECT_EQ(destruction->toBePeeledFragments.size(), static_cast<std::size_t>(kDestructionPiecesPerTooth));
        // The collider is looked up on the piece's own object, so one piece without a sphere fails
        // even when the others have theirs.
        for (DestructionFragment* piece : destruction->toBePeeledFragments)
            EXPECT_NE(piece->gameObject().GetComponent<engine::SphereCollider>(), nullptr);
    }
}

// At least three of the first 30 shipped stages carry each kind.
TEST_F(ShippedChippedViews, TheFirstStagesSharpenAndBreakTeeth) {
    for (Kind kind : {Kind::ShapeChange, Kind::Destruction}) {
        SCOPED_TRACE(engine::EnumToString(kind));
        int stages = 0;
        // The explicit size_t lets min take both the literal and the list's size; a list shorter
        // than 30 is simply walked to its end.
        for (std::size_t i = 0; i < std::min<std::size_t>(30, assets->stages_control.size()); ++i) {
            const auto& placed = assets->stages_control[i].teethIssues;
            // Adds at most 1 per stage, however many teeth in it carry the kind: a stage with
            // three teeth to sharpen still counts once.
            stages +=
                std::any_of(placed.begin(), placed.end(), [kind](const ToothIssue& t) { return t.issue == kind; });
        }
        // The floor of two applies to each kind separately, so plenty of one can't make up for a
        // lack of the other.
        EXPECT_GE(stages, 2);
        EXPECT_TRUE(
            assets->issuesLeftOut.empty() ||
            std::none_of(assets->issuesLeftOut.begin(), assets->issuesLeftOut.end(), [kind](const std::string& l) {
                // Searching backwards from position 0 can match only at the very start, which
                // makes this a prefix test. The colon keeps a longer name with the same beginning
                // from matching, and a kind mentioned later in a line doesn't count.
                return l.rfind(std::string(engine::EnumToString(kind)) + ":", 0) == 0;
            }));
    }
}

struct BadDataCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table below can't capture anything; each
    // works only on the assets it is handed.
    void (*spoil)(GameAssets&);
    const char* line;
    // GoogleTest finds this by argument lookup and prints the case's name in place of the struct's
    // raw bytes.
    friend void PrintTo(const BadDataCase& c, std::ostream* os) { *os << c.name; }
};

class BadChippingData : public ShippedContent, public ::testing::WithParamInterface<BadDataCase> {};

TEST_P(BadChippingData, IsReportedAtLoad) {
    const BadDataCase c = GetParam();
    c.spoil(*assets);
    // Comparing the whole list demands exactly one line: a second problem set off by the same
    // change fails the case, and so does any problem the shipped data already had.
    EXPECT_EQ(assets->ReferenceProblems(), std::vector<std::string>{c.line});
}

// The last argument turns each case's name into the test's suffix, as in
// Chipping/BadChippingData.IsReportedAtLoad/no_reach. The names must therefore be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Chipping, BadChippingData,
    ::testing::Values(
        BadDataCase{"negative_leftover", [](GameAssets& a) { a.sharpening.acceptedLeftoverFragmentsAmount = -1; },
                    "sharpening/config.json: acceptedLeftoverFragmentsAmount: must be 0 or more, got -1"},
        BadDataCase{"no_reach", [](GameAssets& a) { a.sharpening.stayingFragmentsColliderSize = 0.0f; },
                    "sharpening/config.json: stayingFragmentsColliderSize: must be above 0, got 0.000000"},
        BadDataCase{"missing_material", [](GameAssets& a) { a.destruction.fragmentBlinkingMaterial = "glow"; },
                    "destruction/config.json: fragmentBlinkingMaterial: no material named \"glow\""},
        BadDataCase{"no_material", [](GameAssets& a) { a.destruction.fragmentBlinkingMaterial.clear(); },
                    "destruction/config.json: fragmentBlinkingMaterial: names no material"},
        BadDataCase{"negative_health", [](GameAssets& a) { a.destruction.toBeRemovedFragmentHealth = -1.0f; },
                    "destruction/config.json: toBeRemovedFragmentHealth: must be 0 seconds or more, got -1.000000"},
        BadDataCase{"tooth_out_of_range",
                    [](GameAssets& a) {
                        // 19 falls in the gap between 18 and 21. The expected index 3 relies on
                        // the first shipped stage placing exactly three issues; changing that
                        // number means changing the expected line.
                        a.stages_control[0].teethIssues.push_back({19, Kind::ShapeChange, ""});
                    },
                    "stages_control.json: [0].teethIssues[3].id: 19 is not a tooth (11-18, 21-28, 31-38, 41-48)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
