/*
 * Checks how a feature's on or off state is worked out and then acted on. Remote text is parsed by
 * RemoteConfigHelper, which falls back to the caller's default, and RemoteConfig lays the result
 * over the states it lists. FeaturesListConfig is a separate list that takes typed test parameters
 * and lets a stored pref override an entry. The gate components at the end ask a RemoteConfig from
 * the scene's container whether their object may stay. The remote tests need a completed fetch, so
 * their fixture runs frames before the first lookup.
 */
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/services/FeatureGate.h"
#include "game/services/FeaturesListConfig.h"
#include "game/services/RemoteConfig.h"
#include "game/services/RemoteConfigHelper.h"
#include "sdk/NKPAnalytics.h"
#include "sdk/NKPCore.h"
#include "sdk/NKPSdk.h"

#include <gtest/gtest.h>

namespace {

// The SDK with a completed fetch holding `values`.
class RemoteValues : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::LogCapture log;
    void SetUp() override {
        NKPSettings settings;
        // The fetch needs no waiting time, but it still takes engine frames to complete, hence the
        // two frames below.
        settings.fetchCompletesAfter = 0.0;
        settings.remoteValues = {{"upper", "TRUE"}, {"spaced", " false "}, {"one", "1"}, {"zero", "0"},
                                 {"yes", "yes"}, {"empty", ""}};
        NKPSdk::Install(engine, settings);
        NKPCore::Setup();
        engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
        // Fails the set-up at once if the fetch is not done. Otherwise the lookups would return
        // defaults, and some cases would pass for the wrong reason.
        ASSERT_TRUE(NKPAnalytics::IsRemoteFetchComplete());
        // Drops what the start and the fetch logged, so the tests see their own messages.
        log.Clear();
    }
    // The SDK is installed through static calls and would otherwise carry its settings into the
    // next test.
    void TearDown() override { NKPSdk::Reset(); }
};

// One lookup with its default and its answer. The log line is checked too, because where the
// answer equals the default the result alone cannot tell a parsed value from a fallback.
struct ValueCase {
    const char* key;
    bool defaultValue;
    bool expected;
    const char* line;  // the log line that explains the answer
};

