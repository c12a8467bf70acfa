/*
 * Checks which addresses Application::OpenURL lets through, what it logs on a refusal, and how
 * SystemUrlOpener starts its program. The table tests install a RecordingUrlOpener, so an accepted
 * address ends up in a list instead of a browser, and a LogCapture made before the call collects
 * the messages. The SystemOpener tests leave Application out: they call the opener directly with a
 * script that writes its arguments to a file, or with a program that does not exist.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct UrlCase {
    std::string name;
    std::string url;
    bool accepted;
    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }
};

class OpenUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(OpenUrl, AcceptsOnlyPlainWebAddresses) {
    const UrlCase& c = GetParam();
    Application app;
    auto recorder = std::make_unique<RecordingUrlOpener>();
    // Taken before the move below, because the application owns the recorder from then on.
    RecordingUrlOpener& opened = *recorder;
    app.SetUrlOpener(std::move(recorder));
    LogCapture log;
    EXPECT_EQ(app.OpenURL(c.url), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(opened.opened, std::vector<std::string>{c.url});
        EXPECT_TRUE(log.lines().empty());
    } else {
        EXPECT_TRUE(opened.opened.empty());
        ASSERT_EQ(log.texts(LogLevel::Error).size(), 1u);
        EXPECT_EQ(log.texts(LogLevel::Error)[0].rfind("Application:: OpenURL refused (", 0), 0u)
            << log.texts(LogLevel::Error)[0];
    }
}

// The scheme is matched without regard to case, but the address is passed on as written. Shell
// characters are accepted as printable ASCII, while spaces, control characters and bytes above
// 0x7e are refused. In no_host the third slash already starts the path, which leaves the host
// empty.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenUrl,
    testing::Values(UrlCase{"https_query", "https://x.y/a?b=c", true}, UrlCase{"http", "http://example.com", true},
                    UrlCase{"upper_scheme", "HTTPS://example.com/Terms", true},
                    UrlCase{"shell_chars_are_plain_text", "https://x.y/$(id);`id`", true},
                    UrlCase{"file", "file:///etc/passwd", false}, UrlCase{"javascript", "javascript:alert(1)", false},
                    UrlCase{"space", "http://a b", false}, UrlCase{"newline_flag", "https://x\n--flag", false},
                    UrlCase{"tab", "https://x.y/\tz", false}, UrlCase{"delete_char", "https://x.y/\x7f", false},
                    UrlCase{"non_ascii", "https://x.y/\xc3\xa9", false}, UrlCase{"empty", "", false},
                    UrlCase{"scheme_only", "https://", false}, UrlCase{"no_host", "https:///etc/passwd", false},
                    UrlCase{"dash_option", "--help", false}, UrlCase{"scheme_without_slashes", "https:x.y", false}),
    [](const testing::TestParamInfo<UrlCase>& info) { return info.param.name; });

TEST(OpenUrl, RefusalLineSpellsOutControlCharacters) {
    Application app;
    LogCapture log;
    app.OpenURL("https://x\n--flag");
    // The newline is written out as \x0A, so an address cannot break the log entry into two lines.
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{
                  "Application:: OpenURL refused (space, control or non-ASCII character): \"https://x\\x0A--flag\""});
}

TEST(Application, QuitAndFrameRate) {
    Application app;
    EXPECT_FALSE(app.quitRequested());
    EXPECT_EQ(app.targetFrameRate(), -1);
    app.SetTargetFrameRate(60);
    app.Quit();
    EXPECT_TRUE(app.quitRequested());
    EXPECT_EQ(app.targetFrameRate(), 60);
}

TEST(Application, DefaultOpenerOnlyRecords) {
    Application app;
    EXPECT_TRUE(app.OpenURL("https://x.y/"));
    auto* recorder = dynamic_cast<RecordingUrlOpener*>(&app.urlOpener());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->opened, std::vector<std::string>{"https://x.y/"});
}

// The system opener with a stand-in for xdg-open that writes down the arguments it got.
class SystemOpener : public testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::path(testing::TempDir()) / ("url_opener_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        _script = _dir / "fake-xdg-open";
        _out = _dir / "args.txt";
        // The script writes the argument count, then one argument per line. The temporary stream
        // closes at the end of this statement, so the file is complete before it is run.
        std::ofstream(_script) << "#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$@\"; } > \"" << _out.string() << "\"\n";
        std::filesystem::permissions(_script, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::string ReadArgs() const {
        std::ifstream in(_out);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path _dir, _script, _out;
};

TEST_F(SystemOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    SystemUrlOpener opener(_script.string());
    // If a shell saw this address, the touch command would leave a file named pwned in the working
    // directory.
    const std::string url = "https://x.y/$(touch${IFS}pwned);id|cat&a=`id`";
    ASSERT_TRUE(opener.Open(url));
    // The script runs in a child process; without the wait, its output file might be missing or
    // incomplete when read.
    opener.WaitForChildren();
    EXPECT_EQ(ReadArgs(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(SystemOpener, MissingProgramIsReportedNotFatal) {
    SystemUrlOpener opener((_dir / "no-such-program").string());
    LogCapture log;
    EXPECT_FALSE(opener.Open("https://x.y/"));
    ASSERT_EQ(log.texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(log.texts(LogLevel::Error)[0].find("Application:: OpenURL could not start"), std::string::npos);
}

}  // namespace
}  // namespace engine
