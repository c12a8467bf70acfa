// The SQLite file: what reaches it and when, what happens when it is busy or another copy of the game has
// it, where it lives, and how files it cannot use are refused without being touched.
#include "PrefsTestSupport.h"

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace engine::prefs_test {
namespace {

namespace fs = std::filesystem;

class SqlitePrefsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("prefs.sqlite3");
};

TEST_F(SqlitePrefsTest, OnlyCommittedWritesReachTheFile) {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    store->SetInt("Stage", 3);
    store->SetString("UnlockedTeeth", "0;2");
    store->Commit();
    store->SetInt("Gold", 10);  // pending: a crash now would lose it

    {
        // A second reader sees the file as a crash would leave it.
        RawDb disk(path);
        EXPECT_EQ(disk.Value("Stage"), "3");
        EXPECT_EQ(disk.Value("UnlockedTeeth"), "0;2");
        EXPECT_EQ(disk.Value("Gold"), std::nullopt);
    }
    EXPECT_TRUE(fs::exists(path + "-wal")) << "the file is kept in write-ahead-log mode";

    store->Save();
    EXPECT_EQ(RawDb(path).Value("Gold"), "10");
}

TEST_F(SqlitePrefsTest, ClosingSavesWhatIsStillPending) {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    store->SetInt("MusicEnabled", 0);
    store.reset();
    store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("MusicEnabled", 1), 0);
    EXPECT_EQ(store->IntegrityCheck(), "ok");
}

// Another process holding the file makes commits fail, at once (they run on the game's frames): nothing
// may be lost, the next commit writes it all. Only the save at exit waits for the file, and not forever.
TEST_F(SqlitePrefsTest, CommitThatFailsStaysPendingUntilOneSucceeds) {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    store->SetInt("Stage", 1);
    store->Commit();

    RawDb other(path);
    other.Exec("BEGIN EXCLUSIVE");
    store->SetInt("Stage", 2);
    store->SetString("abtest_group", "B");
    store->DeleteKey("Stage");
    store->SetInt("Gold", 7);
    const int waitsBefore = store->busyWaits();
    store->Commit();
    EXPECT_TRUE(store->dirty());
    EXPECT_NE(store->lastError().find(path), std::string::npos) << store->lastError();
    EXPECT_NE(store->lastError().find("locked"), std::string::npos) << store->lastError();
    store->Save();
    EXPECT_TRUE(store->dirty()) << "a Save fails the same way";
    EXPECT_EQ(store->busyWaits(), waitsBefore) << "neither waited for the file";

    EXPECT_FALSE(store->SaveAtExit(std::chrono::milliseconds(30)));
    EXPECT_GT(store->busyWaits(), waitsBefore) << "the save at exit tries harder";
    EXPECT_TRUE(store->dirty());

    other.Exec("ROLLBACK");
    store->Commit();
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(store->lastError(), "");
    store.reset();

    auto disk = OpenOrFail(path);
    ASSERT_TRUE(disk);
    EXPECT_FALSE(disk->HasKey("Stage"));
    EXPECT_EQ(disk->GetString("abtest_group"), "B");
    EXPECT_EQ(disk->GetInt("Gold"), 7);
}

// The save at exit waits for a program that lets go of the file in time. The other program holds it for a
// moment; the patience is far longer, so the outcome does not depend on the machine's speed.
TEST_F(SqlitePrefsTest, SaveAtExitWaitsForTheFileToBeFree) {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    auto other = std::make_unique<RawDb>(path);
    other->Exec("BEGIN EXCLUSIVE");
    store->SetInt("Gold", 32);
    store->Commit();
    ASSERT_TRUE(store->dirty());
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        other->Exec("ROLLBACK");
    });
    EXPECT_TRUE(store->SaveAtExit(std::chrono::minutes(1))) << store->lastError();
    release.join();
    EXPECT_FALSE(store->dirty());
    EXPECT_EQ(other->Value("Gold"), "32");
}

// Two copies of the game on one file would each overwrite the other's progress with their own: while one
// store has the file a second is refused, from this process as from another (SqliteKillTest shows that a
// killed holder lets go), and a plain reader still reads it.
TEST_F(SqlitePrefsTest, OneStoreAtATimeHasTheFile) {
    auto first = OpenOrFail(path);
    ASSERT_TRUE(first);
    first->SetInt("Gold", 32);
    first->Commit();

    std::string error;
    EXPECT_EQ(SqlitePrefs::Open(path, error), nullptr);
    EXPECT_EQ(error, "the preference file '" + path + "' is in use by another copy of the game");
    EXPECT_EQ(RawDb(path).Value("Gold"), "32") << "the lock does not stop readers";
    first->SetInt("Gold", 40);
    first->Commit();
    EXPECT_FALSE(first->dirty()) << "the refused store left the first one working";

    first.reset();
    auto second = OpenOrFail(path);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetInt("Gold"), 40);
}

