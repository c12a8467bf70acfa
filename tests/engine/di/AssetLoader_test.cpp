/*
 * Writes small JSON files into a test folder and checks what the loader makes of them. One
 * table-driven test covers single mistakes and the exact message for each, with the path to the
 * offending field. The other tests cover several problems in one file, defaults, every kind of
 * field and how assets get their names. Throughout, a load either succeeds as a whole or leaves
 * the caller's record as it was.
 */
#include "engine/di/AssetLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/SampleAssets.h"

namespace engine::di::samples {
namespace {

// --- Errors: each case is one file (or none) and the message it must give ---

enum class Target { Single, List };

// One row of the table: what the file holds, what the message has to say, and how strictly the two
// are compared.
struct ErrorCase {
    // Also becomes part of the test's name, so it has to be unique and may hold only letters and
    // digits or underscores.
    const char* label;
    const char* json;  // null: no file at all
    std::string expected;
    // True where the end of the message is worded by someone else. Then only the beginning is
    // compared, up to the part that the loader controls.
    bool prefixOnly = false;  // the parser's or the file system's wording follows
    // Chooses between loading one record and loading a list of records, which expect an object and
    // an array at the top of the file.
    Target target = Target::Single;
};

// Found by the test framework through the argument's type. A failing case is then shown by its
// label instead of a dump of its bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.label; }

// Builds properly closed nested arrays: a depth of 2 gives [[]].
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Valid JSON nested 100000 levels deep, in a field that wants an integer. Both reading the value
// and quoting it in the message have to cope with that depth.
const std::string kDeep = "{\"count\": " + Nested(100000) + "}";
// Long enough for the quoted value to be cut: the message keeps its first 37 characters, up to the
// 1 of 15, and adds three dots, 40 characters in all.
const std::string kLongArray = "{\"title\": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20]}";

// Must stay below kDeep and kLongArray, as two rows keep pointers into those strings. Positions
// count from 1: in the trailing comma row, column 13 is the closing brace after the comma. Field
// paths join names with dots and indices in brackets, so [1].placedIssues[0].knd is a field of the
// first issue in the second record. A name that would not print plainly is quoted and escaped
// inside brackets.
const ErrorCase kErrorCases[] = {
    {"MissingFile", nullptr, "sample.json: file not found: ", true},
    {"EmptyFile", "", "sample.json: invalid JSON: parse error at line 1, column 1: ", true},
    {"TrailingComma", "{\"count\": 3,}", "sample.json: invalid JSON: parse error at line 1, column 13: ", true},
    {"BadJsonOnLaterLine", "{\n  \"count\": 3\n  \"flag\": true\n}",
     "sample.json: invalid JSON: parse error at line 3, column 8: ", true},
    {"NotUtf8", "{\"title\": \"\xff\"}", "sample.json: invalid JSON: parse error at line 1, column ", true},
    {"NumberTooLargeForJson", "{\"ratio\": 1e999}", "sample.json: invalid JSON: number overflow", true},

    {"UnknownTopLevelField", "{\"cuont\": 3}", "sample.json: cuont: unknown field (did you mean \"count\"?)"},
    {"UnknownFieldNoSuggestion", "{\"colour\": 3}", "sample.json: colour: unknown field"},
    {"UnknownNestedField", "{\"main\": {\"kind\": \"Plaque\", \"colour\": 1}}",
     "sample.json: main.colour: unknown field"},
    {"UnknownFieldInListElement", "[{}, {\"placedIssues\": [{\"knd\": \"None\"}]}]",
     "sample.json: [1].placedIssues[0].knd: unknown field (did you mean \"kind\"?)", false, Target::List},
    {"UnknownFieldWithOddName", "{\"a\\nb\": 1}", "sample.json: [\"a\\nb\"]: unknown field"},
    {"AssetNameIsNotAField", "{\"assetName\": \"x\"}", "sample.json: assetName: unknown field"},

    {"BoolFromNumber", "{\"flag\": 1}", "sample.json: flag: expected true or false but got 1"},
    {"IntFromString", "{\"count\": \"3\"}", "sample.json: count: expected an integer but got \"3\""},
    {"IntFractional", "{\"count\": 2.5}", "sample.json: count: expected an integer but got 2.5"},
    {"IntWrittenAsFloat", "{\"count\": 2.0}", "sample.json: count: expected an integer but got 2.0"},
    {"IntAboveRange", "{\"count\": 3000000000}",
     "sample.json: count: expected an integer from -2147483648 to 2147483647 but got 3000000000"},
    {"IntBelowRange", "{\"count\": -2147483649}",
     "sample.json: count: expected an integer from -2147483648 to 2147483647 but got -2147483649"},
    {"IntBeyondInt64", "{\"count\": 18446744073709551615}",
     "sample.json: count: expected an integer from -2147483648 to 2147483647 but got 18446744073709551615"},
    {"SmallIntNegative", "{\"small\": -1}", "sample.json: small: expected an integer from 0 to 255 but got -1"},
    {"FloatFromBool", "{\"speed\": true}", "sample.json: speed: expected a number but got true"},
    {"FloatBeyondFloatRange", "{\"speed\": 1e39}",
     "sample.json: speed: expected a number in the range of float but got 1e+39"},
    {"DoubleFromNull", "{\"ratio\": null}", "sample.json: ratio: expected a number but got null"},
    {"StringFromNumber", "{\"title\": 5}", "sample.json: title: expected a string but got 5"},
    {"LongValueIsShortened", kLongArray.c_str(),
     "sample.json: title: expected a string but got [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,1..."},
    {"DeeplyNestedValue", kDeep.c_str(),
     "sample.json: count: expected an integer but got [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[..."},
    {"EnumNameUnknown", "{\"kind\": \"Plak\"}",
     "sample.json: kind: expected one of None, Plaque, Caries, Decay but got \"Plak\""},
    {"EnumNameWrongCase", "{\"kind\": \"plaque\"}",
     "sample.json: kind: expected one of None, Plaque, Caries, Decay but got \"plaque\""},
    {"EnumFromNumber", "{\"kind\": 1}", "sample.json: kind: expected one of None, Plaque, Caries, Decay but got 1"},
    {"Vec3TooShort", "{\"offset\": [1, 2]}", "sample.json: offset: expected an array of 3 numbers but got [1,2]"},
    {"Vec3TooLong", "{\"offset\": [1, 2, 3, 4]}",
     "sample.json: offset: expected an array of 3 numbers but got [1,2,3,4]"},
    {"Vec2WithText", "{\"size\": [1, \"2\"]}", "sample.json: size: expected an array of 2 numbers but got [1,\"2\"]"},
    {"Vec2FromObject", "{\"size\": {\"x\": 1, \"y\": 2}}",
     "sample.json: size: expected an array of 2 numbers but got {\"x\":1,\"y\":2}"},
    {"ColorWithoutAlpha", "{\"tint\": [1, 1, 1]}", "sample.json: tint: expected an array of 4 numbers but got [1,1,1]"},
    {"ListFromNumber", "{\"steps\": 3}", "sample.json: steps: expected an array but got 3"},
    {"ListElementWrongType", "{\"steps\": [1, \"x\", 3]}", "sample.json: steps[1]: expected an integer but got \"x\""},
    {"NestedFromArray", "{\"main\": []}", "sample.json: main: expected an object but got []"},
    {"NestedFieldWrongType", "{\"placedIssues\": [{}, {\"count\": false}]}",
     "sample.json: placedIssues[1].count: expected an integer but got false"},
    {"SingleAssetFromArray", "[1]", "sample.json: expected an object but got [1]"},
    {"ListAssetFromObject", "{}", "sample.json: expected an array but got {}", false, Target::List},
    {"ListElementNotObject", "[{}, 2]", "sample.json: [1]: expected an object but got 2", false, Target::List},
    {"EnumDeepInList", "[{}, {}, {}, {\"placedIssues\": [{\"kind\": \"Plak\"}]}]",
     "sample.json: [3].placedIssues[0].kind: expected one of None, Plaque, Caries, Decay but got \"Plak\"", false,
     Target::List},
};

// Joins the fixture that supplies the folder and the Write helper with the table row as parameter,
// so each row runs as a test of its own.
class AssetLoaderErrorTest : public AssetDirTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(AssetLoaderErrorTest, NamesTheFileAndTheField) {
    const ErrorCase& c = GetParam();
    // A null text means that no file is written, which is not the same as an empty text: an empty
    // file exists and fails in the parser.
    if (c.json) Write("sample", c.json);
    AssetLoader loader(dir);
    std::string error;
    bool loaded = false;
    if (c.target == Target::Single) {
        Sample out;
        loaded = loader.Load("sample", out, error);
        // Compared before the result is asserted, so a record that was changed by mistake is
        // reported even if the load wrongly succeeds.
        EXPECT_EQ(out, Sample{}) << "a failed load leaves the record as it was";
    } else {
        std::vector<Sample> out;
        loaded = loader.Load("sample", out, error);
        EXPECT_TRUE(out.empty());
    }
    // Stops here if the load went through, as there would be no message to compare.
    ASSERT_FALSE(loaded);
    if (c.prefixOnly)
        EXPECT_TRUE(error.starts_with(c.expected)) << error;
    else
        EXPECT_EQ(error, c.expected);
    // Holds for the field named with a line break too, because its name is escaped in the message.
    // Callers can therefore split the text at line breaks and get one problem per line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one problem, one line";
}

// Uses the label instead of a running number, so a failing row can be found by name and rows can
// be inserted without renaming the others.
INSTANTIATE_TEST_SUITE_P(Cases, AssetLoaderErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.label); });

