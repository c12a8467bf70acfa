// Gold: grants and what is stored, the studio bonus at a stage's end behind its feature, the gold
// offer's multiplication, spending, and the labels that show it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/economy/GoldAmountLabel.h"
#include "game/economy/GoldConfig.h"
#include "game/economy/GoldController.h"
#include "game/economy/GoldFloatingLabel.h"
#include "game/economy/GoldFloatingLabelsSpawner.h"
#include "game/economy/GoldRewardLabel.h"
#include "game/issues/grills/GoldenGrills.h"
#include "game/services/RemoteConfig.h"
#include "game/tools/ToolMover.h"

namespace {

// The tables below spell these limits out in their expected texts, as 2147483647 and -2147483648.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// What the gold controller announces, in order: "total 8", "label 2", "stage 12", "doubled 24".
struct GoldEvents {
    // One list for all the events, so the expected lines also fix their order, such as a grant's
    // label coming before its total.
    std::vector<std::string> lines;
    void OnTotal(int v) { lines.push_back("total " + std::to_string(v)); }
    void OnLabel(int v) { lines.push_back("label " + std::to_string(v)); }
    void OnStage(int v) { lines.push_back("stage " + std::to_string(v)); }
    void OnDoubled(int v) { lines.push_back("doubled " + std::to_string(v)); }
    // std::to_string writes a float with six decimals, so 1.2 becomes "1.200000" and the first
    // three characters leave "1.2". This works for multipliers below 10.
    void OnBonus(int v, float m) {
        lines.push_back("bonus " + std::to_string(v) + " x" + std::to_string(m).substr(0, 3));
    }
    // Calls f with each int event and its handler, so SetUp and TearDown work from the same list
    // and cannot drift apart. An event added here is subscribed and unsubscribed by that alone;
    // the studio bonus event is handled separately in both places.
    template <class F>
    void Each(F&& f) {
        f(GoldController::GoldAmountChanged, &GoldEvents::OnTotal);
        f(GoldController::RequestFloatingLabel, &GoldEvents::OnLabel);
        f(GoldController::StageGoldDefined, &GoldEvents::OnStage);
        f(GoldController::GoldDoubled, &GoldEvents::OnDoubled);
    }
};

// A test sets the stored gold, incomes and feature first, then calls Launch, which leaves an empty
// event log to compare against. The engine is declared last, so it is destroyed before the stores
// and configurations it was given.
class GoldTest : public ::testing::Test {
protected:
    // A power of two is exact in binary, so adding frames gathers no rounding error: 64 of them
    // are exactly one second. A single frame, about 0.0156 s, already outlasts the counter's delay
    // of 0.01 s.
    static constexpr double kFrame = 1.0 / 64.0;

    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    // Bound in SetUp, yet tests still change it before Launch, so the container has to hand out
    // this object and not a copy taken when it was bound.
    GoldConfig config;
    RemoteConfig features;
    StageConfig stage;
    GoldEvents events;
    GoldController* gold = nullptr;
    engine::TextLabel* counter = nullptr;
    engine::TextLabel* reward = nullptr;
    GoldFloatingLabelsSpawner* spawner = nullptr;
    engine::Engine engine;

    void SetUp() override {
        platform.ConfigureHeadless(9);
        platform.Install(engine);
        // The controller loads its total when it is created, so the store must be in place before
        // any scene is loaded.
        engine.SetService<engine::PrefsStore>(&prefs);
        container.Bind(config);
        container.Bind(features);
        events.Each([this](auto& event, auto handler) { event.Subscribe(&events, handler); });
        GoldController::StudioUpgradeBonusEarned.Subscribe(&events, &GoldEvents::OnBonus);
    }
    // The log lets go before the shutdown, so nothing raised while the scene is torn down is
    // recorded. The subscriber check can only come after both steps.
    void TearDown() override {
        events.Each([this](auto& event, auto handler) { event.Unsubscribe(&events, handler); });
        GoldController::StudioUpgradeBonusEarned.Unsubscribe(&events, &GoldEvents::OnBonus);
        engine.Shutdown();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
        // Without this, the static instance pointer could carry a destroyed controller into the
        // next test.
        EXPECT_EQ(GoldController::Instance(), nullptr);
    }

