/*
 * Checks the SDK's analytics side: decision point answers and their time-outs, the DeltaDNA
 * readiness report, the event lines written to a file, and the ordered parameter list behind them.
 * Time moves only as the tests run frames, so delays given in seconds are checked as exact frame
 * numbers. Events are kept in the activity record and, when a path is given, also written as JSON
 * lines. Those files are closed before they are read back and compared as text, which makes key
 * order part of the check.
 */
#include "SdkFixture.h"

#include "engine/events/Tracer.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <vector>

namespace sdktest {
namespace {

std::string TempPath(const std::string& name) {
    // The running test's name keeps files of tests that run side by side apart. It works only
    // inside a test, and not for a parameterised one, whose name holds a slash.
    return ::testing::TempDir() + "sdk_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

std::vector<std::string> ReadLines(const std::string& path) {
    // A file that can't be opened gives an empty list, so the comparison fails with a readable
    // difference.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct DecisionCase {
    const char* name;
    const char* decisionPoints;  // the decisionPoints group
    // In seconds; 0 means there is no time limit.
    float timeout;
    std::int64_t frame;  // the frame of the one answer; -1: none
    const char* answer;  // the answer map as JSON
};
void PrintTo(const DecisionCase& c, std::ostream* os) { *os << c.name; }

class DecisionPoints : public SdkTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(DecisionPoints, AnswerExactlyOnce) {
    const DecisionCase& c = GetParam();
    Start(std::string(R"({"decisionPoints": )") + c.decisionPoints + "}");
    std::vector<std::int64_t> frames;
    std::vector<std::string> answers;
    NKPAnalytics::CallDecisionPoint(
        "needGLD", {{"testName", "gold"}},
        [&](const std::string& decisionPoint, const NKPAnswer& answer) {
            EXPECT_EQ(decisionPoint, "needGLD");
            frames.push_back(engine.time().frameCount());
            answers.push_back(answer.dump());
        },
        c.timeout);
    // Fifteen seconds go past both the 5 s limit and the answer that takes 6 s, so a late answer
    // following the time-out would show up as a second entry.
    Frames(900);
    if (c.frame < 0) {
        EXPECT_TRUE(frames.empty());
    } else {
        EXPECT_EQ(frames, std::vector<std::int64_t>{c.frame});
        EXPECT_EQ(answers, std::vector<std::string>{c.answer});
    }
    ASSERT_EQ(NKPSdk::activity().decisionPointCalls.size(), 1u);
    // The parameters are recorded even when no answer ever comes.
    EXPECT_EQ(NKPSdk::activity().decisionPointCalls[0].parameters, (NKPParams{{"testName", "gold"}}));
}

// Frames are seconds times 60: an answer after 0.5 s lands in frame 30, a 5 s limit in frame 300.
// A time-out and an unlisted decision point both give an empty map, while a listed null is passed
// on as null, so callers must handle an answer that is not a map.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecisionPoints,
    ::testing::Values(
        DecisionCase{"Answered", R"({"answerAfter": 0.5, "answers": {"needGLD": {"parameters": {"x": true}}}})", 5, 30,
                     R"({"parameters":{"x":true}})"},
        DecisionCase{"NeverAnsweredTimesOutWithAnEmptyMap", R"({"answers": {"needGLD": "never"}})", 5, 300, "{}"},
        DecisionCase{"NeverAnsweredWithoutATimeOut", R"({"answers": {"needGLD": "never"}})", 0, -1, ""},
        DecisionCase{"SlowerThanTheTimeOut", R"({"answerAfter": 6, "answers": {"needGLD": {"parameters": {}}}})", 5,
                     300, "{}"},
        DecisionCase{"AnsweredWithoutAMap", R"({"answerAfter": 0.5, "answers": {"needGLD": null}})", 5, 30, "null"},
        DecisionCase{"NotListedGetsAnEmptyMap", R"({"answerAfter": 0.5})", 5, 30, "{}"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DeltaDnaListener {
    engine::Engine& engine;
    std::vector<std::pair<std::int64_t, bool>> reports;
    explicit DeltaDnaListener(engine::Engine& e) : engine(e) {
        // Subscribed for the listener's lifetime; the event is static, so the destructor must
        // remove it before the object goes away.
        NKPAnalytics::OnDeltaDnaReadyEvent.Subscribe(this, &DeltaDnaListener::OnReady);
    }
    ~DeltaDnaListener() { NKPAnalytics::OnDeltaDnaReadyEvent.Unsubscribe(this, &DeltaDnaListener::OnReady); }
    void OnReady(bool ready) { reports.emplace_back(engine.time().frameCount(), ready); }
};

TEST_F(SdkTest, DeltaDnaReportsItsReadinessOnce) {
    using Reports = std::vector<std::pair<std::int64_t, bool>>;
    const std::pair<const char*, Reports> cases[] = {
        {R"({"deltaDna": {"ready": true, "reportAfter": 0.5}})", {{30, true}}},
        {R"({"deltaDna": {"ready": false, "reportAfter": 1}})", {{60, false}}},
        {R"({"deltaDna": {"ready": true}})", {}},
    };
    for (const auto& [json, expected] : cases) {
        // A new engine for each case starts the frame count at 0 again, which the expected frames
        // 30 and 60 rely on.
        engine::Engine fresh;
        NKPSdk::Install(fresh, SettingsFrom(json));
        NKPCore::Setup();
        DeltaDnaListener listener(fresh);
        for (int i = 0; i < 300; ++i) fresh.Frame(kFrame);
        EXPECT_EQ(listener.reports, expected) << json;
        NKPSdk::Reset();
    }
}

TEST_F(SdkTest, AnalyticsLinesKeepTheOrderOfParameters) {
    const std::string path = TempPath("analytics.jsonl");
    std::string error;
    ASSERT_TRUE(NKPSdk::Install(engine, NKPSettings{}, path, error)) << error;
    NKPCore::Setup();
    NKPAnalytics::LogEvent(NKPAnalytics::TargetFirebase, "skinPurchased",
                           {{"skinType", "Tooth"}, {"skinId", 3}, {"free", false}}, false, false);
    // Half a second passes, so the lines after this one carry time 0.5.
    Frames(30);
    NKPGameProgression::FirebaseEvents::MissionStarted(
        3, {{"missionType", "levels"}, {"missionName", "3"}, {"userLevel", 3}});
    // Neither this call nor the next passes a mission name. Their lines still say "3", which is
    // remembered from MissionStarted, and it survives the failure too.
    NKPGameProgression::FirebaseEvents::MissionFailed({{"reason", "stress"}});
    NKPGameProgression::FirebaseEvents::MissionComplete();
    // Targets are bits that can be joined: Firebase alone is written as 4, these two together as
    // 3. The two flags at the end are written only when true, so the first line has neither.
    NKPAnalytics::LogEvent(NKPAnalytics::TargetNK | NKPAnalytics::TargetDeltaDna, "timedOne", {}, true, true);
    NKPSdk::Reset();  // closes the file
    const std::vector<std::string> expected{
        R"({"time":0.0,"kind":"event","name":"skinPurchased","targets":4,"params":{"skinType":"Tooth","skinId":3,"free":false}})",
        R"({"time":0.5,"kind":"mission_started","name":"3","params":{"missionType":"levels","missionName":"3","userLevel":3}})",
        R"({"time":0.5,"kind":"mission_failed","name":"3","params":{"reason":"stress"}})",
        R"({"time":0.5,"kind":"mission_complete","name":"3","params":{}})",
        R"({"time":0.5,"kind":"event","name":"timedOne","targets":3,"timed":true,"internal":true,"params":{}})",
    };
    EXPECT_EQ(ReadLines(path), expected);
    std::remove(path.c_str());
}

TEST_F(SdkTest, EventsAreKeptWithoutAFileToo) {
    Start("{}");
    NKPAnalytics::LogEvent(NKPAnalytics::TargetFirebase, "rvWatched", {{"missionName", "0"}});
    const auto& events = NKPSdk::activity().events;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "event");
    EXPECT_EQ(events[0].name, "rvWatched");
    EXPECT_EQ(events[0].targets, 4);
    EXPECT_EQ(events[0].params, (NKPParams{{"missionName", "0"}}));
}

TEST_F(SdkTest, UnwritableAnalyticsFileIsNamedAndTheSdkStillRuns) {
    std::string error;
    // Install returns false for the file alone. The settings are still taken, as the fetch below
    // completes after a single frame.
    EXPECT_FALSE(NKPSdk::Install(engine, SettingsFrom(R"({"remoteConfig": {"fetchCompletesAfter": 0}})"),
                                 "/nonexistent/dir/analytics.jsonl", error));
    EXPECT_EQ(error, "cannot write the analytics file '/nonexistent/dir/analytics.jsonl'");
    NKPCore::Setup();
    NKPAnalytics::LogEvent(NKPAnalytics::TargetFirebase, "x", {});
    Frames(1);
    EXPECT_TRUE(NKPAnalytics::IsRemoteFetchComplete());
}

TEST_F(SdkTest, SdkEventsAppearInTheTraceByName) {
    const std::string path = TempPath("trace.jsonl");
    // Opened before the SDK starts so that no event is missed, and closed before reading so that
    // the lines are on disk.
    ASSERT_TRUE(engine::Tracer::Open(path));
    Start(R"({"remoteConfig": {"fetchCompletesAfter": 0}, "banners": {"height": 150}})");
    NKPBanners::Show();
    Frames(1);
    engine::Tracer::Close();
    const std::vector<std::string> expected{
        R"({"frame":1,"time":0.0166666667,"event":"NKPAnalytics.OnRemoteFetchCompletedEvent","args":[true]})",
        R"({"frame":1,"time":0.0166666667,"event":"NKPBanners.OnStatusChangeEvent","args":[150]})",
    };
    EXPECT_EQ(ReadLines(path), expected);
    std::remove(path.c_str());
}

TEST(NKPParamsTest, SettingAKeyAgainKeepsItsPlace) {
    NKPParams params{{"missionType", "levels"}, {"missionName", "3"}, {"userLevel", 3}};
    // An existing key has its value replaced where it stands, second in the list; a new key goes
    // to the end.
    params.Set("missionName", "4");
    params.Set("extra", true);
    const std::vector<NKPParam> expected{
        {"missionType", "levels"}, {"missionName", "4"}, {"userLevel", 3}, {"extra", true}};
    EXPECT_EQ(std::vector<NKPParam>(params.begin(), params.end()), expected);
    // A text literal stays text, not a boolean.
    ASSERT_NE(params.Find("missionType"), nullptr);
    // A literal is a char pointer, which C++ converts to bool more readily than to std::string, so
    // the value type has to take care of text itself.
    EXPECT_TRUE(std::holds_alternative<std::string>(*params.Find("missionType")));
    // Booleans are spelled with a capital letter as text, unlike the lower-case form in the JSON
    // lines.
    EXPECT_EQ(NKPValueText(*params.Find("extra")), "True");
    EXPECT_EQ(NKPValueText(*params.Find("userLevel")), "3");
}

}  // namespace
}  // namespace sdktest