class AssetLoaderTest : public AssetDirTest {};

TEST_F(AssetLoaderTest, EveryProblemOfAFileIsReportedInOnePass) {
    // Mixes four mistakes with one valid field. The file's order differs from the record's on
    // purpose: oops stands second here but is reported last.
    Write("sample", R"({"flag": 2, "oops": 1, "ratio": 0.5, "count": "x", "placedIssues": [{"kind": "Nope"}]})");
    Sample out;
    // Set beforehand, so the test can tell an untouched record from one that was reset to its
    // defaults.
    out.count = 99;
    std::string error;
    ASSERT_FALSE(AssetLoader(dir).Load("sample", out, error));
    // Fields in the order the record lists them, then the unknown ones.
    EXPECT_EQ(error,
              "sample.json: flag: expected true or false but got 2\n"
              "sample.json: count: expected an integer but got \"x\"\n"
              "sample.json: placedIssues[0].kind: expected one of None, Plaque, Caries, Decay but got \"Nope\"\n"
              "sample.json: oops: unknown field");
    EXPECT_EQ(out.count, 99);
    EXPECT_EQ(out.ratio, Sample{}.ratio) << "all or nothing: the valid field is not taken either";
}

TEST_F(AssetLoaderTest, ErrorsPerFileAreCapped) {
    std::string json = "{";
    // Writes 25 fields that the record does not have, x0 to x24, with a comma before each one but
    // the first.
    for (int i = 0; i < 25; ++i) json += (i ? ",\"x" : "\"x") + std::to_string(i) + "\": 0";
    Write("sample", json + "}");
    Sample out;
    std::string error;
    ASSERT_FALSE(AssetLoader(dir).Load("sample", out, error));
    std::vector<std::string> lines;
    // Splits the text at line breaks. The last line has none after it, so the search is limited to
    // the end of the text, and the next start then lies past the end and stops the loop.
    for (std::size_t start = 0, end; start <= error.size(); start = end + 1) {
        end = std::min(error.find('\n', start), error.size());
        lines.push_back(error.substr(start, end - start));
    }
    // The limit counts the reported problems, and the closing summary comes on top. With 25
    // mistakes and 5 left for the summary, 20 are listed in full.
    ASSERT_EQ(lines.size(), JsonReader::kMaxErrors + 1);
    EXPECT_EQ(lines.front(), "sample.json: x0: unknown field");
    EXPECT_EQ(lines.back(), "sample.json: and 5 more errors");
}