    // Replaces the whole feature list. The tests call it before Launch.
    void StudioProfit(bool on) { features.configurableFeatures = {{"studio_profit_multiplier", on}}; }

    // The controller, the counter, the reward line and the floating labels' spawner; the first frame runs.
    void Launch() {
        engine.RegisterScene("Gold", [this](engine::Scene& s) {
            s.SetContainer(&container);
            gold = &s.CreateObject("Gold").AddComponent<GoldController>();
            auto& c = s.CreateObject("Counter");
            counter = &c.AddComponent<engine::TextLabel>();
            c.AddComponent<GoldAmountLabel>();
            auto& r = s.CreateObject("Reward");
            reward = &r.AddComponent<engine::TextLabel>();
            r.AddComponent<GoldRewardLabel>();
            auto& f = s.CreateObject("FloatingLabels");
            f.AddComponent<engine::RectTransform>();
            spawner = &f.AddComponent<GoldFloatingLabelsSpawner>();
            // The spawner calls this for each floating label. It captures nothing, so it stays
            // valid after Launch returns, and it parents the label to the transform it is given,
            // which is how floatingLabels can find it below the spawner.
            spawner->floatingLabelTemplate = [](engine::Scene& scene, engine::Transform* parent) {
                auto& label = scene.CreateObject("FloatingLabel", parent);
                label.AddComponent<engine::RectTransform>();
                label.AddComponent<engine::TextLabel>();
                label.AddComponent<GoldFloatingLabel>();
                return &label;
            };
        });
        engine.LoadScene("Gold", true);
        // The starting total is announced in the first frame, so the log is cleared only after it.
        // Clearing sooner would leave a "total" line in front of every test's own events.
        Step();
        events.lines.clear();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // Spawns and starts a stage, then grants `earned` gold one coin at a time.
    void PlayStage(int earned, bool bonusLevel = false) {
        // Set before the events are raised, since both carry this stage and the offer's multiplier
        // depends on the flag.
        stage.bonusLevel = bonusLevel;
        StagesController::RequestStageSpawn.Raise(0, stage);
        // Starting a stage resets its gold, so the coins must be granted after this event.
        StagesController::StageStarted.Raise(0, stage);
        for (int i = 0; i < earned; ++i) gold->AddGold(1);
        // Each coin has announced a label and a total. Dropping them leaves only what the stage's
        // end adds.
        events.lines.clear();
    }
    std::vector<GoldFloatingLabel*> floatingLabels() const {
        return spawner->gameObject().GetComponentsInChildren<GoldFloatingLabel>();
    }
};

TEST_F(GoldTest, ANewPlayerStartsAtZeroAndTheCounterShowsItWithoutABump) {
    // Built by hand instead of through Launch, which would run the first frame and clear the very
    // announcement this test looks for.
    engine.RegisterScene("Gold", [this](engine::Scene& s) {
        s.SetContainer(&container);
        gold = &s.CreateObject("Gold").AddComponent<GoldController>();
        auto& c = s.CreateObject("Counter");
        counter = &c.AddComponent<engine::TextLabel>();
        c.AddComponent<GoldAmountLabel>();
    });
    engine.LoadScene("Gold", true);
    EXPECT_TRUE(events.lines.empty());  // announced once every object exists, before the first frame
    Step();
    EXPECT_EQ(events.lines, std::vector<std::string>{"total 0"});
    EXPECT_EQ(counter->text(), "0");
    // The scale is still exactly 1, so the first total is written straight away, without the delay
    // and bump of later changes.
    EXPECT_EQ(counter->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(GoldController::GetCurrentGoldAmount(), 0);
}

TEST_F(GoldTest, TheStoredTotalIsLoadedAtCreation) {
    prefs.SetInt("Gold", 40);
    Launch();
    EXPECT_EQ(gold->goldAmount(), 40);
    EXPECT_EQ(counter->text(), "40");
    EXPECT_EQ(GoldController::Instance(), gold);
}

TEST_F(GoldTest, EachCleanedPlaqueGrantsItsIncomeShowsALabelAndIsStored) {
    config.plaqueRemovedIncome = 2;
    Launch();
    for (int i = 1; i <= 4; ++i) {
        gold->OnPlaqueRemoved();
        // Read after every grant, so saving once at the end would not pass. The default of -1
        // tells a missing entry from a stored total.
        EXPECT_EQ(prefs.GetInt("Gold", -1), 2 * i);
    }
    EXPECT_EQ(events.lines, (std::vector<std::string>{"label 2", "total 2", "label 2", "total 4", "label 2", "total 6",
                                                      "label 2", "total 8"}));
    EXPECT_EQ(gold->goldAmount(), 8);
}

TEST_F(GoldTest, EveryMechanicGrantsItsOwnIncome) {
    // Starts from the default configuration, then gives each mechanic its own power of two. The
    // sum 1 + 2 + 4 + 8 + 16 + 32 + 64 is 127, and a wrong total points to the mechanic: 125 means
    // caries paid nothing, 129 that it paid twice.
    config = GoldConfig{};
    config.plaqueRemovedIncome = 1;
    config.cariesRemovedIncome = 2;
    config.decayRemovedIncome = 4;
    config.decayReplacedIncome = 8;
    config.bracesPlacedIncome = 16;
    config.goldPaintedIncome = 32;
    config.toothSharpenedIncome = 64;
    Launch();
    gold->OnPlaqueRemoved();
    gold->OnCariesRemoved();
    gold->OnDeadToothPulled();
    gold->OnDeadToothReplaced();
    gold->OnBracesAttached();
    // Plating reaches the controller through a static event rather than a direct call, so this
    // also checks that it is subscribed.
    GoldenGrills::Removed.Raise();  // a tooth plated
    gold->OnToothSharpened();
    EXPECT_EQ(gold->goldAmount(), 127);
}

struct EngravingCase {
    int income;
    float accuracy;
    int grant;
};

class EngravingGrant : public ::testing::TestWithParam<EngravingCase> {};

// A static function of two numbers, so no engine or scene is needed.
TEST_P(EngravingGrant, IsTheIncomeTimesTheAccuracyTruncated) {
    EXPECT_EQ(GoldController::EngravingGrant(GetParam().income, GetParam().accuracy), GetParam().grant);
}

// The product is cut, not rounded: 10 x 0.79 = 7.9 grants 7, and 1 x 0.99 grants 0. The accuracy
// is first held between 0 and 1, so 1.5 pays the full 10 and -0.5 pays nothing instead of taking
// gold away.
INSTANTIATE_TEST_SUITE_P(Cases, EngravingGrant,
                         ::testing::Values(EngravingCase{5, 0.5f, 2}, EngravingCase{10, 0.79f, 7},
                                           EngravingCase{1, 0.99f, 0}, EngravingCase{1, 1.0f, 1},
                                           EngravingCase{10, 1.5f, 10}, EngravingCase{10, -0.5f, 0},
                                           // The largest income is 2^31 as a float: one past the largest int.
                                           EngravingCase{kMax, 1.0f, kMax}, EngravingCase{kMax, 0.5f, 1 << 30}));

// Grants on a stored total at or near the largest int, or below zero, with design incomes up to the
// largest int: the total stops at the largest int instead of wrapping to a negative one and saving it.
struct NearTheTopCase {
    const char* name;
    int stored;  // "Gold" at launch
    int income;  // for each cleaned plaque
    int grants;
    int total;
    // What the stage earned, counted apart from the total: a grant on a full total still adds its
    // whole income here.
    int stageGold;
};

class GrantsNearTheTop : public GoldTest, public ::testing::WithParamInterface<NearTheTopCase> {};

TEST_P(GrantsNearTheTop, StopAtTheLargestTotal) {
    const NearTheTopCase& c = GetParam();
    prefs.SetInt("Gold", c.stored);
    config.plaqueRemovedIncome = c.income;
    Launch();
    for (int i = 0; i < c.grants; ++i) gold->OnPlaqueRemoved();
    // The counter would otherwise still show the previous total.
    Step();  // the counter shows the total after its bump delay
    EXPECT_EQ(gold->goldAmount(), c.total);
    EXPECT_EQ(prefs.GetInt("Gold", 0), c.total);
    // Taking the last line needs at least one grant in every case.
    EXPECT_EQ(events.lines.back(), "total " + std::to_string(c.total));
    EXPECT_EQ(counter->text(), std::to_string(c.total));
    EXPECT_EQ(gold->goldCollectedInThisStage(), c.stageGold);
    const auto labels = floatingLabels();
    // Stops the test before labels.back() if no label was made.
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(c.grants));
    // The label shows the income itself, even where the total had no room for it.
    EXPECT_EQ(labels.back()->gameObject().GetComponent<engine::TextLabel>()->text(), "$" + std::to_string(c.income));
}

// The cases sit on both sides of the limit: kMax - 4 plus two grants of 2 lands exactly on it, and
// kMax - 5 ends one below. A largest income on -5 fits, giving kMax - 5, so it must not be cut
// early. Two largest incomes stop the stage's gold at the limit as well as the total.
INSTANTIATE_TEST_SUITE_P(Cases, GrantsNearTheTop,
                         ::testing::Values(NearTheTopCase{"OnTheLargestTotal", kMax, 24, 1, kMax, 24},
                                           NearTheTopCase{"ReachingTheLargestTotalExactly", kMax - 4, 2, 2, kMax, 4},
                                           NearTheTopCase{"JustBelowTheLargestTotal", kMax - 5, 2, 2, kMax - 1, 4},
                                           NearTheTopCase{"ALargestIncome", 0, kMax, 2, kMax, kMax},
                                           NearTheTopCase{"ALargestIncomeOnANegativeTotal", -5, kMax, 1, kMax - 5,
                                                          kMax},
                                           NearTheTopCase{"OnANegativeTotal", -10, 3, 2, -4, 6},
                                           NearTheTopCase{"OnTheLowestTotal", kMin, 2, 1, kMin + 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StageEndCase {
    const char* name;
    bool studioProfit;
    int studioLevel;  // -1: the studio never reported its level
    bool bonusLevel;
    bool success;
    int earned;
    std::vector<std::string> atEnd;  // what the stage end announces
    // What the offer adds on top of the stage's gold, not the multiplied amount.
    int offerAdds;
    std::string rewardAfterOffer;
};

class StageEnd : public GoldTest, public ::testing::WithParamInterface<StageEndCase> {};

// The stage's end may first add a bonus, which joins the stage's gold, and the offer then
// multiplies the sum. At studio level 2 with 10 earned, the bonus of 12 makes 22 and the offer
// adds 44, for a total of 66.
TEST_P(StageEnd, DefinesTheStagesGoldAndTheOfferMultipliesIt) {
    const StageEndCase& c = GetParam();
    StudioProfit(c.studioProfit);
    Launch();
    // With -1 the call is left out entirely, so the controller keeps the level it starts with.
    if (c.studioLevel >= 0) gold->OnStudioLevelChanged(c.studioLevel);
    PlayStage(c.earned, c.bonusLevel);
    // Taken before the stage's end, so the bonus is still outside it.
    const int before = gold->goldAmount();

    StagesController::StageFinished.Raise(0, c.success, false);
    EXPECT_EQ(events.lines, c.atEnd);
    const int stageGold = gold->goldCollectedInThisStage();
    EXPECT_EQ(reward->text(), "Reward: $" + std::to_string(stageGold));

    events.lines.clear();
    gold->MultiplyGoldRequested();
    // The stage's gold less the coins earned is the bonus, which the total already holds before
    // the offer: 10 + (22 - 10) + 44 = 66.
    const int total = before + (stageGold - c.earned) + c.offerAdds;
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"total " + std::to_string(total), "doubled " + std::to_string(c.offerAdds)}));
    EXPECT_EQ(gold->goldAmount(), total);
    EXPECT_EQ(prefs.GetInt("Gold", -1), total);
    EXPECT_EQ(reward->text(), c.rewardAfterOffer);

    // A second request in the same stage adds nothing, and still says so.
    events.lines.clear();
    // The offer can be taken once per stage: the total is announced again unchanged, with "doubled
    // 0".
    gold->MultiplyGoldRequested();
    EXPECT_EQ(events.lines, (std::vector<std::string>{"total " + std::to_string(total), "doubled 0"}));
}

// The offer pays three times the stage's gold, or five times on a bonus stage, so it adds two or
// four times: 12 gives 24 or 48. Level 2 means x1.2 and level 3 x1.3, while level 0 and an
// unreported level mean x1.0. As a float, 1.3 is slightly below its decimal value, so cutting a
// double product with 10 would give 12, not the 13 expected here.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageEnd,
    ::testing::Values(StageEndCase{"FeatureOff", false, 2, false, true, 12, {"stage 12"}, 24, "Reward: $36"},
                      StageEndCase{"FeatureOffBonusStage", false, 2, true, true, 12, {"stage 12"}, 48, "Reward: $60"},
                      // floor(1.2 x 10) = 12 on top of the 10 earned: the multiplier itself, not its excess over 1.
                      StageEndCase{"StudioLevelTwo",
                                   true,
                                   2,
                                   false,
                                   true,
                                   10,
                                   {"label 12", "total 22", "bonus 12 x1.2", "stage 22"},
                                   44,
                                   "Reward: $66"},
                      StageEndCase{"StudioLevelThreeKeepsEveryCoin",
                                   true,
                                   3,
                                   false,
                                   true,
                                   10,
                                   {"label 13", "total 23", "bonus 13 x1.3", "stage 23"},
                                   46,
                                   "Reward: $69"},
                      StageEndCase{"StudioNeverReportedPaysTheStageTwice",
                                   true,
                                   -1,
                                   false,
                                   true,
                                   7,
                                   {"label 7", "total 14", "bonus 7 x1.0", "stage 14"},
                                   28,
                                   "Reward: $42"},
                      StageEndCase{"AFailedStageStillPaysTheBonus",
                                   true,
                                   0,
                                   false,
                                   false,
                                   5,
                                   {"label 5", "total 10", "bonus 5 x1.0", "stage 10"},
                                   20,
                                   "Reward: $30"},
                      StageEndCase{"NothingEarned",
                                   true,
                                   2,
                                   false,
                                   true,
                                   0,
                                   {"label 0", "total 0", "bonus 0 x1.2", "stage 0"},
                                   0,
                                   "Reward: $0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A stage that earned (nearly) the largest int: the studio bonus, the offer's multiplication and the
// reward line all stop at the largest int.
struct TopStageCase {
    const char* name;
    bool studioProfit;  // at studio level 2: x1.2
    bool bonusLevel;
    int stored;
    // Granted as one plaque, since earning this much a coin at a time in PlayStage would take up
    // to two billion calls.
    int income;  // the stage's one grant
    std::vector<std::string> atEnd;
    int offerAdds;
    int total;  // after the offer
    std::string rewardAfterOffer;
};

class StageEndNearTheTop : public GoldTest, public ::testing::WithParamInterface<TopStageCase> {};

TEST_P(StageEndNearTheTop, StopsAtTheLargestInt) {
    const TopStageCase& c = GetParam();
    StudioProfit(c.studioProfit);
    prefs.SetInt("Gold", c.stored);
    config.plaqueRemovedIncome = c.income;
    Launch();
    gold->OnStudioLevelChanged(2);
    // Starts the stage with no coins, so the single grant below is all it earns.
    PlayStage(0, c.bonusLevel);
    gold->OnPlaqueRemoved();
    // PlayStage cleared the log before the plaque was cleaned, so that grant's label and total
    // have to be dropped here.
    events.lines.clear();

    StagesController::StageFinished.Raise(0, true, false);
    EXPECT_EQ(events.lines, c.atEnd);
    EXPECT_EQ(reward->text(), "Reward: $" + std::to_string(gold->goldCollectedInThisStage()));
    events.lines.clear();
    gold->MultiplyGoldRequested();
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"total " + std::to_string(c.total), "doubled " + std::to_string(c.offerAdds)}));
    EXPECT_EQ(prefs.GetInt("Gold", 0), c.total);
    EXPECT_EQ(reward->text(), c.rewardAfterOffer);
}

// The 1.2 bonus on the largest stage gold is held at the largest int, as are the stage's gold and
// the offer. In the second case the total before the offer is kMax - 100, and it still ends on the
// limit. In the last, 715827882 x 3 = 2147483646. Floats of that size are 128 apart, so passing
// the amount through one could not give this figure.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageEndNearTheTop,
    ::testing::Values(TopStageCase{"StudioBonusOnTheLargestStageGold",
                                   true,
                                   false,
                                   0,
                                   kMax,
                                   {"label 2147483647", "total 2147483647", "bonus 2147483647 x1.2",
                                    "stage 2147483647"},
                                   kMax,
                                   kMax,
                                   "Reward: $2147483647"},
                      TopStageCase{"OfferOnTheLargestStageGoldOfABonusStage",
                                   false,
                                   true,
                                   -100,
                                   kMax,
                                   {"stage 2147483647"},
                                   kMax,
                                   kMax,
                                   "Reward: $2147483647"},
                      // A third of the largest int, three times over: one below it, still counted exactly.
                      TopStageCase{"OfferJustBelowTheTop",
                                   false,
                                   false,
                                   0,
                                   kMax / 3,
                                   {"stage 715827882"},
                                   2 * (kMax / 3),
                                   kMax - 1,
                                   "Reward: $2147483646"}),
    [](const auto& info) { return std::string(info.param.name); });

