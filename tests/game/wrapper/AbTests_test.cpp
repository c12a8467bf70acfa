// The A/B tests: once the deltaDNA back-end is ready the two decision points are asked in turn, and
// their answers' parameters land in the feature list.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/services/FeaturesListConfig.h"
#include "game/wrapper/ABTestData.h"
#include "game/wrapper/ABTestWithParameters.h"
#include "game/wrapper/AbTestService.h"
#include "sdk/NKPAnalytics.h"
#include "sdk/NKPCore.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

namespace {

// Holds the engine, the SDK's settings and the two config objects the components work on. A test
// gives its answers with Answer, calls Launch, raises the ready event and runs time. Answer has to
// come before Launch, which hands the settings to the SDK.
class AbTests : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::LogCapture log;
    ABTestData names{"abtest_data", "first_test", "second_test"};
    // x and y start off and z starts on, so a test can tell a list that was left alone from one
    // that was cleared or switched on.
    FeaturesListConfig features{"features_list", {{"x", false}, {"y", false}, {"z", true}}};
    NKPSettings sdk;
    AbTestService* service = nullptr;

    void Answer(const std::string& point, const char* json) {
        NKPSettings::DecisionAnswer a;
        // The word "never" stands for a back-end that does not reply. Other text must be valid
        // JSON, since parse throws on bad input; "null" is valid and gives an answer that is no
        // map.
        if (std::string(json) == "never")
            a.never = true;
        else
            a.answer = std::make_shared<const NKPAnswer>(NKPAnswer::parse(json));
        sdk.decisionAnswers[point] = a;
    }
    void Launch() {
        platform.ConfigureHeadless(1);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        // With answers coming 0.25 s after the question, two questions in turn take about half a
        // second, so a run of 1.0 s covers both.
        sdk.decisionAnswerAfter = 0.25;
        NKPSdk::Install(engine, sdk);
        NKPCore::Setup();
        engine::GameObject& wrapper = engine.persistentScene().CreateObject("NKWrapper");
        service = &wrapper.AddComponent<AbTestService>();
        auto& apply = wrapper.AddComponent<ABTestWithParameters>();
        apply.testData = &names;
        apply.featuresConfig = &features;
    }
    void TearDown() override {
        engine.Shutdown();
        NKPSdk::Reset();
        // Static events outlive a test, so a subscriber left behind could be called in a later
        // test after its object is gone.
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
    // An id missing from the list reads as off, the same as one that is disabled.
    bool On(const char* id) const {
        for (const FeaturesDefinitions& f : features.featuresList)
            if (f.FeatureId == id) return f.IsEnabled;
        return false;
    }
    std::vector<std::string> Asked() const {
        std::vector<std::string> out;
        for (const auto& call : NKPSdk::activity().decisionPointCalls) out.push_back(call.decisionPoint);
        return out;
    }
};

TEST_F(AbTests, AReadyBackEndIsAskedBothDecisionPointsOnceAndTheParametersApplied) {
    Answer("needGLD", R"({"parameters": {"x": true}})");
    Answer("abTestOnSessionStart", R"({"parameters": {"y": "TRUE", "x": false}})");
    Launch();
    NKPAnalytics::OnDeltaDnaReadyEvent.Raise(true);
    NKPAnalytics::OnDeltaDnaReadyEvent.Raise(true);  // reported twice: asked once
    Run(1.0);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"needGLD", "abTestOnSessionStart"}));
    const auto& calls = NKPSdk::activity().decisionPointCalls;
    EXPECT_EQ(calls[0].parameters, (NKPParams{{"testName", std::string("first_test")}}));
    EXPECT_EQ(calls[1].parameters, (NKPParams{{"testName", std::string("second_test")}}));
    EXPECT_FLOAT_EQ(static_cast<float>(calls[0].timeout), 5.0f);
    // "absent" is the fallback for a missing key, which keeps a stored empty group apart from one
    // that was not written.
    EXPECT_EQ(prefs.GetString("abtest_group", "absent"), "parametersGroup");
    EXPECT_EQ(prefs.GetInt("abtest_version", 0), 1);
    EXPECT_FALSE(On("x")) << "the second answer wins for an id in both";
    EXPECT_TRUE(On("y"));
}

struct NoParametersCase {
    const char* name;
    const char* first;  // the first decision point's answer
    double wait;
    friend void PrintTo(const NoParametersCase& c, std::ostream* os) { *os << c.name; }
};

class AbTestsWithoutParameters : public AbTests, public ::testing::WithParamInterface<NoParametersCase> {};

TEST_P(AbTestsWithoutParameters, LeaveTheListAndStillAskTheSecond) {
    Answer("needGLD", GetParam().first);
    Launch();
    NKPAnalytics::OnDeltaDnaReadyEvent.Raise(true);
    Run(GetParam().wait);
    EXPECT_EQ(Asked().size(), 2u);
    EXPECT_EQ(prefs.GetString("abtest_group", "absent"), "");
    EXPECT_FALSE(On("x"));
    EXPECT_TRUE(On("z"));
}

// The unanswered case runs 6.0 s because the first question is given up after its 5 s timeout and
// the second is asked after that.
INSTANTIATE_TEST_SUITE_P(Answers, AbTestsWithoutParameters,
                         ::testing::Values(NoParametersCase{"NoParameters", R"({"group": "B"})", 1.0},
                                           NoParametersCase{"NoMap", "null", 1.0},
                                           NoParametersCase{"NeverAnswered", "never", 6.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// x is a text with spaces and mixed case that still counts as on. y arrives as 3 and stays off,
// and z arrives as a list and keeps its built value of on. Unusable parameters do not stop x from
// being applied.
TEST_F(AbTests, ParametersOfOtherKindsAreLeftOut) {
    Answer("needGLD", R"({"parameters": {"x": " True ", "y": 3, "z": [true], "w": {"v": 1}}})");
    Launch();
    NKPAnalytics::OnDeltaDnaReadyEvent.Raise(true);
    Run(1.0);
    EXPECT_TRUE(On("x")) << "a text the list can read";
    EXPECT_FALSE(On("y")) << "a number the list cannot use";
    EXPECT_TRUE(On("z")) << "a list: left out";
    EXPECT_TRUE(log.Contains("NK_DEBUG:: ABTEST:: parameter z is neither a text, a boolean nor a number: left out"));
}

// A back-end reported as not ready still settles the stored state: the group becomes empty rather
// than missing and the version is 1, but no question goes out.
TEST_F(AbTests, ABackEndThatIsNotReadyStoresNoGroupAndAsksNothing) {
    Launch();
    NKPAnalytics::OnDeltaDnaReadyEvent.Raise(false);
    Run(1.0);
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(prefs.GetString("abtest_group", "absent"), "");
    EXPECT_EQ(prefs.GetInt("abtest_version", 0), 1);
}

}  // namespace
