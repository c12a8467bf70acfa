// The end of a run: the progress is saved and the exit code passes through, or the player is told what
// was not saved and the exit code says so; and a second copy of the game on one store does not start.
#include "GameSession.h"

#include <regex>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PrefsTestSupport.h"

namespace dentist {
namespace {

using engine::prefs_test::RawDb;
using engine::prefs_test::TempDir;

class GameSessionEndTest : public ::testing::Test {
protected:
    // A session that has started and played a few frames.
    std::unique_ptr<GameSession> Started() {
        Options options;
        options.headless = true;
        options.prefsPath = path;
        auto session = std::make_unique<GameSession>(options);
        std::string error;
        EXPECT_TRUE(session->Start(error)) << error;
        for (int i = 0; i < 10; ++i) session->Frame(1.0 / 60.0);
        return session;
    }
    static void Earn(GameSession& session) {
        session.engine().service<engine::PrefsStore>()->SetInt("EndTestMarker", 32);
    }

    TempDir dir;
    std::string path = dir.File("prefs.sqlite3");
};

TEST_F(GameSessionEndTest, SavesTheProgressAndKeepsTheExitCode) {
    for (int code : {0, 1}) {
        SCOPED_TRACE("exit code " + std::to_string(code));
        auto session = Started();
        Earn(*session);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(session->End(code), code);
        EXPECT_EQ(::testing::internal::GetCapturedStderr().find("not saved"), std::string::npos);
        EXPECT_EQ(RawDb(path).Value("EndTestMarker"), "32");
        EXPECT_EQ(session->End(5), 5) << "a second End does nothing";
    }
}

// Another program keeps the file locked until the game has gone: the last save waits for it a while,
// then the player reads, in one line, which file and since when, and the exit code is not 0.
TEST_F(GameSessionEndTest, TellsThePlayerWhatCouldNotBeSaved) {
    auto session = Started();
    RawDb other(path);
    other.Exec("BEGIN EXCLUSIVE");
    Earn(*session);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(session->End(0), GameSession::kExitUnsaved);
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::smatch line;
    ASSERT_TRUE(std::regex_search(err, line, std::regex("dentist: [^\n]*was not saved\n"))) << err;
    EXPECT_NE(line.str().find("'" + path + "'"), std::string::npos) << line.str();
    EXPECT_TRUE(std::regex_search(line.str(), std::regex("the progress since \\d\\d:\\d\\d:\\d\\d was not saved")))
        << line.str();
    EXPECT_NE(line.str().find("locked by another program"), std::string::npos) << line.str();
    other.Exec("ROLLBACK");
    EXPECT_EQ(other.Value("EndTestMarker"), std::nullopt);
}

TEST_F(GameSessionEndTest, ASecondCopyOfTheGameDoesNotStart) {
    std::string error;
    auto first = engine::SqlitePrefs::Open(path, error);
    ASSERT_TRUE(first) << error;
    Options options;
    options.headless = true;
    options.prefsPath = path;
    GameSession second(options);
    EXPECT_FALSE(second.Start(error));
    EXPECT_EQ(error, "the preference file '" + path + "' is in use by another copy of the game");
    EXPECT_EQ(second.End(0), 0) << "it has no progress to lose";
}

}  // namespace
}  // namespace dentist
