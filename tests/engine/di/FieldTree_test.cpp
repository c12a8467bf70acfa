/*
 * Checks the tree of named text fields built over a record, which lets an editor read and change a
 * leaf by its path. Writes go straight into the record, so the tree must not outlive it. The same
 * tree is turned into JSON, and the reader has to rebuild an equal record from that text. The last
 * group goes through the asset store: load, inspect, edit, save, then load again from disk.
 */
#include "engine/di/FieldTree.h"

#include <gtest/gtest.h>

#include <string>

#include "SampleAssets.h"
#include "engine/di/AssetStore.h"
#include "engine/di/JsonReader.h"

namespace engine::di {
namespace {

using samples::Sample;

Sample Filled() {
    Sample s;
    s.placedIssues = {{samples::IssueKind::Caries, 2}, {samples::IssueKind::Decay, 5}};
    return s;
}

// A leaf's new text and what the record holds afterwards; a refused text names the type it wanted.
struct EditCase {
    const char* name;
    const char* path;
    const char* text;
    bool accepted;
    // Not looked at for refused cases, which are compared with the text read before the edit.
    const char* readBack;  // the leaf's text after the edit
};

class FieldTreeEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(FieldTreeEdit, ConvertsTheTextOrRefusesItAndKeepsTheValue) {
    const EditCase& c = GetParam();
    Sample s = Filled();
    FieldNode tree = BuildFieldTree("sample", s);
    FieldNode* leaf = tree.Find(c.path);
    ASSERT_NE(leaf, nullptr) << c.path;
    const std::string before = leaf->read();
    std::string error;
    EXPECT_EQ(leaf->write(c.text, error), c.accepted);
    EXPECT_EQ(leaf->read(), c.accepted ? std::string(c.readBack) : before);
    // The error text is set exactly when the edit is refused.
    EXPECT_EQ(error.empty(), c.accepted) << error;
}

// The refusals sit just past what each type takes: small is an 8-bit unsigned field that ends at
// 255, so 256 and -1 both fail, and 1e300 is a valid double but far above the largest float, about
// 3.4e38. Spaces around a number are dropped, so " 42 " reads back as 42.
INSTANTIATE_TEST_SUITE_P(
    Leaves, FieldTreeEdit,
    ::testing::Values(
        EditCase{"Integer", "count", " 42 ", true, "42"}, EditCase{"LettersInAnInteger", "count", "12abc", false, ""},
        EditCase{"FractionInAnInteger", "count", "1.5", false, ""},
        EditCase{"IntegerPastItsType", "small", "256", false, ""},
        EditCase{"NegativeInAnUnsigned", "small", "-1", false, ""}, EditCase{"Float", "speed", "2.25", true, "2.25"},
        EditCase{"NotANumber", "speed", "fast", false, ""}, EditCase{"InfinityIsRefused", "ratio", "inf", false, ""},
        EditCase{"FloatPastItsRange", "speed", "1e300", false, ""}, EditCase{"BoolWord", "flag", "TRUE", true, "true"},
        EditCase{"BoolDigit", "flag", "1", true, "true"}, EditCase{"BoolOtherWord", "flag", "yes", false, ""},
        EditCase{"AnyTextIsText", "title", "a \"quoted\" name", true, "a \"quoted\" name"},
        EditCase{"EnumByName", "kind", "Caries", true, "Caries"},
        EditCase{"EnumUnknownName", "kind", "Plak", false, ""},
        EditCase{"VectorComponent", "offset[2]", "-3", true, "-3"},
        EditCase{"NestedRecord", "main.count", "9", true, "9"},
        EditCase{"ListElementField", "placedIssues[1].kind", "Plaque", true, "Plaque"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldTree, PathsReachEveryLeafInFieldOrder) {
    Sample s = Filled();
    FieldNode tree = BuildFieldTree("sample", s);
    std::vector<std::string> paths;
    tree.ForEachLeaf([&](const std::string& path, FieldNode&) { paths.push_back(path); });
    ASSERT_GE(paths.size(), 5u);
    // assetName is not visited by Sample, so flag comes first. The last leaf is the second member
    // of the second list element.
    EXPECT_EQ(paths.front(), "flag");
    EXPECT_EQ(paths.back(), "placedIssues[1].count");
    for (const std::string& path : paths) EXPECT_NE(tree.Find(path), nullptr) << path;
    // Three ways to miss: an index past the two elements, an unknown name, and a step below a
    // leaf.
    EXPECT_EQ(tree.Find("placedIssues[2].kind"), nullptr);
    EXPECT_EQ(tree.Find("nothing"), nullptr);
    EXPECT_EQ(tree.Find("main.count.more"), nullptr);
}

TEST(FieldTree, JsonReadsBackIntoTheSameRecord) {
    Sample edited = Filled();
    edited.speed = 0.1f;  // not exact in binary: the text must still read back to the same float
    // One third has no short decimal form, so the text needs enough digits to give back the same
    // double.
    edited.ratio = 1.0 / 3.0;
    edited.title = "tab\there, \"quotes\", back\\slash, line\nbreak, \x01";
    edited.tint = {0.2f, 0.4f, 0.6f, 0.8f};
    // The default is 1, 2, 3. An empty list must be written and read as empty, or the defaults
    // would come back.
    edited.steps.clear();
    const std::string json = ToJson(BuildFieldTree("sample", edited));
    Sample loaded;
    std::string error;
    ASSERT_TRUE(ReadJsonText("sample.json", json, loaded, error)) << error << "\n" << json;
    // The comparison is exact, floats included, so any rounding in the text fails here.
    EXPECT_EQ(loaded, edited) << json;
}

class AssetSave : public samples::AssetDirTest {};

TEST_F(AssetSave, AnEditedAssetSavedToItsFileLoadsBackAsEdited) {
    Write("sample", R"({"count": 3, "placedIssues": [{"kind": "Caries"}]})");
    {
        AssetStore store(dir);
        store.Get<Sample>("sample");
        // The tree's leaves write into the store's own record, so Save picks up the edits with no
        // step in between.
        std::optional<FieldNode> tree = store.Inspect("sample");
        ASSERT_TRUE(tree);
        std::string error;
        // The file gives no count for this issue, so it goes from the default 1 to 4.
        ASSERT_TRUE(tree->Find("placedIssues[0].count")->write("4", error));
        ASSERT_TRUE(tree->Find("count")->write("8", error));
        // An empty path means the asset's own file.
        ASSERT_TRUE(store.Save("sample", {}, error)) << error;
    }
    // A second store is needed because the first would answer with the record it already holds.
    AssetStore reloaded(dir);
    const Sample& s = reloaded.Get<Sample>("sample");
    ASSERT_TRUE(reloaded.ok()) << reloaded.Report();
    EXPECT_EQ(s.count, 8);
    ASSERT_EQ(s.placedIssues.size(), 1u);
    EXPECT_EQ(s.placedIssues[0], (samples::PlacedIssue{samples::IssueKind::Caries, 4}));
}

TEST_F(AssetSave, UnknownAssetsAndUnwritablePlacesAreRefused) {
    AssetStore store(dir);
    store.Get<Sample>("missing");  // loads at its defaults, with an error of its own
    std::string error;
    EXPECT_FALSE(store.Save("never_loaded", {}, error));
    EXPECT_EQ(error, "no asset named 'never_loaded'");
    EXPECT_FALSE(store.Inspect("never_loaded"));
    Write("plain", "{}");
    // plain.json is a regular file, so no folder can be made at that place.
    EXPECT_FALSE(store.Save("missing", dir / "plain.json" / "x.json", error));  // under a file
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // A folder that does not exist yet is created by Save.
    EXPECT_TRUE(store.Save("missing", dir / "new_folder" / "x.json", error)) << error;
}

TEST_F(AssetSave, ARewrittenAssetIsNotSavedOverItsOwnFile) {
    Write("sample", R"({"count": 3})");
    AssetStore store(dir);
    store.Get<Sample>("sample");
    store.MarkRewritten("sample", "the game changes it");
    std::string error;
    EXPECT_FALSE(store.Save("sample", {}, error));
    EXPECT_EQ(error, "sample is not saved over its own file: the game changes it; save it to another file");
    // Naming the asset's own file outright is refused just like the empty path, so the check is on
    // the target and not on how it was given.
    EXPECT_FALSE(store.Save("sample", dir / "sample.json", error));
    EXPECT_TRUE(store.Save("sample", dir / "edited" / "sample.json", error)) << error;
}

}  // namespace
}  // namespace engine::di