// Restores the two variables the default path depends on.
class DefaultPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
            else saved.emplace_back(name, std::nullopt);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) Set(name, value);
    }
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DefaultPathTest, FollowsTheDataHomeRules) {
    struct Row {
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    const Row rows[] = {
        {"/data", "/home/p", "/data/dentist/prefs.sqlite3"},
        {std::nullopt, "/home/p", "/home/p/.local/share/dentist/prefs.sqlite3"},
        {"", "/home/p", "/home/p/.local/share/dentist/prefs.sqlite3"},
        {"relative/data", "/home/p", "/home/p/.local/share/dentist/prefs.sqlite3"},
        {"/data", std::nullopt, "/data/dentist/prefs.sqlite3"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Row& row : rows) {
        Set("XDG_DATA_HOME", row.xdg);
        Set("HOME", row.home);
        EXPECT_EQ(SqlitePrefs::DefaultPath(), row.expected)
            << "XDG_DATA_HOME=" << row.xdg.value_or("(unset)") << " HOME=" << row.home.value_or("(unset)");
    }
}

TEST_F(DefaultPathTest, OpeningTheDefaultPathCreatesItsFolders) {
    TempDir dir;
    Set("XDG_DATA_HOME", (dir.path() / "deep" / "data").string());
    auto store = OpenOrFail(SqlitePrefs::DefaultPath());
    ASSERT_TRUE(store);
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "deep" / "data" / "dentist" / "prefs.sqlite3"));
}

// A file the store cannot use. `make` builds it in the folder and gives the path to open.
struct OpenErrorCase {
    const char* name;
    std::function<std::string(const TempDir&)> make;
    const char* reason;  // part of the message
};

std::string RandomBytes(std::size_t n) {
    std::string s(n, '\0');
    unsigned x = 12345;
    for (char& c : s) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
    return s;
}

std::string MakeDatabase(const TempDir& dir, const std::string& sql) {
    const std::string path = dir.File("prefs.sqlite3");
    RawDb(path).Exec(sql);
    return path;
}

const std::string kOurTable =
    "CREATE TABLE prefs (key TEXT NOT NULL PRIMARY KEY, value NOT NULL) WITHOUT ROWID;"
    "INSERT INTO prefs VALUES ('Stage', 12);"
    "PRAGMA application_id = 1147498100;";

const OpenErrorCase kOpenErrors[] = {
    {"GarbageBytes",
     [](const TempDir& d) {
         WriteBytes(d.File("prefs.sqlite3"), RandomBytes(8192));
         return d.File("prefs.sqlite3");
     },
     "not a database"},
    {"ShortTextFile",
     [](const TempDir& d) {
         WriteBytes(d.File("prefs.sqlite3"), "Stage=12\nGold=300\n");
         return d.File("prefs.sqlite3");
     },
     "not a database"},
    {"Folder",
     [](const TempDir& d) {
         fs::create_directory(d.path() / "prefs.sqlite3");
         return d.File("prefs.sqlite3");
     },
     "folder"},
    {"ParentCannotBeCreated",
     [](const TempDir& d) {
         WriteBytes(d.File("plain"), "a file where a folder should be");
         return (d.path() / "plain" / "dentist" / "prefs.sqlite3").string();
     },
     "cannot create the folder"},
    {"EmptyPath", [](const TempDir&) { return std::string(); }, "no file name"},
    {"OtherProgramsDatabase",
     [](const TempDir& d) { return MakeDatabase(d, "CREATE TABLE scores (name TEXT, points INT)"); },
     "not this game's"},
    {"NewerFormat", [](const TempDir& d) { return MakeDatabase(d, kOurTable + "PRAGMA user_version = 2;"); },
     "newer version"},
    {"WrongColumns",
     [](const TempDir& d) {
         return MakeDatabase(d, "CREATE TABLE prefs (name TEXT, number INT);"
                                "PRAGMA application_id = 1147498100; PRAGMA user_version = 1;");
     },
     "not as expected"},
};

void PrintTo(const OpenErrorCase& c, std::ostream* os) { *os << c.name; }

class OpenErrorTest : public ::testing::TestWithParam<OpenErrorCase> {
protected:
    TempDir dir;
};

TEST_P(OpenErrorTest, RefusesWithAClearMessageAndLeavesTheFileAsItIs) {
    const std::string path = GetParam().make(dir);
    const bool existed = !path.empty() && fs::exists(path);
    const bool isFile = fs::is_regular_file(path);
    const std::string before = isFile ? ReadBytes(path) : "";

    std::string error;
    EXPECT_EQ(SqlitePrefs::Open(path, error), nullptr);
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << "the message names the file: " << error;
    if (isFile) {
        EXPECT_EQ(ReadBytes(path), before) << "the file must not change";
        EXPECT_FALSE(fs::exists(path + "-wal")) << "nor be switched to our journal mode";
        EXPECT_FALSE(fs::exists(path + ".lock")) << "nor get a lock file beside it";
    }
    if (!existed) {
        EXPECT_FALSE(!path.empty() && fs::exists(path)) << "nothing is created";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, OpenErrorTest, ::testing::ValuesIn(kOpenErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// The same file, once our own: it opens and keeps its values.
TEST_F(SqlitePrefsTest, OpensAStoreOfTheCurrentFormat) {
    MakeDatabase(dir, kOurTable + "PRAGMA user_version = 1;");
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Stage"), 12);
}

}  // namespace
}  // namespace engine::prefs_test
