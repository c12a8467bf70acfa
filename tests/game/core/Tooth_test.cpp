// One tooth: which of its views show as issues are added, marked and fixed; its events; its shaping.
#include "ClientTestScene.h"

#include <glm/geometric.hpp>

namespace {

using namespace testscene;

// A scene with one tooth that has a view for every kind.
class ToothViews : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    EventLog log;
    // Set by the scene builder and owned by the scene. A reload points it to the new tooth, so
    // copies of this pointer must not be kept across one.
    Tooth* tooth = nullptr;

    void SetUp() override {
        platform.ConfigureHeadless(3);
        platform.Install(engine);
        log.Subscribe();
        // Runs on every load of "Main", which is how the shaping test gets an untouched tooth for
        // each seed.
        engine.RegisterScene("Main", [this](engine::Scene& s) {
            engine::GameObject* root = s.Instantiate(TeethTemplate({11}, true));
            tooth = root->GetComponentInChildren<Tooth>();
        });
        engine.LoadScene("Main", true);
    }
    // The log is a member of the fixture, so it must be detached before the fixture is destroyed.
    void TearDown() override {
        engine.Shutdown();
        log.Unsubscribe();
    }
    // Keeps the given order, which matters: braces, for example, show only as the first issue.
    void Add(std::initializer_list<Kind> kinds) {
        for (Kind k : kinds) tooth->AddIssue(k, "");
    }
    // The kinds whose views are shown.
    std::vector<int> Shown() const {
        // The position in issueObjects is the number of the kind. There is no null check, so this
        // works only while every view is present; the warm-up test removes some and has its own
        // loop.
        std::vector<int> out;
        for (std::size_t k = 0; k < tooth->issueObjects.size(); ++k)
            if (tooth->issueObjects[k]->activeSelf()) out.push_back(static_cast<int>(k));
        return out;
    }
};

TEST_F(ToothViews, OnlyTheHealthyViewShowsAtFirst) { EXPECT_EQ(Shown(), std::vector<int>{0}); }

struct WarmUpCase {
    const char* name;
    // Added in this order before the warm-up.
    std::vector<Kind> issues;
    std::vector<int> shown;  // after adding them all and warming up
    // Takes views 7 and 8 away first. The default lets the other cases leave it out.
    bool withoutViews78 = false;
    friend void PrintTo(const WarmUpCase& c, std::ostream* os) { *os << c.name; }
};

class WarmUp : public ToothViews, public ::testing::WithParamInterface<WarmUpCase> {};

TEST_P(WarmUp, ShowsWhatIsVisibleFromTheStart) {
    const WarmUpCase& c = GetParam();
    if (c.withoutViews78) {
        // Cleared before the issues are added and warmed up, so the tooth never sees these views.
        tooth->issueObjects[7] = nullptr;
        tooth->issueObjects[8] = nullptr;
    }
    for (Kind k : c.issues) tooth->AddIssue(k, "");
    tooth->WarmUp();
    std::vector<int> shown;
    for (std::size_t k = 0; k < tooth->issueObjects.size(); ++k)
        if (tooth->issueObjects[k] && tooth->issueObjects[k]->activeSelf()) shown.push_back(static_cast<int>(k));
    EXPECT_EQ(shown, c.shown);
}

