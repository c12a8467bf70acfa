// The behaviour game code relies on, checked against both backends: what a read gives while the store is
// open, and again after a commit and a reopening (which for SQLite goes through the file).
#include "PrefsTestSupport.h"

#include <chrono>
#include <climits>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace engine::prefs_test {
namespace {

// One way of storing preferences, used as a test parameter. Both functions hand ownership to the
// caller, and reopen also takes over the old store, so the test cannot go on using it by mistake.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const TempDir&)> open;
    // A store over what `store` committed, as the next run of the game would find it.
    std::function<std::unique_ptr<PrefsStore>(std::unique_ptr<PrefsStore> store, const TempDir&)> reopen;
};

const Backend kBackends[] = {
    {"Memory", [](const TempDir&) { return std::make_unique<MemoryPrefs>(); },
     [](std::unique_ptr<PrefsStore> store, const TempDir&) {
         // The cast holds because the open function of this same row made the store. Only stored()
         // is carried over, so a write that was never committed is lost, as it would be when the
         // game ends.
         return std::make_unique<MemoryPrefs>(static_cast<MemoryPrefs&>(*store).stored());
     }},
    {"Sqlite", [](const TempDir& dir) -> std::unique_ptr<PrefsStore> { return OpenOrFail(dir.File("p.sqlite3")); },
     [](std::unique_ptr<PrefsStore> store, const TempDir& dir) -> std::unique_ptr<PrefsStore> {
         // Closes the first store before the second one opens the file, so what the second reads
         // can only have come from disk.
         store.reset();
         return OpenOrFail(dir.File("p.sqlite3"));
     }},
};

void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }

// What a key should hold; no value: the key is absent.
struct Expect {
    std::string key;
    std::optional<PrefsValue> value;
};

// Checks one key through every reader. A present key must answer only the getter of its own type;
// the other getter has to give its default, with no conversion between numbers and text.
void Check(const PrefsStore& store, const Expect& e) {
    SCOPED_TRACE("key \"" + e.key + "\"");
    EXPECT_EQ(store.HasKey(e.key), e.value.has_value());
    if (!e.value) {
        // An absent key is read both with and without an explicit default, as the two forms must
        // agree on what absent means.
        EXPECT_EQ(store.GetInt(e.key), 0);
        EXPECT_EQ(store.GetInt(e.key, -7), -7);
        EXPECT_EQ(store.GetString(e.key), "");
        EXPECT_EQ(store.GetString(e.key, "dflt"), "dflt");
    } else if (const int* i = std::get_if<int>(&*e.value)) {
        // The default passed in always differs from the expected value, or a store that merely
        // returned the default would pass. When 12345 itself is expected, 54321 is used; the text
        // branch does the same with "dflt".
        EXPECT_EQ(store.GetInt(e.key, *i == 12345 ? 54321 : 12345), *i);
        EXPECT_EQ(store.GetString(e.key, "dflt"), "dflt") << "an int read as text gives the default";
    } else {
        const std::string& s = std::get<std::string>(*e.value);
        EXPECT_EQ(store.GetString(e.key, s == "dflt" ? "other" : "dflt"), s);
        EXPECT_EQ(store.GetInt(e.key, 12345), 12345) << "a text read as int gives the default";
    }
}

// A script of writes and the state it must leave. The test itself commits afterwards, so act calls
// Commit only where a case needs a committed value halfway through.
struct Case {
    const char* name;
    std::function<void(PrefsStore&)> act;
    std::vector<Expect> expect;
};

const std::string kInjection = "x'); DROP TABLE prefs;--";
// The length is given because a string built from the bare literal would stop at the NUL and hold
// just "a".
const std::string kNulKey("a\0b", 3);
const std::string kLongText(200000, 'q');