TEST_F(AssetLoaderTest, MissingFieldsKeepTheirDefaults) {
    // Leaves fields out at three levels: in the record, in the nested object and in list elements,
    // the first of which is entirely empty.
    Write("sample", R"({"count": 4, "main": {"count": 3}, "placedIssues": [{}, {"kind": "Decay"}]})");
    Sample out;
    std::string error;
    ASSERT_TRUE(AssetLoader(dir).Load("sample", out, error)) << error;

    Sample expected;
    // Comes from the file's name and not from its content. It has to be set here or the two
    // records would differ.
    expected.assetName = "sample";
    expected.count = 4;
    expected.main.count = 3;  // its kind keeps the default Plaque
    // The list in the file decides how many elements there are, and each one starts from its own
    // defaults: the second gives only a kind and keeps the count of 1.
    expected.placedIssues = {PlacedIssue{}, PlacedIssue{IssueKind::Decay, 1}};
    EXPECT_EQ(out, expected);
}

TEST_F(AssetLoaderTest, ReadsEveryFieldKind) {
    // Uses the limits of the integer fields, -2147483648 and 255, which must still be accepted. It
    // also gives whole numbers to float fields, such as 2 for speed, which is fine, while 2.0 for
    // an integer field is refused.
    Write("sample", R"({
        "flag": true, "count": -2147483648, "small": 255, "speed": 2, "ratio": 0.125, "title": "Ünïcode",
        "kind": "Caries", "size": [3, 4.5], "offset": [-1, 0, 1e-3], "tint": [0.5, 0.25, 0, 1],
        "steps": [], "main": {"kind": "None", "count": 0},
        "placedIssues": [{"kind": "Decay", "count": 2}]
    })");
    Sample out;
    std::string error;
    ASSERT_TRUE(AssetLoader(dir).Load("sample", out, error)) << error;
    EXPECT_TRUE(out.flag);
    EXPECT_EQ(out.count, -2147483648);
    EXPECT_EQ(out.small, 255);
    EXPECT_EQ(out.speed, 2.0f);
    // 0.125 is a power of two and has an exact binary form, so a plain comparison is enough.
    EXPECT_EQ(out.ratio, 0.125);
    // The text holds characters of more than one byte, which must come through unchanged.
    EXPECT_EQ(out.title, "Ünïcode");
    EXPECT_EQ(out.kind, IssueKind::Caries);
    EXPECT_EQ(out.size, glm::vec2(3, 4.5f));
    EXPECT_EQ(out.offset, glm::vec3(-1, 0, 1e-3f));
    EXPECT_EQ(out.tint, Color(0.5f, 0.25f, 0, 1));
    EXPECT_TRUE(out.steps.empty()) << "an empty array replaces the default list";
    EXPECT_EQ(out.main, (PlacedIssue{IssueKind::None, 0}));
    EXPECT_EQ(out.placedIssues, (std::vector<PlacedIssue>{{IssueKind::Decay, 2}}));
}

