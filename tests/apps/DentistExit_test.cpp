// What a launcher or a script sees of the program's end: its exit code and the line that explains it,
// from the built binary, with the store in each state that matters.
#include <sys/wait.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "GameSession.h"
#include "engine/prefs/PrefsTestSupport.h"

namespace {

using engine::prefs_test::RawDb;
using engine::prefs_test::TempDir;

struct GameRun {
    int exitCode = -1;
    std::string err;
};

// Runs the game headless on `prefs` long enough for the bot to win its first stage (gold to save); its
// exit code and what it printed on stderr.
GameRun RunGame(const std::string& prefs) {
    const std::string command = std::string("'") + DENTIST_BINARY + "' --headless --autoplay --frames 400 --prefs '" +
                                prefs + "' 2>&1 >/dev/null";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.err.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

struct ExitCase {
    const char* name;
    // Puts the store in its state while the game runs; what it returns keeps it so.
    std::function<std::shared_ptr<void>(const std::string& path)> hold;
    int exitCode;
    const char* says;  // part of stderr; empty: nothing in particular
};

const ExitCase kCases[] = {
    {"FreeStore", [](const std::string&) { return std::shared_ptr<void>(); }, 0, ""},
    {"LockedByAnotherProgram",
     [](const std::string& path) {
         auto other = std::make_shared<RawDb>(path);
         other->Exec("BEGIN EXCLUSIVE");
         return std::static_pointer_cast<void>(other);
     },
     dentist::GameSession::kExitUnsaved, "the file is locked by another program; the progress since "},
    {"OpenInAnotherCopy",
     [](const std::string& path) {
         std::string error;
         return std::shared_ptr<void>(engine::SqlitePrefs::Open(path, error));
     },
     1, "is in use by another copy of the game"},
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class DentistExitTest : public ::testing::TestWithParam<ExitCase> {};

TEST_P(DentistExitTest, ExitCodeAndMessage) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    engine::prefs_test::OpenOrFail(path);  // a store of an earlier run
    const std::shared_ptr<void> held = GetParam().hold(path);
    const GameRun run = RunGame(path);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
    if (*GetParam().says) {
        EXPECT_NE(run.err.find("'" + path + "'"), std::string::npos) << "the line names the file: " << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, DentistExitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