// Taking 10 from five above the lowest int would wrap round to a large positive total. It has to
// stop at the lowest instead.
TEST_F(GoldTest, SpendingStopsAtTheLowestTotal) {
    prefs.SetInt("Gold", kMin + 5);
    Launch();
    gold->SpendGold(10);
    EXPECT_EQ(events.lines, std::vector<std::string>{"total -2147483648"});
    EXPECT_EQ(prefs.GetInt("Gold", 0), kMin);
}

TEST_F(GoldTest, StartingAStageForgetsWhatTheLastOneEarned) {
    StudioProfit(false);
    Launch();
    PlayStage(6);
    // Only the start event is raised, without a new spawn, so the reset belongs to the start. The
    // total keeps its 6.
    StagesController::StageStarted.Raise(0, stage);
    EXPECT_EQ(gold->goldCollectedInThisStage(), 0);
    EXPECT_EQ(gold->goldAmount(), 6);
}

// Spending 8 out of 5 gives -3: there is no check that the player can afford it. What the stage
// earned stays at 5, so spending does not shrink the stage's reward.
TEST_F(GoldTest, SpendingDeductsWithoutALabelAndMayGoBelowZero) {
    Launch();
    gold->AddGold(5);
    events.lines.clear();
    gold->SpendGold(8);
    EXPECT_EQ(events.lines, std::vector<std::string>{"total -3"});
    EXPECT_EQ(prefs.GetInt("Gold", 0), -3);
    EXPECT_EQ(gold->goldCollectedInThisStage(), 5);
}