TEST_F(AssetLoaderTest, ListAssetElementsAreNamedAfterTheFileUnlessTheyCarryAName) {
    // Three elements: one without an asset name, one with its own, and one that is empty. The
    // empty one is valid too.
    Write("clients", R"([{"name": "Ann"}, {"assetName": "Grandpa", "name": "Bob"}, {}])");
    std::vector<Client> clients;
    std::string error;
    ASSERT_TRUE(AssetLoader(dir).Load("clients", clients, error)) << error;
    ASSERT_EQ(clients.size(), 3u);
    EXPECT_EQ(clients[0].assetName, "clients[0]");
    EXPECT_EQ(clients[0].name, "Ann");
    EXPECT_EQ(clients[1].assetName, "Grandpa");
    // The number is the element's place in the array, counted from 0. The element before it has a
    // name of its own but still uses up its number.
    EXPECT_EQ(clients[2].assetName, "clients[2]");
}

TEST_F(AssetLoaderTest, AssetsInSubfoldersAreNamedByTheirStem) {
    Write("light/config", R"({"count": 1})");
    Write("light/config_tonedDown", R"({"count": "dim"})");
    AssetLoader loader(dir);
    Sample config, tonedDown;
    std::string error;
    ASSERT_TRUE(loader.Load("light/config", config, error)) << error;
    // The folder is left out of the asset's name, so two files with the same stem in different
    // folders would get the same one.
    EXPECT_EQ(config.assetName, "config");
    ASSERT_FALSE(loader.Load("light/config_tonedDown", tonedDown, error));
    // Messages keep the folder, unlike the asset's name, so they still point to the right file.
    EXPECT_EQ(error, "light/config_tonedDown.json: count: expected an integer but got \"dim\"");
}

TEST_F(AssetLoaderTest, AFolderInPlaceOfTheFileIsAnError) {
    // Creates a folder under the exact name the loader will open. The path exists, so the answer
    // has to differ from the one for a missing file.
    std::filesystem::create_directories(dir / "sample.json");
    Sample out;
    std::string error;
    ASSERT_FALSE(AssetLoader(dir).Load("sample", out, error));
    // Only the beginning is compared, because what follows the colon is not fixed by this test.
    EXPECT_TRUE(error.starts_with("sample.json: not a regular file: ")) << error;
}

}  // namespace
}  // namespace engine::di::samples
