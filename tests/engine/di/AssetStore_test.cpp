/*
 * Checks that an asset store reads each JSON file of a folder once, hands out references that stay
 * good while more assets load, and gathers load errors instead of stopping at the first. Each test
 * writes its files into the fixture's folder, builds a store on that folder and asks for records
 * by file name without the extension.
 */
#include "engine/di/AssetStore.h"

#include <gtest/gtest.h>

#include "engine/di/SampleAssets.h"

namespace engine::di::samples {
namespace {

class AssetStoreTest : public AssetDirTest {};

TEST_F(AssetStoreTest, EachAssetIsLoadedOnceAndKeepsItsAddress) {
    Write("gold", R"({"count": 5})");
    Write("stages", R"([{"count": 1}, {"count": 2}])");
    AssetStore store(dir);
    Sample& gold = store.Get<Sample>("gold");
    EXPECT_EQ(gold.count, 5);
    EXPECT_EQ(gold.assetName, "gold");

    // A later change to the file is not seen: the run keeps the record it started with.
    Write("gold", R"({"count": 6})");
    // Fifty more loads make the store's bookkeeping grow. If records moved when it grew, gold
    // would dangle and the address check below would fail.
    for (int i = 0; i < 50; ++i) {
        Write("other" + std::to_string(i), "{}");
        store.Get<Sample>("other" + std::to_string(i));
    }
    EXPECT_EQ(&store.Get<Sample>("gold"), &gold);
    EXPECT_EQ(gold.count, 5);

    // A write through one holder is seen by every other (the run-time rewrite of a stage).
    auto& stages = store.Get<std::vector<Sample>>("stages");
    ASSERT_EQ(stages.size(), 2u);
    stages[1].count = 20;
    EXPECT_EQ(store.Get<std::vector<Sample>>("stages")[1].count, 20);
    // A list element is named after its file and its zero-based index, so the second one is
    // stages[1].
    EXPECT_EQ(stages[1].assetName, "stages[1]");
    EXPECT_TRUE(store.ok());
    EXPECT_EQ(store.Report(), "");
}

TEST_F(AssetStoreTest, CollectsTheErrorsOfEveryFileAndGivesDefaultsMeanwhile) {
    Write("good", R"({"count": 1})");
    Write("typo", R"({"cuont": 1, "flag": "yes"})");
    AssetStore store(dir);
    store.Get<Sample>("good");
    Sample& typo = store.Get<Sample>("typo");
    Sample& missing = store.Get<Sample>("missing");
    store.Get<Sample>("missing");  // asking again reports nothing new

    EXPECT_EQ(typo.count, Sample{}.count);
    EXPECT_EQ(typo.assetName, "typo");
    EXPECT_EQ(missing.assetName, "missing");
    EXPECT_FALSE(store.ok());
    ASSERT_EQ(store.errors().size(), 3u);
    // The file has cuont before flag, yet the bad value is listed first: known fields are reported
    // ahead of unknown keys.
    EXPECT_EQ(store.errors()[0], "typo.json: flag: expected true or false but got \"yes\"");
    EXPECT_EQ(store.errors()[1], "typo.json: cuont: unknown field (did you mean \"count\"?)");
    EXPECT_EQ(store.errors()[2], "missing.json: file not found: " + (dir / "missing.json").string());
    EXPECT_EQ(store.Report(), "Cannot load the configuration in " + dir.string() + " (3 errors):\n  " +
                                  store.errors()[0] + "\n  " + store.errors()[1] + "\n  " + store.errors()[2]);
}

TEST_F(AssetStoreTest, OneFileCannotBeTwoKindsOfAsset) {
    Write("gold", R"({"count": 5})");
    AssetStore store(dir);
    Sample& gold = store.Get<Sample>("gold");
    // The name is already taken by a Sample, so the caller gets a Client that still carries the
    // name, and the first record keeps its 5.
    Client& clash = store.Get<Client>("gold");
    EXPECT_EQ(gold.count, 5);
    EXPECT_EQ(clash.assetName, "gold");
    ASSERT_EQ(store.errors().size(), 1u);
    EXPECT_EQ(store.errors()[0], "gold.json: requested as two different kinds of asset");
}

}  // namespace
}  // namespace engine::di::samples