TEST_F(GoldTest, AFreeSkinSpendsNothingAndSaysNothing) {
    Launch();
    // A price of 0 returns without even repeating the total, unlike a grant of 0, which is
    // announced.
    gold->OnSkinUnlocked(0);
    EXPECT_TRUE(events.lines.empty());
    gold->OnSkinUnlocked(30);
    EXPECT_EQ(events.lines, std::vector<std::string>{"total -30"});
}

// The controller's own total stays at 0 until one is created again and loads the store. A grant
// made before that saves the running total over the million.
TEST_F(GoldTest, MakeMeRichWritesOnlyTheStore) {
    Launch();
    gold->MakeMeRich();
    EXPECT_EQ(prefs.GetInt("Gold", 0), 1000000);
    EXPECT_EQ(gold->goldAmount(), 0);
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(GoldTest, TheCounterBumpsAMomentAfterEachLaterChangeAndSettles) {
    Launch();
    gold->AddGold(3);
    // The new total is held back by the delay, so right after the grant the old text is still
    // showing.
    EXPECT_EQ(counter->text(), "0");
    Step();  // past the 0.01 s delay
    EXPECT_EQ(counter->text(), "3");
    // The bump starts at 1.5 and each frame closes 2 x dt of the distance to 1, so one frame gives
    // 1.5 - 0.5 / 32 = 1.484375.
    EXPECT_NEAR(counter->transform().localScale().x, 1.5f + (1.0f - 1.5f) * (2.0f / 64.0f), 1e-6f);
    // Each frame leaves 31/32 of the excess, so after 400 frames the initial 0.5 is down to a few
    // millionths.
    Step(400);
    EXPECT_NEAR(counter->transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(GoldTest, FloatingLabelsPopUpWhereTheToolIsAndGoAtTheNextSpawn) {
    Launch();
    // Raised before the grant, because a label is placed at the last reported tool position:
    // (0.25, 0.5) becomes (-250, 400) on the canvas.
    ToolMover::ToolNormalizedPositionChanged.Raise(0.25f, 0.5f);
    gold->AddGold(2);
    ASSERT_EQ(floatingLabels().size(), 1u);
    GoldFloatingLabel& label = *floatingLabels()[0];
    EXPECT_EQ(label.gameObject().GetComponent<engine::TextLabel>()->text(), "$2");
    auto* rect = label.gameObject().GetComponent<engine::RectTransform>();
    const glm::vec2 start(-250.0f, 400.0f);
    EXPECT_EQ(rect->anchoredPosition(), start);
    EXPECT_EQ(label.transform().localScale(), glm::vec3(0.0f));
    // Only the distance to the drift point is checked, so the direction is left open.
    EXPECT_NEAR(glm::length(label.floatAnchoredPosition() - start), 300.0f, 1e-3f);

    // Out to its drift point for a second, then off toward the counter, shrinking away.
    Step(63);
    EXPECT_NEAR(glm::length(rect->anchoredPosition() - label.floatAnchoredPosition()), 0.0f, 3.0f);
    EXPECT_NEAR(label.transform().localScale().x, 1.0f, 0.01f);
    Step(400);
    EXPECT_NEAR(glm::length(rect->anchoredPosition() - label.finalAnchoredPosition()), 0.0f, 1e-2f);
    EXPECT_NEAR(label.transform().localScale().x, 0.0f, 1e-3f);

    gold->AddGold(1);
    // The first label has shrunk to nothing but still exists, so it is counted along with the new
    // one.
    EXPECT_EQ(floatingLabels().size(), 2u);
    StagesController::RequestStageSpawn.Raise(1, stage);
    // The labels are looked for only after a frame has passed since the spawn request.
    Step();
    EXPECT_TRUE(floatingLabels().empty());
}

// A bonus stage multiplies by five, so the line goes from 25 to 125. The event is raised here
// without the controller, which shows that the label works out the figure itself from the stage's
// gold and the multiplier.
TEST_F(GoldTest, TheRewardLineUsesTheOffersMultiplierOfTheSpawnedStage) {
    StudioProfit(false);
    Launch();
    PlayStage(25, true);
    StagesController::StageFinished.Raise(0, true, false);
    EXPECT_EQ(reward->text(), "Reward: $25");
    GoldController::GoldDoubled.Raise(999);  // its own figure is not used
    EXPECT_EQ(reward->text(), "Reward: $125");
}

}  // namespace
