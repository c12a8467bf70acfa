/*
 * Drives static events through an open Tracer and compares the resulting file with exact JSON
 * lines. Tracer is process-wide state: a test opens it on its own path, raises global events, then
 * reads the file back through Lines(), which closes the tracer first. Frame and time come either
 * from SetClock or from a running Engine. The string test needs no file, because it calls
 * AppendString on a plain std::string.
 */
#include "engine/core/Engine.h"
#include "engine/events/StaticEvent.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

enum class Issue { None = 0, Plaque = 1, Caries = 2 };
template <>
struct engine::EnumNames<Issue> {
    // These strings are what the trace shows for enum arguments: the enums case below expects
    // "Plaque", not 1. Changing a name here changes the expected JSON.
    static constexpr std::pair<Issue, std::string_view> values[] = {
        {Issue::None, "None"}, {Issue::Plaque, "Plaque"}, {Issue::Caries, "Caries"}};
};

namespace engine {
namespace {

struct StageAsset {
    std::string assetName = "stage_07";
};

struct TraceCase {
    const char* name;
    std::function<void()> raise;
    std::string args;  // the expected JSON array, without brackets
};

// The quoted name is the one written in the "event" field. The argument lists differ so that each
// kind of value has its own event: none, numbers, text, enums and a vector of them, an asset, and
// object pointers.
StaticEvent<> gNoArgs{"Owner.NoArgs"};
StaticEvent<int, float, bool> gNumbers{"Owner.Numbers"};
StaticEvent<std::string> gText{"Owner.Text"};
StaticEvent<Issue, const std::vector<Issue>&> gEnums{"Owner.Enums"};
StaticEvent<const StageAsset&> gAsset{"Owner.Asset"};
StaticEvent<GameObject*, Component*> gObjects{"Owner.Objects"};

class TracerTest : public ::testing::Test {
protected:
    // One file per test and process: ctest runs the tests of this suite side by side.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 (std::string("tracer_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                  "_" + std::to_string(::getpid()) + ".jsonl");
    // Runs even when an ASSERT has left the test early, so a tracer left open by one test does not
    // stay on for the next.
    void TearDown() override {
        Tracer::Close();
        std::filesystem::remove(path);
    }
    // Closes the tracer before reading so the file is complete. Raises after this call are not
    // recorded, so call it once all events are out. TearDown then closes a second time.
    std::vector<std::string> Lines() {
        Tracer::Close();
        std::ifstream in(path);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

TEST_F(TracerTest, WritesOneLinePerRaiseWithTypedArguments) {
    Engine engine;
    Scene& scene = engine.persistentScene();
    GameObject& tooth = scene.CreateObject("Tooth_11");
    struct Marker : Component {};
    // The component argument is traced by the name of its object, so the marker is expected as
    // "Face".
    Component& marker = scene.CreateObject("Face").AddComponent<Marker>();
    StageAsset asset;

    const std::vector<TraceCase> cases = {
        {"none", [] { gNoArgs.Raise(); }, ""},
        {"numbers", [] { gNumbers.Raise(3, 0.25f, true); }, "3,0.25,true"},
        {"text", [] { gText.Raise(std::string("say \"hi\"\n")); }, "\"say \\\"hi\\\"\\n\""},
        {"enums", [] { gEnums.Raise(Issue::Plaque, std::vector<Issue>{Issue::None, Issue::Caries}); },
         "\"Plaque\",[\"None\",\"Caries\"]"},
        {"asset", [&] { gAsset.Raise(asset); }, "\"stage_07\""},
        {"objects", [&] { gObjects.Raise(&tooth, &marker); }, "\"Tooth_11\",\"Face\""},
        {"null object", [] { gObjects.Raise(nullptr, nullptr); }, "null,null"},
    };
    ASSERT_TRUE(Tracer::Open(path.string()));
    // No frame runs in this test, so every line carries this fixed stamp: frame 42, time 1.5.
    Tracer::SetClock(42, 1.5);
    for (const auto& c : cases) c.raise();
    const auto lines = Lines();
    // Must be an ASSERT: the loop below indexes lines by case and would read past the end if one
    // were missing.
    ASSERT_EQ(lines.size(), cases.size());
    // Runs parallel to cases by index; a case added or moved above needs the same change here.
    // Owner.Objects stands twice because the null case raises the same event.
    const char* names[] = {"Owner.NoArgs", "Owner.Numbers", "Owner.Text", "Owner.Enums",
                           "Owner.Asset", "Owner.Objects", "Owner.Objects"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(lines[i], std::string("{\"frame\":42,\"time\":1.5,\"event\":\"") + names[i] + "\",\"args\":[" +
                                cases[i].args + "]}");
    }
}

TEST_F(TracerTest, StampsTheFrameAndGameTimeOfTheRaise) {
    Engine engine;
    ASSERT_TRUE(Tracer::Open(path.string()));
    engine.time().SetTimeScale(2.0f);
    // A real delta of 0.25 at time scale 2 gives game time 0.5, and the first frame counts as 1.
    engine.Frame(0.25);  // game time 0.5
    gNoArgs.Raise();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"{\"frame\":1,\"time\":0.5,\"event\":\"Owner.NoArgs\",\"args\":[]}"}));
}

TEST_F(TracerTest, OffWritesNothing) {
    ASSERT_TRUE(Tracer::Open(path.string()));
    Tracer::Close();
    gNumbers.Raise(1, 2.0f, false);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(Tracer::on());
}

// Texts are written as JSON strings whatever bytes they hold: well-formed UTF-8 as it is, control
// characters escaped, and any byte that starts no well-formed character replaced.
TEST(TracerStrings, StayValidJson) {
    struct Case {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases{
        {"plain", "\"plain\""},
        {"say \"hi\"\\\n", "\"say \\\"hi\\\"\\\\\\n\""},
        {std::string("\x01", 1), "\"\\u0001\""},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\xa6\xb7", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\xa6\xb7\""},
        {"cut \xc3", "\"cut \\ufffd\""},
        {"\xff\xfe", "\"\\ufffd\\ufffd\""},
        {"\x80 stray", "\"\\ufffd stray\""},
        {"\xc0\xaf overlong", "\"\\ufffd\\ufffd overlong\""},
        {"\xed\xa0\x80 surrogate", "\"\\ufffd\\ufffd\\ufffd surrogate\""},
        {"\xf4\x90\x80\x80 past the end", "\"\\ufffd\\ufffd\\ufffd\\ufffd past the end\""},
    };
    for (const Case& c : cases) {
        std::string out;
        Tracer::AppendString(out, c.text);
        EXPECT_EQ(out, c.written);
    }
}

TEST_F(TracerTest, UnwritablePathIsRefused) {
    EXPECT_FALSE(Tracer::Open("/nonexistent-dir/trace.jsonl"));
    EXPECT_FALSE(Tracer::on());
}

}  // namespace
}  // namespace engine
