// The plaque layer of one tooth: when it counts, when it completes, what it ignores, and the order of
// what it reports.
#include <algorithm>
#include <glm/geometric.hpp>
#include <set>

#include "PlaqueTestScene.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/GoldConfig.h"
#include "game/economy/GoldController.h"
#include "game/issues/plaque/DecayParticleSystemColorController.h"

namespace plaque_test {
namespace {

// ---- Completion -------------------------------------------------------------------------------

struct ThresholdCase {
    // Counted fragments are the ones in frontDecayFragments, and only their peels move the layer
    // towards completion. The others are found in allDecayFragments alone and fall with the final
    // sweep.
    int counted;
    int others;
    int completingPeel;  // the peel of a counted fragment that completes the layer
    // GoogleTest finds this by argument lookup and uses it to show the parameter when a case
    // fails.
    friend void PrintTo(const ThresholdCase& c, std::ostream* os) {
        *os << c.counted << " counted + " << c.others << " others";
    }
};

class Threshold : public PlaqueScene, public ::testing::WithParamInterface<ThresholdCase> {};

// 9/10 and 18/20 are exactly 0.9 in single precision: the ninth (eighteenth) peel completes.
TEST_P(Threshold, TheRequiredShareOfCountedPeelsCompletesTheLayer) {
    const ThresholdCase c = GetParam();
    config.requiredProcentageClean = 0.9f;
    Load(Row(c.counted, c.others));
    Decay& layer = *Ready().layer;
    // The share is taken of the counted fragments only. With 10 counted and 6 others nine peels
    // are enough, whereas a share of all 16 would ask for fifteen.
    ASSERT_EQ(layer.decaysToPeel(), c.counted);

    for (int i = 0; i < c.completingPeel - 1; ++i) layer.frontDecayFragments[static_cast<std::size_t>(i)]->PeelOff();
    EXPECT_FALSE(layer.cleaned());
    EXPECT_EQ(log.Count("Decay.Removed"), 0);
    EXPECT_EQ(Peeled(layer), c.completingPeel - 1) << "nothing falls before the threshold";

    layer.frontDecayFragments[static_cast<std::size_t>(c.completingPeel - 1)]->PeelOff();
    EXPECT_TRUE(layer.cleaned());
    EXPECT_EQ(log.Count("Decay.Removed"), 1);
    EXPECT_EQ(Peeled(layer), c.counted + c.others) << "the rest, uncounted ones too, falls at once";
    // The sweep must pass over fragments that are already off; launching those again would push
    // this number above the total.
    EXPECT_EQ(log.Count("DecayFragment.Removed"), c.counted + c.others) << "each launched fragment once";
    EXPECT_FALSE(teeth[0].tooth->CheckIfAffectedByIssue(Kind::Plaque));
}

INSTANTIATE_TEST_SUITE_P(Plaque, Threshold,
                         ::testing::Values(ThresholdCase{10, 0, 9}, ThresholdCase{20, 0, 18}, ThresholdCase{10, 6, 9}));

TEST_F(PlaqueScene, UncountedPeelsDoNotCount) {
    Load(Row(10, 10));
    Decay& layer = *Ready().layer;
    // Row places the counted fragments first, so from index 10 on these are the uncounted ones.
    for (std::size_t i = 10; i < 20; ++i) layer.allDecayFragments[i]->PeelOff();
    EXPECT_EQ(layer.decaysPeeled(), 0);
    EXPECT_FALSE(layer.cleaned());
}

// The final sweep re-enters the count through each fragment's Peeled; the layer still completes once,
// and reports before the tooth does.
TEST_F(PlaqueScene, RemovedComesOnceAndBeforeTheToothsFix) {
    Load(Row(10, 4));
    Decay& layer = *Ready().layer;
    for (std::size_t i = 0; i < 9; ++i) layer.frontDecayFragments[i]->PeelOff();
    const std::vector<std::string> expected = {"Decay.Removed", "IssueFixed Tooth_11 Plaque", "ToothFixed Tooth_11"};
    std::vector<std::string> reports;
    // Fragment removals are left out because only the order of the layer's and the tooth's reports
    // matters here.
    for (const auto& line : log.lines)
        if (line != "DecayFragment.Removed") reports.push_back(line);
    EXPECT_EQ(reports, expected);
    // Nothing more comes of peels after completion.
    layer.frontDecayFragments[0]->PeelOff();
    // Hiding a fragment also raises its Peeled, so this sends every fragment through the count
    // again after completion.
    for (DecayFragment* f : layer.allDecayFragments) f->Hide();
    EXPECT_EQ(log.Count("Decay.Removed"), 1);
}

// Each clean layer pays its plaque income once.
TEST_F(PlaqueScene, EveryCleanLayerPaysThePlaqueIncome) {
    engine::MemoryPrefs prefs;
    engine.SetService<engine::PrefsStore>(&prefs);
    GoldConfig gold;
    gold.plaqueRemovedIncome = 2;
    container.Bind(gold);
    Load(Row(10), [](engine::Scene& s) { s.CreateObject("Gold").AddComponent<GoldController>(); });
    Ready(0);
    Ready(1);
    // The ninth peel completes a layer and its sweep takes the tenth fragment, so the last PeelOff
    // of each round meets one that is already off and must not pay again. Two layers at 2 each
    // give 4.
    for (ToothParts& t : teeth)
        for (DecayFragment* f : t.layer->frontDecayFragments) f->PeelOff();
    EXPECT_EQ(GoldController::GetCurrentGoldAmount(), 4);
    EXPECT_EQ(prefs.GetInt("Gold", 0), 4);
    // The prefs and the gold config are locals of this test, while the engine and the container
    // belong to the fixture. Shutting down here stops the components before the objects they use
    // go out of scope.
    engine.Shutdown();
}

// ---- Readiness ---------------------------------------------------------------------------------

struct ReadyCase {
    const char* name;
    int tooth;  // which tooth the event names (0: the layer's own, 1: the other)
    Kind issue;
    bool fixedFirst;  // the layer's tooth no longer carries plaque
    friend void PrintTo(const ReadyCase& c, std::ostream* os) { *os << c.name; }
};

class ReadyToCleanFor : public PlaqueScene, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(ReadyToCleanFor, SomethingElseChangesNothing) {
    const ReadyCase c = GetParam();
    Load(Row(4));
    ToothParts& own = ShowPlaque(0);
    ShowPlaque(1);
    // With caries on the tooth as well, the AnotherIssue case names an issue the tooth really has,
    // so the layer has to turn it down for not being plaque.
    own.tooth->AddIssue(Kind::Caries, "");
    if (c.fixedFirst) own.tooth->MarkIssueAsFixed(Kind::Plaque);
    // Raised directly rather than through the tooth, so that each case can pair a tooth and an
    // issue freely and the layer's own checks decide.
    Tooth::ReadyToClean.Raise(teeth[c.tooth].tooth, c.issue);
    EXPECT_FALSE(own.layer->canBeCleaned());
    for (DecayFragment* f : own.layer->allDecayFragments) EXPECT_FALSE(f->canBePeeled());
}

// Each case breaks a single condition and keeps the other two: the right tooth, the plaque issue,
// and plaque still present on that tooth.
INSTANTIATE_TEST_SUITE_P(Plaque, ReadyToCleanFor,
                         ::testing::Values(ReadyCase{"AnotherTooth", 1, Kind::Plaque, false},
                                           ReadyCase{"AnotherIssue", 0, Kind::Caries, false},
                                           ReadyCase{"AToothWithoutPlaque", 0, Kind::Plaque, true}));

TEST_F(PlaqueScene, ReadyToCleanGivesEveryFragmentItsOwnContactTime) {
    config.fragmentHealthPointsMin = 0.1f;
    config.fragmentHealthPointsMax = 0.5f;
    Load(Row(6, 6));
    Decay& layer = *Ready().layer;
    EXPECT_TRUE(layer.canBeCleaned());
    std::set<float> healths;
    for (const DecayFragment* f : layer.allDecayFragments) {
        EXPECT_TRUE(f->canBePeeled());
        EXPECT_GE(f->currentHealthPoints(), 0.1f);
        EXPECT_LE(f->currentHealthPoints(), 0.5f);
        healths.insert(f->currentHealthPoints());
    }
    // The six counted fragments could give six values at most, so a seventh shows that the
    // uncounted ones get a time of their own too. Asking for all twelve to differ would fail on a
    // chance repeat.
    EXPECT_GT(healths.size(), 6u);
}

// ---- The hole some layers start with -----------------------------------------------------------

TEST_F(PlaqueScene, PreshatterHidesEverythingWithinTheRadiusOfOneCountedFragment) {
    config.preshateredProbabilty = 1.0f;
    config.preshateredDistance = 0.25f;  // the centre and up to one neighbour on each side
    // Counted and uncounted fragments alternate, 0.2 apart.
    std::vector<FragmentSpot> spots = Row(12);
    // With neighbours of the other sort, a hole around a counted centre also takes uncounted
    // fragments. At 0.2 apart and a radius of 0.25 the next fragment is inside and the one at 0.4
    // is not, so two or three vanish.
    for (std::size_t i = 0; i < spots.size(); ++i) spots[i].counted = i % 2 == 0;
    Load(spots);
    // The layer is only shown, not made ready: the hole is there from the moment the plaque
    // appears.
    Decay& layer = *ShowPlaque().layer;

    std::vector<const DecayFragment*> hidden;
    for (const DecayFragment* f : layer.allDecayFragments)
        if (f->IsPeeledOff()) hidden.push_back(f);
    ASSERT_FALSE(hidden.empty());
    // Some counted fragment is the centre, and exactly the fragments near it are gone.
    bool explained = false;
    // The centre is picked at random, so each hidden counted fragment is tried as the centre. Both
    // lists are gathered in the order of allDecayFragments, which is why they can be compared
    // directly.
    for (const DecayFragment* centre : layer.frontDecayFragments) {
        if (!centre->IsPeeledOff()) continue;
        std::vector<const DecayFragment*> near;
        for (const DecayFragment* f : layer.allDecayFragments)
            if (glm::distance(f->GetTransformCached()->position(), centre->GetTransformCached()->position()) <= 0.25f)
                near.push_back(f);
        explained = explained || near == hidden;
    }
    EXPECT_TRUE(explained);
    for (const DecayFragment* f : hidden) {
        EXPECT_FALSE(f->meshRenderer()->enabled());
        EXPECT_FALSE(f->colliderCached()->enabled());
        EXPECT_FALSE(f->rigidbodyCached()->useGravity()) << "a hidden fragment stays where it was";
    }
    const int hiddenCounted = static_cast<int>(std::count_if(hidden.begin(), hidden.end(), [&](const DecayFragment* f) {
        return std::find(layer.frontDecayFragments.begin(), layer.frontDecayFragments.end(), f) !=
               layer.frontDecayFragments.end();
    }));
    // A centre's nearest counted neighbours are 0.4 away, so just one counted fragment is lost and
    // 5 of the 6 remain to be peeled.
    EXPECT_EQ(layer.decaysToPeel(), 6 - hiddenCounted) << "hidden fragments are not to be peeled";
    EXPECT_EQ(layer.decaysPeeled(), 0) << "their Peeled came before the count";
    EXPECT_EQ(log.Count("DecayFragment.Removed"), 0) << "no sound, no haptics for a hole";
}

TEST_F(PlaqueScene, WithoutTheRollThereIsNoHole) {
    config.preshateredProbabilty = 0.0f;
    Load(Row(8, 8));
    EXPECT_EQ(Peeled(*ShowPlaque().layer), 0);
    EXPECT_EQ(teeth[0].layer->decaysToPeel(), 8);
}

// A hole over every counted fragment would leave a tooth that can never be cleaned: its plaque falls
// off as soon as the tooth is ready.
TEST_F(PlaqueScene, AHoleThatTookEveryCountedFragmentFinishesTheLayerWhenReady) {
    config.preshateredProbabilty = 1.0f;
    // The radius is wide enough to reach all three counted fragments whichever of them is the
    // centre.
    config.preshateredDistance = 5.0f;
    Load(Row(3, 3));
    Decay& layer = *Ready().layer;
    EXPECT_EQ(layer.decaysToPeel(), 0);
    // Nothing was peeled by hand, so readiness alone completed the layer, with the same single
    // report and the same fix of the tooth as a layer that was rubbed clean.
    EXPECT_TRUE(layer.cleaned());
    EXPECT_EQ(log.Count("Decay.Removed"), 1);
    EXPECT_FALSE(teeth[0].tooth->CheckIfAffectedByIssue(Kind::Plaque));
}

// ---- Colour ------------------------------------------------------------------------------------

TEST_F(PlaqueScene, AShownLayerTakesOneOfThePlaqueColoursWhenTheStageStarts) {
    library.materials["green"] = engine::Material::Create("green");
    library.materials["brown"] = engine::Material::Create("brown");
    config.plaqueMaterials = {"green", "brown"};
    Load(Row(3, 2));
    ToothParts& shown = ShowPlaque(0);
    // Taken from the hidden layer before the stage starts, to compare with what that layer wears
    // once it is shown.
    const engine::MaterialPtr authored = teeth[1].layer->allDecayFragments[0]->meshRenderer()->sharedMaterial();

    // The colour is chosen at this event for layers already on show, so the order of ShowPlaque
    // and the event decides which layers change.
    StagesController::StageStarted.Raise(0, StageConfig{});
    ASSERT_EQ(log.materials.size(), 1u) << "only the shown layer";
    const std::string name = log.materials[0]->name();
    EXPECT_TRUE(name == "green" || name == "brown") << name;
    for (const DecayFragment* f : shown.layer->allDecayFragments)
        EXPECT_EQ(f->meshRenderer()->sharedMaterial().get(), log.materials[0]);
    // The layer shown after the start keeps the look it was built with.
    ShowPlaque(1);
    EXPECT_EQ(teeth[1].layer->allDecayFragments[0]->meshRenderer()->sharedMaterial(), authored);
}

TEST_F(PlaqueScene, AColourThatIsNotInTheLibraryIsSkipped) {
    config.plaqueMaterials = {"nowhere"};
    Load(Row(2));
    ShowPlaque(0);
    StagesController::StageStarted.Raise(0, StageConfig{});
    // An unknown name must not be announced either, since listeners such as the particle colouring
    // read the material they are given.
    EXPECT_TRUE(log.materials.empty());
    EXPECT_EQ(teeth[0].layer->allDecayFragments[0]->meshRenderer()->sharedMaterial()->name(), "authored");
}

TEST_F(PlaqueScene, ParticlesTakeThePlaqueColourAndADarkerShade) {
    engine::ParticleSystem* particles = nullptr;
    Load(Row(1), [&particles](engine::Scene& s) {
        engine::GameObject& go = s.CreateObject("Particles");
        particles = &go.AddComponent<engine::ParticleSystem>();
        go.AddComponent<DecayParticleSystemColorController>();
    });
    const engine::MaterialPtr plaque = engine::Material::Create("plaque", {0.8f, 0.6f, 0.4f, 1.0f});
    // The event carries a bare pointer; the local plaque handle keeps the material alive through
    // the checks below.
    Decay::PlaqueMaterialSelected.Raise(plaque.get());
    EXPECT_EQ(particles->startColorMin(), plaque->color());
    // New particles start between the plaque colour and 0.9 of it; for red that is between 0.8 and
    // 0.72.
    EXPECT_EQ(particles->startColorMax(), plaque->color() * 0.9f);
}

}  // namespace
}  // namespace plaque_test