// The numbers are indexes into issueObjects, 0 being the healthy tooth. Plaque lies over it, so
// {0, 1} can show together, while caries takes its place and gives {1, 2}. An engraving stays
// hidden behind decay or a grill. In the last case there is no view to switch to, so the healthy
// one must remain or the tooth would vanish.
INSTANTIATE_TEST_SUITE_P(
    Cases, WarmUp,
    ::testing::Values(WarmUpCase{"PlaqueThenCaries", {Kind::Plaque, Kind::Caries}, {1, 2}},
                      WarmUpCase{"DecayReplacesTheTooth", {Kind::Decay}, {3}},
                      WarmUpCase{"EngravingOnADeadToothWaits", {Kind::Decay, Kind::Engravings}, {3}},
                      WarmUpCase{"EngravingOnAGrillWaits", {Kind::GoldenGrill, Kind::Engravings}, {0, 4}},
                      WarmUpCase{"EngravingAlone", {Kind::Engravings}, {6}},
                      WarmUpCase{"WaterSitsOnTheHealthyTooth", {Kind::SuckWater}, {0, 9}},
                      WarmUpCase{"BracesShowOnlyAsFirstIssue", {Kind::Plaque, Kind::Braces}, {0, 1}},
                      WarmUpCase{"SharpeningAndDestructionViews", {Kind::ShapeChange, Kind::Destruction}, {7, 8}},
                      WarmUpCase{
                          "SharpeningWithoutItsViewKeepsTheTooth", {Kind::ShapeChange, Kind::Destruction}, {0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToothViews, MarkingTheNextIssueSwapsTheFixedViewForIt) {
    Add({Kind::Plaque, Kind::Caries});
    tooth->WarmUp();
    tooth->MarkIssueAsReadyToClean(Kind::Plaque);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2})) << "nothing was fixed yet, so nothing switches";
    // The plaque is now remembered as the last fixed issue, and marking the caries next hides its
    // view: {1, 2} becomes {2}.
    tooth->MarkIssueAsFixed(Kind::Plaque);
    tooth->MarkIssueAsReadyToClean(Kind::Caries);
    EXPECT_EQ(Shown(), std::vector<int>{2});
    EXPECT_EQ(log.Only("ReadyToClean"),
              (std::vector<std::string>{"ReadyToClean Tooth_11 Plaque", "ReadyToClean Tooth_11 Caries"}));
}

TEST_F(ToothViews, FixingTheLastIssueFixesTheToothOnce) {
    Add({Kind::Plaque, Kind::Caries});
    tooth->MarkIssueAsReadyToClean(Kind::Plaque);
    tooth->MarkIssueAsFixed(Kind::Plaque);
    // Fixing the plaque ends the readiness, but the tooth is not fixed while it still carries
    // caries.
    EXPECT_FALSE(tooth->IsReadyToClean());
    EXPECT_FALSE(tooth->isFixed());
    tooth->MarkIssueAsFixed(Kind::Decay);  // not carried: nothing happens
    // The caries was never marked as ready and can be fixed all the same. It is the last issue, so
    // ToothFixed follows; the repeated call adds no event.
    tooth->MarkIssueAsFixed(Kind::Caries);
    tooth->MarkIssueAsFixed(Kind::Caries);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ReadyToClean Tooth_11 Plaque", "IssueFixed Tooth_11 Plaque",
                                                   "IssueFixed Tooth_11 Caries", "ToothFixed Tooth_11"}));
    EXPECT_TRUE(tooth->isFixed());
    // Still caries: the ignored decay fix left no trace.
    EXPECT_EQ(tooth->previouslyFixedIssue(), Kind::Caries);
}

// With nothing left to fix, the tooth counts as done. There is no IssueFixed, since plaque was not
// carried.
TEST_F(ToothViews, ToothWithoutIssuesBecomesFixedByAnyFix) {
    tooth->MarkIssueAsFixed(Kind::Plaque);
    EXPECT_EQ(log.lines, std::vector<std::string>{"ToothFixed Tooth_11"});
}

TEST_F(ToothViews, ArgumentsFollowTheirIssue) {
    tooth->AddIssue(Kind::Engravings, "heart");
    tooth->AddIssue(Kind::Plaque, "");
    tooth->AddIssue(Kind::Engravings, "star");
    // With two engravings on one tooth, the first one added answers.
    EXPECT_EQ(tooth->GetArgsForIssue(Kind::Engravings), "heart");
    EXPECT_EQ(tooth->GetArgsForIssue(Kind::Caries), "");
    // Removes only the first engraving, so "star" moves up. Had both gone, the next check would
    // get an empty string, as caries does above.
    tooth->MarkIssueAsFixed(Kind::Engravings);
    EXPECT_EQ(tooth->GetArgsForIssue(Kind::Engravings), "star");
}

TEST_F(ToothViews, HealthyViewComesBackOnRequest) {
    Add({Kind::Caries});
    tooth->WarmUp();
    // The caries view took its place in the warm-up, so the request below has something to undo.
    EXPECT_FALSE(tooth->GetHealthToothObject()->activeSelf());
    tooth->RequestHealthToothView();
    EXPECT_TRUE(tooth->GetHealthToothObject()->activeSelf());
}