// In the expectations {} stands for an absent key, so stored empty text has to be written as
// std::string(). The table copies the string constants while it is initialised, so they must stay
// defined above it.
const std::vector<Case> kCases = {
    {"AbsentKeysGiveDefaults", [](PrefsStore&) {}, {{"missing", {}}, {"", {}}}},
    {"IntsKeepTheirWholeRange",
     [](PrefsStore& s) {
         s.SetInt("min", INT_MIN);
         s.SetInt("max", INT_MAX);
         // Zero is also what GetInt gives for a missing key; HasKey and the explicit default in
         // Check tell the two apart.
         s.SetInt("zero", 0);
         s.SetInt("minus", -1);
     },
     {{"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}, {"minus", -1}}},
    {"EmptyTextIsAValue",
     [](PrefsStore& s) {
         s.SetString("empty", "");
         s.SetString("hello", "hello world");
     },
     {{"empty", std::string()}, {"hello", "hello world"}}},
    {"NumericTextStaysText",
     [](PrefsStore& s) {
         // A SQLite column with numeric affinity would turn such text into an integer, and the key
         // would come back with the wrong type.
         s.SetString("UnlockedTeeth", "0");
         s.SetString("n", "42");
         s.SetString("minus", "-3");
     },
     {{"UnlockedTeeth", "0"}, {"n", "42"}, {"minus", "-3"}}},
    {"OverwriteKeepsTheLastValue",
     [](PrefsStore& s) {
         s.SetInt("Gold", 1);
         s.SetInt("Gold", 250);
         s.SetString("t", "a");
         s.SetString("t", "b");
     },
     {{"Gold", 250}, {"t", "b"}}},
    {"TextReplacesInt",
     [](PrefsStore& s) {
         // A key holds one value of one type: after the second write GetInt must give its default,
         // even though the text is the same digit.
         s.SetInt("k", 5);
         s.SetString("k", "5");
     },
     {{"k", "5"}}},
    {"IntReplacesText",
     [](PrefsStore& s) {
         s.SetString("k", "x");
         s.SetInt("k", 7);
     },
     {{"k", 7}}},
    {"TypeChangeOfACommittedKey",
     [](PrefsStore& s) {
         // The Commit halfway makes the later writes replace values that are already stored, in
         // both directions, while in the two cases above nothing has been committed yet.
         s.SetInt("k", 1);
         s.SetString("j", "one");
         s.Commit();
         s.SetString("k", "one");
         s.SetInt("j", 1);
     },
     {{"k", "one"}, {"j", 1}}},
    {"DeleteRemovesEitherType",
     [](PrefsStore& s) {
         s.SetInt("a", 1);
         s.SetString("b", "x");
         s.DeleteKey("a");
         s.DeleteKey("b");
         // Deleting a key that was never written must do no harm.
         s.DeleteKey("never");
     },
     {{"a", {}}, {"b", {}}, {"never", {}}}},
    {"DeleteOfACommittedKey",
     [](PrefsStore& s) {
         s.SetInt("a", 1);
         s.SetInt("kept", 2);
         s.Commit();
         // If the delete only hid the key in memory, the check while open would pass, but "a"
         // would be back as 1 after reopening.
         s.DeleteKey("a");
     },
     {{"a", {}}, {"kept", 2}}},
    {"SetAfterDelete",
     [](PrefsStore& s) {
         s.SetInt("a", 1);
         s.Commit();
         // The later write has to win over the delete still pending for the same key; applied in
         // the wrong order, the two would lose "back".
         s.DeleteKey("a");
         s.SetString("a", "back");
     },
     {{"a", "back"}}},
    {"KeysAreCaseSensitive",
     [](PrefsStore& s) {
         s.SetInt("Gold", 1);
         s.SetInt("gold", 2);
     },
     {{"Gold", 1}, {"gold", 2}, {"GOLD", {}}}},
    {"EmptyKeyIsAKey", [](PrefsStore& s) { s.SetInt("", 3); }, {{"", 3}, {" ", {}}}},
    {"QuotesAndSqlInKeysAndValues",
     [](PrefsStore& s) {
         // A witness: if the quoted text below ran as SQL, this row would disappear with the rest
         // of the table.
         s.SetInt("other", 1);
         s.SetString(kInjection, "'; DELETE FROM prefs; --\"");
         s.SetInt("\"double\" `back` [bracket]", 9);
         // Holds LIKE wildcards and each style of SQLite parameter, all of which must come back as
         // plain text.
         s.SetString("percent", "100% _ ? ?1 :a @b $c");
     },
     {{"other", 1},
      {kInjection, "'; DELETE FROM prefs; --\""},
      {"\"double\" `back` [bracket]", 9},
      {"percent", "100% _ ? ?1 :a @b $c"}}},
    {"UnicodeKeysAndValues",
     [](PrefsStore& s) {
         // The expectations also look up the key spelled with a plain "a", which must be absent:
         // keys are not folded to similar letters.
         s.SetString("Zahnärztin 🦷", "日本語 ✓ ñ");
         s.SetInt("ключ", 5);
     },
     {{"Zahnärztin 🦷", "日本語 ✓ ñ"}, {"ключ", 5}, {"Zahnarztin 🦷", {}}}},
    {"NulBytesAreKept",
     [](PrefsStore& s) {
         s.SetInt(kNulKey, 1);
         // If keys were cut at the NUL, both writes would land on "a", and the 2 would replace the
         // 1.
         s.SetInt("a", 2);
         s.SetString("nul", std::string("x\0y", 3));
     },
     {{kNulKey, 1}, {"a", 2}, {"nul", std::string("x\0y", 3)}}},
    {"LongText", [](PrefsStore& s) { s.SetString("long", kLongText); }, {{"long", kLongText}}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PrefsBehaviourTest : public ::testing::TestWithParam<std::tuple<Backend, Case>> {
protected:
    TempDir dir;
    const Backend& backend = std::get<0>(GetParam());
    const Case& c = std::get<1>(GetParam());
};

TEST_P(PrefsBehaviourTest, ReadsWhileOpenAndAfterReopening) {
    // The store is local to the test body, so it is closed before the fixture removes the folder.
    auto store = backend.open(dir);
    ASSERT_TRUE(store);
    c.act(*store);
    {
        SCOPED_TRACE("while open");
        for (const Expect& e : c.expect) Check(*store, e);
    }
    store->Commit();
    // A failed commit leaves the store dirty, so stopping here reports the store's own message
    // instead of a row of wrong values after reopening.
    ASSERT_FALSE(store->dirty()) << store->lastError();
    store = backend.reopen(std::move(store), dir);
    ASSERT_TRUE(store);
    SCOPED_TRACE("after reopening");
    for (const Expect& e : c.expect) Check(*store, e);
}

// Runs every case on every backend, with names such as Sqlite_LongText. GoogleTest accepts only
// letters, digits and underscores there, so case names must keep to those and be unique.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsBehaviourTest, ::testing::Combine(::testing::ValuesIn(kBackends),
                                                                       ::testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class PrefsDirtyTest : public ::testing::TestWithParam<Backend> {
protected:
    TempDir dir;
};

// A frame that writes nothing new must not cost a commit.
TEST_P(PrefsDirtyTest, OnlyRealChangesArePending) {
    auto store = GetParam().open(dir);
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->dirty());
    store->SetInt("Gold", 5);
    store->SetString("UnlockedGems", "0;3");
    EXPECT_TRUE(store->dirty());
    store->Commit();
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(store->lastError(), "");

    // Repeats the committed values exactly, so the store has to compare a write with what it holds
    // and not just note that a setter was called.
    store->SetInt("Gold", 5);
    store->SetString("UnlockedGems", "0;3");
    store->DeleteKey("never written");
    EXPECT_FALSE(store->dirty()) << "rewriting the same values or deleting an absent key changes nothing";

    store->SetString("Gold", "5");
    EXPECT_TRUE(store->dirty()) << "the same digits as text are a different value";
    store->Save();
    EXPECT_FALSE(store->dirty());
    store->DeleteKey("Gold");
    EXPECT_TRUE(store->dirty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsDirtyTest, ::testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

// The store's own bookkeeping, shown on the memory backend, which can be told to fail.
TEST(PrefsStoreTest, FailedCommitKeepsEveryPendingWriteForTheNextOne) {
    // The values passed in count as already committed, which is why stored() still shows them
    // after the failed commit.
    MemoryPrefs store({{"Stage", 2}, {"Gold", 40}});
    store.SetInt("Stage", 3);
    store.DeleteKey("Gold");
    store.FailCommits("disk full");
    store.Commit();
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.lastError(), "disk full");
    EXPECT_EQ(store.stored(), (MemoryPrefs::Values{{"Stage", 2}, {"Gold", 40}}));
    EXPECT_EQ(store.GetInt("Stage"), 3) << "reads see the write even though it is not committed";

    store.SetString("abtest_group", "B");
    store.FailCommits("");
    store.Save();
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.lastError(), "");
    // The change to Stage and the removal of Gold come from before the failure and abtest_group
    // from after it; one successful Save writes them all.
    EXPECT_EQ(store.stored(), (MemoryPrefs::Values{{"Stage", 3}, {"abtest_group", "B"}}));
    // Failed attempts are not counted, and a successful Save counts both as a commit and as a
    // save.
    EXPECT_EQ(store.commits(), 1);
    EXPECT_EQ(store.saves(), 1);
}

// What a failed Save left pending is made durable by whichever commit writes it later, and the store can
// tell since when its pending writes wait.
TEST(PrefsStoreTest, FailedSaveIsMadeGoodByTheNextCommit) {
    MemoryPrefs store;
    const auto before = std::chrono::system_clock::now();
    store.SetInt("Stage", 3);
    // The two clock readings enclose only the write of Stage. Gold is written later, so a time
    // that moved on with the failed Save or with the newer write could fall after this one.
    const auto after = std::chrono::system_clock::now();
    store.FailCommits("locked");
    store.Save();
    store.SetInt("Gold", 32);
    EXPECT_GE(store.pendingSince(), before) << "the oldest pending write, not the newest";
    EXPECT_LE(store.pendingSince(), after);

    store.FailCommits("");
    store.Commit();
    EXPECT_EQ(store.saves(), 1) << "the commit that wrote the Save's writes was durable";
    // With the owed Save settled, an ordinary commit raises commits() to 2 and leaves saves() at
    // 1.
    store.SetInt("Gold", 33);
    store.Commit();
    EXPECT_EQ(store.saves(), 1) << "and only that one";
    EXPECT_EQ(store.commits(), 2);
}

}  // namespace
}  // namespace engine::prefs_test
