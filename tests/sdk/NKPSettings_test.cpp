/*
 * Checks how JSON text becomes an NKPSettings value and what message comes back when it can't.
 * Parse takes the text and a label for its messages, Load takes a path, and both return a result
 * that tests false on failure and fill the caller's error string. A table of bad inputs pins the
 * exact messages, while the remaining tests cover a missing file, the defaults, a full document
 * and the settings file the game ships. No engine or SDK setup is involved.
 */
#include "sdk/NKPSettings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

// The settings the game ships, found from this file's place in the tree.
std::string ShippedDefaultPath() {
    // Three steps up from tests/sdk/NKPSettings_test.cpp: to tests/sdk, to tests, then to the root
    // that holds content. Moving this source file to another depth breaks the lookup.
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "sdk_default.json")
        .string();
}

struct BadCase {
    const char* name;
    const char* json;
    const char* error;  // the whole message, or its start when `prefixOnly`
    // Defaults to false, so a row that leaves it out is compared against the whole message.
    bool prefixOnly = false;
};
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class SettingsErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(SettingsErrors, NameTheFileAndTheField) {
    std::string error;
    // "bad.json" is only a label that the messages must start with; Parse is given the text itself
    // and no such file is needed.
    EXPECT_FALSE(NKPSettings::Parse(GetParam().json, "bad.json", error));
    // Searching backwards from position 0 can match only at the start, so a result of 0 means
    // "starts with". Syntax errors need this because the detail inside the parentheses is not
    // pinned.
    if (GetParam().prefixOnly)
        EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
    else
        EXPECT_EQ(error, GetParam().error);
}