TEST_F(RemoteValues, ParseAsBooleansOnesAndZerosOrKeepTheDefault) {
    // Where the text can be parsed, the default is the opposite of the answer, so a fallback
    // cannot pass for a result. "TRUE" and " false " show that case and surrounding spaces do not
    // matter, and "1" and "0" are taken as numbers in text. "yes" is none of these and keeps its
    // default of true.
    const ValueCase cases[] = {
        {"upper", false, true, "RemoteConfigHelper:: Returning remote bool value : upper , True"},
        {"spaced", true, false, "RemoteConfigHelper:: Returning remote bool value : spaced , False"},
        {"one", false, true, "RemoteConfigHelper:: Returning remote string value : one , 1"},
        {"zero", true, false, "RemoteConfigHelper:: Returning remote string value : zero , 0"},
        {"yes", true, true,
         "RemoteConfigHelper:: Can't parse firebase value yes for key yes, returning default value (True)"},
        {"empty", false, false,
         "RemoteConfigHelper:: Can't find firebase value for key empty, returning default value (False)"},
        {"absent", true, true,
         "RemoteConfigHelper:: Can't find firebase value for key absent, returning default value (True)"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case has to produce its own line; one left from an earlier case must not satisfy
        // the check.
        log.Clear();
        EXPECT_EQ(RemoteConfigHelper::GetBool(c.key, c.defaultValue), c.expected);
        EXPECT_TRUE(log.Contains(c.line));
    }
}

TEST_F(RemoteValues, SetFeaturesReplacesListedStatesOnly) {
    RemoteConfig config;
    // "upper" is listed twice, and its remote "TRUE" replaces the listed false. "yes" cannot be
    // parsed and "unlisted_remotely" has no remote value, so both keep the true they are listed
    // with: the current state serves as the default.
    config.configurableFeatures = {{"upper", false}, {"yes", true}, {"upper", false}, {"unlisted_remotely", true}};
    config.SetFeatures();
    EXPECT_TRUE(config.IsFeatureEnabled("upper"));
    EXPECT_TRUE(config.IsFeatureEnabled("yes"));
    EXPECT_TRUE(config.IsFeatureEnabled("unlisted_remotely"));
    EXPECT_FALSE(config.IsFeatureEnabled("one"));  // a remote value for an id the list lacks has no effect
    EXPECT_TRUE(log.Contains("RemoteConfig:: Setting features"));
    EXPECT_TRUE(log.Contains("RemoteConfig:: Set Feature: upper = True"));
}

// A doubled id is allowed, and the lookup stops at the first match. Here the later false is never
// reached.
TEST(RemoteConfig, FirstEntryWinsAndUnknownIdsAreOff) {
    RemoteConfig config;
    config.configurableFeatures = {{"twice", true}, {"twice", false}};
    engine::LogCapture log;
    EXPECT_TRUE(config.IsFeatureEnabled("twice"));
    // The whole log is compared, so a found feature writes exactly one line. An unknown id, as
    // below, writes none.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"RemoteConfig:: Get Feature:: twice = True"}));
    log.Clear();
    EXPECT_FALSE(config.IsFeatureEnabled("Twice"));  // exact, case-sensitive
    EXPECT_TRUE(log.texts().empty());
}

TEST(FeaturesList, LocalOverrideWinsOverTheList) {
    FeaturesListConfig list;
    list.featuresList = {{"a", true}, {"b", false}};
    engine::MemoryPrefs prefs;
    EXPECT_TRUE(list.IsFeatureEnabled("a", prefs));
    EXPECT_FALSE(list.IsFeatureEnabled("missing", prefs));
    // A pref stored under the feature's own id overrides the list in both directions: 0 switches
    // the listed "a" off and 1 switches "b" on. Without such a pref the list decides, and an id
    // missing from both is off.
    prefs.SetInt("a", 0);
    prefs.SetInt("b", 1);
    EXPECT_FALSE(list.IsFeatureEnabled("a", prefs));
    EXPECT_TRUE(list.IsFeatureEnabled("b", prefs));
}

TEST(FeaturesList, AbParametersSetListedEntriesFromBooleansAndBooleanText) {
    FeaturesListConfig list;
    list.featuresList = {{"flag", false}, {"text", false}, {"maybe", true}, {"number", false}, {"untouched", true}};
    // One parameter for each kind of input: a boolean, text that reads as one, text that does not,
    // a number, and an id the list lacks. "untouched" gets no parameter and must come through
    // unchanged.
    const FeaturesListConfig::KeyValuePairs params = {
        {"flag", true}, {"text", std::string("True")}, {"maybe", std::string("maybe")}, {"number", 3.0},
        {"not_listed", true}};
    engine::LogCapture log;
    list.SetConfigFromKeyValuePairs(&params);
    engine::MemoryPrefs prefs;
    EXPECT_TRUE(list.IsFeatureEnabled("flag", prefs));
    EXPECT_TRUE(list.IsFeatureEnabled("text", prefs));
    EXPECT_TRUE(list.IsFeatureEnabled("maybe", prefs));     // unparsable text: unchanged, no message
    EXPECT_FALSE(list.IsFeatureEnabled("number", prefs));   // other kinds: unchanged, with an error
    EXPECT_TRUE(log.Contains("(ABTest) Feature flagis boolean True"));
    EXPECT_TRUE(log.Contains("(ABTest) Feature textparsed from string"));
    EXPECT_TRUE(log.Contains("(ABTest) Feature number could not be parsed"));
    EXPECT_FALSE(log.Contains("(ABTest) Feature maybeparsed from string"));
    // The summary follows the order of the list and shows the states after the change. "maybe" is
    // still True, "number" still False, and "not_listed" does not appear, because parameters never
    // add entries.
    EXPECT_TRUE(log.Contains(
        "(ABTest) Config loaded. Parameters: flag = True; text = True; maybe = True; number = False; untouched = True; "));
}

TEST(FeaturesList, MissingParametersAreAnError) {
    FeaturesListConfig list;
    engine::LogCapture log;
    // A null pointer is a legal call. It logs one error and leaves at that.
    list.SetConfigFromKeyValuePairs(nullptr);
    EXPECT_EQ(log.texts(engine::LogLevel::Error),
              (std::vector<std::string>{"(ABTest) Trying to load emtpy ab test parameters. Please make sure parameters "
                                        "are sent correctly"}));
}

// The gates are different types, so each case carries a function that adds its own one. It returns
// the common base, through which the test sets requiredFeature.
struct GateCase {
    const char* name;
    std::function<FeatureGate&(engine::GameObject&)> add;
    bool featureOn;
    bool destroyed;
};

TEST(FeatureGates, RemoveTheirObjectBeforeItsFirstFrame) {
    // DestroyGameobjectOnFeature and KeepGameobjectOnEnabledFeature give the same result: both
    // remove the object when the feature is on. DestroyGameobjectOnMissingFeature is the reverse
    // and removes it when the feature is off.
    const GateCase cases[] = {
        {"DestroyOnFeature/on", [](engine::GameObject& g) -> FeatureGate& { return g.AddComponent<DestroyGameobjectOnFeature>(); }, true, true},
        {"DestroyOnFeature/off", [](engine::GameObject& g) -> FeatureGate& { return g.AddComponent<DestroyGameobjectOnFeature>(); }, false, false},
        {"KeepOnEnabled/on", [](engine::GameObject& g) -> FeatureGate& { return g.AddComponent<KeepGameobjectOnEnabledFeature>(); }, true, true},
        {"KeepOnEnabled/off", [](engine::GameObject& g) -> FeatureGate& { return g.AddComponent<KeepGameobjectOnEnabledFeature>(); }, false, false},
        {"DestroyOnMissing/on", [](engine::GameObject& g) -> FeatureGate& { return g.AddComponent<DestroyGameobjectOnMissingFeature>(); }, true, false},
        {"DestroyOnMissing/off", [](engine::GameObject& g) -> FeatureGate& { return g.AddComponent<DestroyGameobjectOnMissingFeature>(); }, false, true},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine, so an object called "Gated" that survived one case cannot
        // be found by the next.
        engine::Engine engine;
        RemoteConfig config;
        config.configurableFeatures = {{"gate", c.featureOn}};
        engine::di::Container container;
        container.Bind(config);
        engine::Scene& scene = engine.persistentScene();
        scene.SetContainer(&container);
        // The gate is added and given its feature id within one batch, so the id is in place
        // before EndBatch and the first frame.
        scene.BeginBatch();
        engine::GameObject& gated = scene.CreateObject("Gated");
        c.add(gated).requiredFeature = "gate";
        scene.EndBatch();
        engine.Frame(1.0 / 60);
        // Find returning null stands for destroyed, so one comparison covers the cases that remove
        // the object and those that keep it.
        EXPECT_EQ(scene.Find("Gated") == nullptr, c.destroyed);
    }
}

}  // namespace
