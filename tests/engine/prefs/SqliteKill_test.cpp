// A game killed at any moment: a child process writes progress in a loop and reports each commit that
// returned; it is killed with SIGKILL at varied moments, and the file must still open, pass SQLite's own
// check and hold every reported commit, each commit whole or not at all.
#include "PrefsTestSupport.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace engine::prefs_test {
namespace {

constexpr int kSlots = 5;
constexpr int kRounds = 40;

// One frame of progress: several keys at once, so a torn commit would show as a mix of two frames.
void WriteFrame(PrefsStore& s, int i) {
    const std::string slot = std::to_string(i % kSlots);
    s.SetInt("n", i);
    s.SetInt("int" + slot, i);
    s.SetString("text" + slot, "it's \"" + std::to_string(i) + "\" ✓");
    if (i % 2) s.SetString("mixed", "odd " + std::to_string(i));
    else s.SetInt("mixed", i);
    if (i % 3 == 0) s.DeleteKey("flag");
    else s.SetInt("flag", i);
    // Large values spread a commit over many pages, so kills land inside writes more often.
    s.SetString("bulk", std::string(static_cast<std::size_t>(i % 4) * 6000, static_cast<char>('a' + i % 26)));
}

std::vector<std::string> AllKeys() {
    std::vector<std::string> keys = {"n", "mixed", "flag", "bulk"};
    for (int s = 0; s < kSlots; ++s) {
        keys.push_back("int" + std::to_string(s));
        keys.push_back("text" + std::to_string(s));
    }
    return keys;
}

std::optional<PrefsValue> Read(const PrefsStore& s, const std::string& key) {
    if (!s.HasKey(key)) return std::nullopt;
    const std::string none = "\x01(not text)";
    std::string text = s.GetString(key, none);
    if (text != none) return text;
    return s.GetInt(key);
}

// Short enough for a failure message: long texts show their length and first characters.
std::string Describe(const std::optional<PrefsValue>& v) {
    if (!v) return "(absent)";
    if (const int* i = std::get_if<int>(&*v)) return "int " + std::to_string(*i);
    const std::string& text = std::get<std::string>(*v);
    return "text of " + std::to_string(text.size()) + " bytes \"" + text.substr(0, 24) + "\"";
}

enum ChildExit { kOpenFailed = 10, kCommitFailed, kPipeFailed };

// The child: continues from what the file holds, mixing Saves and Commits, and reports each commit that
// returned. Never returns; it dies by the parent's signal.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
    std::string error;
    auto store = SqlitePrefs::Open(path, error);
    if (!store) _exit(kOpenFailed);
    for (int i = store->GetInt("n", -1) + 1;; ++i) {
        WriteFrame(*store, i);
        if (i % 4 == 0) store->Save();
        else store->Commit();
        if (store->dirty()) _exit(kCommitFailed);
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(kPipeFailed);
    }
}

std::string DescribeStatus(int status) {
    if (WIFEXITED(status)) return "the writer exited by itself with code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "the writer died of signal " + std::to_string(WTERMSIG(status));
    return "the writer stopped oddly";
}

TEST(SqliteKillTest, EveryReportedCommitSurvivesSigkill) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite3");
    int onDisk = -1;  // the frame the file holds, as checked after the last round
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        if (round % 10 == 0) {
            // A new file now and then, so some kills land while the file is being created.
            for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
            onDisk = -1;
        }
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(path, fds[1]);
        }
        close(fds[1]);

        int reported = onDisk;
        int frame = 0;
        if (round % 3 == 0) {
            // Early kills: while it opens or sets up the file, or in its first commits.
            usleep(static_cast<useconds_t>(round) * 300);
        } else {
            for (int wanted = (round * 7) % 23 + 1; wanted > 0 && read(fds[0], &frame, sizeof frame) == sizeof frame;
                 --wanted)
                reported = frame;
        }
        kill(pid, SIGKILL);
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) reported = frame;  // sent before it died
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << DescribeStatus(status);

        // Opens at all: the writer's hold on the file died with it.
        auto store = OpenOrFail(path);
        ASSERT_TRUE(store);
        ASSERT_EQ(store->IntegrityCheck(), "ok");
        const int n = store->GetInt("n", -1);
        // Every reported commit is there; the one under way at the kill may be too.
        ASSERT_GE(n, reported);
        ASSERT_LE(n, reported + 1);
        MemoryPrefs expected;
        for (int i = 0; i <= n; ++i) WriteFrame(expected, i);
        for (const std::string& key : AllKeys()) {
            const auto got = Read(*store, key), want = Read(expected, key);
            ASSERT_TRUE(got == want) << "key " << key << " after frame " << n << ": " << Describe(got) << ", expected "
                                     << Describe(want);
        }
        onDisk = n;
    }
}

}  // namespace
}  // namespace engine::prefs_test