// ---- Shaping ------------------------------------------------------------------------------------

class ToothShaping : public ToothViews {
protected:
    TeethConfig config;
    void SetUp() override {
        // The base builds the scene and the tooth first; the limits are used only when a test
        // calls the tooth's SetUp.
        ToothViews::SetUp();
        config.maxDisplacementX = 0.1f;
        config.maxDisplacementY = 0.2f;
        config.maxDisplacementZ = 0.3f;
        config.maxDistortionY = 20.0f;
        config.minDisproportion = -0.5f;
        config.maxDisproportion = 0.5f;
    }
};

TEST_F(ToothShaping, StaysWithinTheLimitsScaledByDistortion) {
    const glm::vec3 start = tooth->transform().localPosition();
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // A tooth can be shaped only once, so each seed needs a freshly loaded scene.
        engine.Shutdown();
        platform.random.InitState(seed);
        engine.LoadScene("Main", true);
        tooth->SetUp(config, 0.5f);
        const glm::vec3 shift = tooth->transform().localPosition() - start;
        // A distortion of 0.5 halves the limits: 0.1, 0.2 and 0.3 become 0.05, 0.1 and 0.15. The
        // small extra allows for float rounding.
        EXPECT_LE(std::abs(shift.x), 0.05f + 1e-6f);
        EXPECT_LE(std::abs(shift.y), 0.1f + 1e-6f);
        EXPECT_LE(std::abs(shift.z), 0.15f + 1e-6f);
        const float scale = tooth->transform().localScale().x;
        // The disproportion of -0.5 to 0.5 is halved as well and added to 1, giving 0.75 to 1.25.
        EXPECT_GE(scale, 0.75f - 1e-6f);
        EXPECT_LE(scale, 1.25f + 1e-6f);
        const glm::vec3 euler = tooth->transform().localEulerAngles();
        // Half of 20 degrees. Taking the absolute value relies on signed angles: a turn of -10
        // reported as 350 would fail.
        EXPECT_LE(std::abs(euler.y), 10.0f + 1e-3f);
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    }
}

TEST_F(ToothShaping, OnlyTheFirstSetUpShapes) {
    tooth->SetUp(config, 1.0f);
    const glm::vec3 position = tooth->transform().localPosition();
    const glm::vec3 scale = tooth->transform().localScale();
    tooth->SetUp(config, 1.0f);
    // Compared exactly, because a second shaping would draw new random values and move the tooth.
    EXPECT_EQ(tooth->transform().localPosition(), position);
    EXPECT_EQ(tooth->transform().localScale(), scale);
}

TEST_F(ToothShaping, RepairEasesBackToThePoseBeforeShapingButKeepsTheScale) {
    const glm::vec3 start = tooth->transform().localPosition();
    const glm::quat startRotation = tooth->transform().localRotation();
    tooth->SetUp(config, 1.0f);
    const glm::vec3 shaped = tooth->transform().localPosition();
    const glm::vec3 scale = tooth->transform().localScale();
    // Sets the frame time the repair works with: 0.1 seconds times a speed of 5 covers 0.5 of the
    // way.
    engine.Frame(0.1);
    tooth->RepairPositionAndRotation(5.0f);  // half of what is left
    EXPECT_NEAR(glm::distance(tooth->transform().localPosition(), (start + shaped) * 0.5f), 0.0f, 1e-5f);
    // 0.1 * 100 = 10, which must be held at the full distance, or the tooth would shoot past its
    // pose.
    tooth->RepairPositionAndRotation(100.0f);  // more than all of it
    EXPECT_NEAR(glm::distance(tooth->transform().localPosition(), start), 0.0f, 1e-5f);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(tooth->transform().localRotation(), startRotation)), 1.0f, 1e-5f);

    // Moves the tooth far away to show that the instant repair goes back to the remembered pose
    // exactly, however far off it is.
    tooth->transform().SetLocalPosition({5.0f, 5.0f, 5.0f});
    tooth->RepairPositionAndRotationInstant();
    EXPECT_EQ(tooth->transform().localPosition(), start);
    EXPECT_EQ(tooth->transform().localScale(), scale);
}

}  // namespace