// Fields are named by their full path, with dots between groups and list positions counted from 0,
// so a bad second schedule entry is 'network.schedule[1]'. The number 4e4444 is well-formed JSON
// but too large for a double, and is expected to be reported as invalid JSON as well. When a
// message's wording or a list of allowed values changes, the matching row has to change with it.
const BadCase kBadCases[] = {
    {"NotJson", "{\"network\": ", "bad.json: not valid JSON (", true},
    {"NumberPastADouble", "{\"remoteConfig\": 4e4444}", "bad.json: not valid JSON (", true},
    {"TopIsNotAnObject", "[]", "bad.json: expected an object of settings at the top"},
    {"UnknownTopField", R"({"colour": 1})", "bad.json: unknown field 'colour'"},
    {"UnknownNestedField", R"({"rewardedAds": {"outcom": "watched"}})", "bad.json: unknown field 'rewardedAds.outcom'"},
    {"UnknownFieldInAScheduleEntry",
     R"({"network": {"schedule": [{"at": 1, "online": true}, {"at": 2, "state": false}]}})",
     "bad.json: unknown field 'network.schedule[1].state'"},
    {"BoolAsText", R"({"network": {"online": "yes"}})", "bad.json: field 'network.online' must be true or false"},
    {"NegativeSeconds", R"({"interstitials": {"duration": -1}})",
     "bad.json: field 'interstitials.duration' must be a number of seconds, 0 or more"},
    {"SecondsAsText", R"({"remoteConfig": {"fetchCompletesAfter": "1.5"}})",
     "bad.json: field 'remoteConfig.fetchCompletesAfter' must be a number of seconds, 0 or more"},
    {"ScheduleNotAList", R"({"network": {"schedule": {"at": 1}}})",
     "bad.json: field 'network.schedule' must be a list"},
    {"ScheduleEntryNotAnObject", R"({"network": {"schedule": [3]}})",
     "bad.json: field 'network.schedule[0]' must be an object"},
    {"RemoteValueNotText", R"({"remoteConfig": {"values": {"mid_interstitial": true}}})",
     "bad.json: field 'remoteConfig.values.mid_interstitial' must be text"},
    {"UnknownOutcome", R"({"rewardedAds": {"outcome": "skipped"}})",
     "bad.json: field 'rewardedAds.outcome' must be one of \"watched\", \"closed_early\""},
    {"UnknownConsent", R"({"consent": "YES"})",
     "bad.json: field 'consent' must be one of \"UA\", \"NPA\", \"PA\", \"NE\", \"UNKNOWN\""},
    {"FractionalBannerHeight", R"({"banners": {"height": 150.5}})",
     "bad.json: field 'banners.height' must be a whole number from 0 to 100000"},
    {"DecisionAnswerOfAnotherKind", R"({"decisionPoints": {"answers": {"needGLD": 3}}})",
     "bad.json: field 'decisionPoints.answers.needGLD' must be a map, null or \"never\""},
    {"GroupNotAnObject", R"({"deltaDna": true})", "bad.json: field 'deltaDna' must be an object"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SettingsErrors, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that can't be read gets its own message with the path in quotes, without the "label:
// problem" form that Parse uses.
TEST(SettingsLoad, MissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(NKPSettings::Load("/nonexistent/sdk.json", error));
    EXPECT_EQ(error, "cannot read the SDK settings file '/nonexistent/sdk.json'");
}

// An empty object is valid input: the device counts as online, but no ad is ready and the fetch
// has no completion time.
TEST(SettingsLoad, AbsentFieldsAreABuildWithoutServices) {
    std::string error;
    auto s = NKPSettings::Parse("{}", "empty.json", error);
    // ASSERT leaves the test on failure, which keeps the dereferences below from touching an empty
    // result.
    ASSERT_TRUE(s) << error;
    EXPECT_TRUE(s->online);
    // An empty optional stands for "never completes", which differs from 0, meaning the first
    // frame.
    EXPECT_FALSE(s->fetchCompletesAfter);
    EXPECT_TRUE(s->remoteValues.empty());
    EXPECT_FALSE(s->interstitials.ready);
    EXPECT_FALSE(s->rewardedAds.ready);
    EXPECT_EQ(s->bannerHeight, 0);
    EXPECT_EQ(s->consent, NKPPrivacySettings::ConsentType::NE);
    EXPECT_FALSE(s->deltaDnaReportAfter);
}

// The text carries a // comment, which standard JSON forbids, so parsing fails unless comments are
// explicitly allowed.
TEST(SettingsLoad, ReadsEveryFieldWithCommentsAndSortsTheSchedule) {
    const char* json = R"({
        // the network drops for ten seconds
        "network": {"online": false, "schedule": [{"at": 20, "online": false}, {"at": 10, "online": true}]},
        "remoteConfig": {"fetchCompletesAfter": null, "values": {"more_fail": "TRUE"}},
        "rewardedAds": {"ready": true, "readyAfter": 2, "duration": 4.5, "outcome": "closed_early", "callsBack": false},
        "banners": {"height": 90},
        "consent": "NPA",
        "deltaDna": {"ready": false, "reportAfter": 1},
        "decisionPoints": {"answerAfter": 0.5,
                           "answers": {"needGLD": {"parameters": {"x": true}}, "abTestOnSessionStart": "never",
                                       "other": null}}
    })";
    std::string error;
    auto s = NKPSettings::Parse(json, "full.json", error);
    ASSERT_TRUE(s) << error;
    EXPECT_FALSE(s->online);
    // The input lists 20 before 10; the parsed schedule must come out ascending by time, each
    // entry keeping its own online flag.
    const std::vector<NKPSettings::NetworkChange> schedule{{10, true}, {20, false}};
    EXPECT_EQ(s->networkSchedule, schedule);
    EXPECT_FALSE(s->fetchCompletesAfter);
    // Remote values stay text exactly as written: "TRUE" is neither lowercased nor turned into a
    // bool.
    EXPECT_EQ(s->remoteValues.at("more_fail"), "TRUE");
    EXPECT_TRUE(s->rewardedAds.ready);
    EXPECT_DOUBLE_EQ(s->rewardedAds.readyAfter, 2.0);
    EXPECT_DOUBLE_EQ(s->rewardedAds.duration, 4.5);
    EXPECT_EQ(s->rewardedOutcome, NKPSettings::RewardedOutcome::ClosedEarly);
    EXPECT_FALSE(s->rewardedAds.callsBack);
    EXPECT_TRUE(s->interstitials.callsBack) << "absent: calls back";
    EXPECT_EQ(s->bannerHeight, 90);
    EXPECT_EQ(s->consent, NKPPrivacySettings::ConsentType::NPA);
    EXPECT_FALSE(s->deltaDnaReady);
    // Comparing the optional directly with 1.0 also covers the empty case, which is unequal and
    // fails the check without a dereference.
    EXPECT_EQ(s->deltaDnaReportAfter, 1.0);
    EXPECT_DOUBLE_EQ(s->decisionAnswerAfter, 0.5);
    // dump() with no arguments writes compact JSON, so the spaces of the input are gone from the
    // expected text.
    EXPECT_EQ(s->decisionAnswers.at("needGLD").answer->dump(), R"({"parameters":{"x":true}})");
    EXPECT_TRUE(s->decisionAnswers.at("abTestOnSessionStart").never);
    // An explicit null is a real answer that holds JSON null, so `answer` is set. The string
    // "never" is different: it sets the `never` flag instead.
    EXPECT_TRUE(s->decisionAnswers.at("other").answer->is_null());
}

// These values pin the shipped file itself, so editing content/sdk_default.json, for instance its
// banner height of 150, means updating this test too.
TEST(SettingsLoad, ShippedDefaultIsAWorkingSdk) {
    std::string error;
    auto s = NKPSettings::Load(ShippedDefaultPath(), error);
    ASSERT_TRUE(s) << error;
    EXPECT_TRUE(s->online);
    EXPECT_EQ(s->fetchCompletesAfter, 1.5);
    EXPECT_FALSE(s->remoteValues.empty());
    EXPECT_TRUE(s->interstitials.ready);
    EXPECT_TRUE(s->rewardedAds.ready);
    EXPECT_EQ(s->rewardedOutcome, NKPSettings::RewardedOutcome::Watched);
    EXPECT_EQ(s->bannerHeight, 150);
    EXPECT_FALSE(s->backPressConsumed);
    EXPECT_EQ(s->consent, NKPPrivacySettings::ConsentType::NE);
    EXPECT_TRUE(s->deltaDnaReady);
    // Only the presence of a delay is checked, so its length can change without failing here.
    EXPECT_TRUE(s->deltaDnaReportAfter);
}

}  // namespace
