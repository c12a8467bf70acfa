/*
 * Tests the text format that scripts pointer, key and debug input by frame, from parsing to
 * playback. Replay runs a parsed script as the input backend of a real Engine, while PollFrames
 * calls Poll directly, which lets a test start at any frame or skip some. Both return one
 * FrameState per frame, so the tests index results by position. Other tests check the exact error
 * texts of Parse and Load and the limits on frame numbers.
 */
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct FrameState {
    bool held, down, up;
    glm::vec2 pos;
    bool escape;
};

// Element i of the result is script frame i + 1, because the engine's first Frame is frame 1. A
// test that looks at frame 6 must therefore ask for at least 6 frames.
std::vector<FrameState> Replay(const std::string& text, int frames) {
    std::string error;
    auto script = ScriptedInput::Parse(text, error);
    EXPECT_TRUE(script) << error;
    Engine engine;
    // The engine gets a pointer into the local script. The script is declared before the engine,
    // so it is destroyed after it and the pointer stays valid throughout.
    engine.input().SetBackend(&*script);
    std::vector<FrameState> out;
    for (int i = 0; i < frames; ++i) {
        engine.Frame(1.0 / 60);
        const Input& in = engine.input();
        out.push_back({in.GetMouseButton(0), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0), in.mousePosition(),
                       in.GetKeyDown(Key::Escape)});
    }
    return out;
}

TEST(ScriptedInput, PointerDownMoveUpAcrossFrames) {
    // Frame 4 has no line of its own: the finger stays held from the move on frame 3 until the up
    // on frame 5. The up edge then lasts a single frame, so frame 6 is neither held nor up.
    auto f = Replay("2 down 100 200\n3 move 110 210\n5 up\n", 6);
    EXPECT_FALSE(f[0].held);
    EXPECT_TRUE(f[1].held && f[1].down && !f[1].up);
    EXPECT_EQ(f[1].pos, glm::vec2(100, 200));
    EXPECT_TRUE(f[2].held && !f[2].down);
    EXPECT_EQ(f[2].pos, glm::vec2(110, 210));
    EXPECT_TRUE(f[3].held);
    EXPECT_TRUE(!f[4].held && f[4].up);
    EXPECT_TRUE(!f[5].held && !f[5].up);
}

TEST(ScriptedInput, DragInterpolatesAndLifts) {
    // A drag of 4 frames from frame 1 presses at the start point on frame 1, moves a quarter of
    // the way on each of frames 2 to 5 and lifts on frame 6. Frame 3 is thus half way, at (50,
    // 25).
    auto f = Replay("1 drag 0 0 100 50 4 # across\n", 7);
    EXPECT_TRUE(f[0].down);
    EXPECT_EQ(f[2].pos, glm::vec2(50, 25));
    EXPECT_EQ(f[4].pos, glm::vec2(100, 50));
    EXPECT_TRUE(f[5].up);
}

TEST(ScriptedInput, KeyPressLastsOneFrame) {
    // Two key lines on neighbouring frames count as two presses, so GetKeyDown is true on both
    // frames 3 and 4.
    auto f = Replay("# back key twice\n3 key Escape\n4 key Escape\n", 5);
    EXPECT_FALSE(f[1].escape);
    EXPECT_TRUE(f[2].escape);
    EXPECT_TRUE(f[3].escape);
    EXPECT_FALSE(f[4].escape);
}

TEST(ScriptedInput, DebugLinesReachTheSinkOnTheirFrameInLineOrder) {
    std::string error;
    // Both debug lines name frame 3, with a line for frame 1 between them, so the order seen must
    // come from line order within the frame. The second also shows that outer spaces and the
    // trailing comment are dropped from the command.
    auto script = ScriptedInput::Parse("3 debug stage 7\n1 down 1 1\n3 debug  set gold count 5  # five\n", error);
    ASSERT_TRUE(script) << error;
    std::vector<std::pair<std::int64_t, std::string>> seen;
    Engine engine;
    // The sink receives the command text and its line number in the script. It reads the engine's
    // frame count while the frame is running, which lets the test show that both commands arrived
    // on the same frame.
    script->SetDebugSink([&](const std::string& command, int line) {
        seen.emplace_back(engine.time().frameCount(), command + " @" + std::to_string(line));
    });
    engine.input().SetBackend(&*script);
    for (int i = 0; i < 4; ++i) engine.Frame(1.0 / 60);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, "stage 7 @1");
    EXPECT_EQ(seen[1].second, "set gold count 5 @3");
    EXPECT_EQ(seen[0].first, seen[1].first);
    EXPECT_TRUE(engine.input().GetMouseButton(0));  // the pointer lines still play
}

TEST(ScriptedInput, MalformedLinesNameTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 5\n", "line 1: down needs x and y"},
        {"\n\n0 up\n", "line 3: frame numbers start at 1"},
        {"3 jump\n", "line 1: unknown command 'jump'"},
        {"3 key Flux\n", "line 1: unknown key 'Flux'"},
        {"x up\n", "line 1: expected a frame number, got 'x'"},
        {"2 up now\n", "line 1: unexpected 'now' at the end of the line"},
        {"2 drag 0 0 1 1 0\n", "line 1: drag needs x0 y0 x1 y1 and a frame count of at least 1"},
        {"2 debug   \n", "line 1: debug needs a command"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::Parse(text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

TEST(ScriptedInput, MissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(ScriptedInput::Load("/nonexistent/input.txt", error));
    EXPECT_EQ(error, "cannot read input script /nonexistent/input.txt: file not found");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The finger after each poll from `first` to `last`, polling the script directly.
std::vector<FrameState> PollFrames(ScriptedInput& script, std::int64_t first, std::int64_t last) {
    std::vector<FrameState> out;
    InputSnapshot s;
    // Down and up are worked out here by comparing with the previous poll, as the snapshot is read
    // only for the held state. The first polled frame therefore counts as down whenever the finger
    // is held, even if it was pressed on an earlier frame.
    bool wasHeld = false;
    for (std::int64_t frame = first; frame <= last; ++frame) {
        // The same snapshot is passed to each poll, so the state left by one frame is what the
        // next one starts from.
        script.Poll(frame, s);
        out.push_back({s.pointerHeld, s.pointerHeld && !wasHeld, !s.pointerHeld && wasHeld, s.pointerPosition,
                       s.keysPressed[static_cast<std::size_t>(Key::Escape)]});
        wasHeld = s.pointerHeld;
    }
    return out;
}

TEST(ScriptedInput, ScriptGivenMidRunCountsFromItsStartFrame) {
    std::string error;
    // With start frame 100, script frame 1 plays on engine frame 101. The drag starts on 102,
    // reaches its end on 104 and lifts on 105, which is also lastFrame(). f[0] is frame 100,
    // before anything plays.
    auto script = ScriptedInput::Parse("1 down 5 5\n2 drag 0 0 10 0 2\n", error, 100);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->lastFrame(), 105);
    const auto f = PollFrames(*script, 100, 106);
    EXPECT_FALSE(f[0].held);
    EXPECT_TRUE(f[1].down);
    EXPECT_EQ(f[1].pos, glm::vec2(5, 5));
    EXPECT_EQ(f[2].pos, glm::vec2(0, 0));
    EXPECT_EQ(f[3].pos, glm::vec2(5, 0));
    EXPECT_EQ(f[4].pos, glm::vec2(10, 0));
    EXPECT_TRUE(f[4].held);
    EXPECT_TRUE(f[5].up);
}

// What a drag did when it was written out as one move per frame: on each frame the commands apply in
// the order of their lines, whatever line a drag came from.
TEST(ScriptedInput, DragStepsInterleaveWithOtherLinesInLineOrder) {
    const char* script =
        "3 move 900 900   # before the drag's line: the drag's step on frame 3 overrides it\n"
        "1 drag 0 0 40 0 4\n"
        "5 move 700 700   # after the drag's line: overrides its last step\n"
        "2 drag 0 100 0 200 2\n"
        "6 down 1 1       # the first drag lifts on frame 6, before this line\n";
    // On frame 3 the move to (900, 900) comes first, the first drag's step to (20, 0) replaces it,
    // and the second drag's step to (0, 150) comes last and wins. On frame 5 the first drag
    // reaches (40, 0), the move sets (700, 700), and the second drag's lift leaves that position
    // alone.
    const auto f = Replay(script, 7);
    EXPECT_EQ(f[0].pos, glm::vec2(0, 0));
    EXPECT_EQ(f[1].pos, glm::vec2(0, 100));  // the second drag's down comes after the first's step
    EXPECT_EQ(f[2].pos, glm::vec2(0, 150));
    EXPECT_EQ(f[3].pos, glm::vec2(0, 200));
    EXPECT_TRUE(f[4].up);  // the second drag lifts the finger while the first still moves it
    EXPECT_EQ(f[4].pos, glm::vec2(700, 700));
    EXPECT_TRUE(f[5].down);
    EXPECT_EQ(f[5].pos, glm::vec2(1, 1));
    EXPECT_TRUE(f[6].held);
}

TEST(ScriptedInput, AHugeDragIsOneCommandAndPollsAnywhereAlongIt) {
    std::string error;
    auto script = ScriptedInput::Parse("1 drag 0 0 1000 500 1000000000\n", error);
    ASSERT_TRUE(script) << error;
    // The drag is kept as one command rather than one per frame, so its length costs no memory.
    // The lift falls one frame after the last step: 1 + 1,000,000,000 + 1.
    EXPECT_EQ(script->commands().size(), 1u);
    EXPECT_EQ(script->lastFrame(), 1'000'000'002);
    InputSnapshot s;
    // The start is frame 1, so this poll is 500,000,000 steps into 1,000,000,000, exactly half of
    // the way to (1000, 500).
    script->Poll(500'000'001, s);  // half way, in one poll
    EXPECT_TRUE(s.pointerHeld);
    EXPECT_EQ(s.pointerPosition, glm::vec2(500, 250));
    script->Poll(1'000'000'001, s);
    EXPECT_TRUE(s.pointerHeld);
    EXPECT_EQ(s.pointerPosition, glm::vec2(1000, 500));
    script->Poll(1'000'000'002, s);
    EXPECT_FALSE(s.pointerHeld);
}

// A drag caught up in one poll ends where polling it frame by frame does.
TEST(ScriptedInput, APollThatSkipsFramesEndsWhereEveryFrameDoes) {
    // The two drags overlap and the script's lines are not in frame order. The first drag lifts on
    // frame 8 and the second on frame 7, so polling up to frame 10 covers the time before, during
    // and after both.
    const char* text = "1 drag 0 0 30 60 7\n4 key Escape\n5 move 9 9\n3 drag 5 5 6 6 3\n";
    std::string error;
    auto stepped = ScriptedInput::Parse(text, error);
    auto skipped = ScriptedInput::Parse(text, error);
    ASSERT_TRUE(stepped && skipped) << error;
    for (std::int64_t last = 1; last <= 10; ++last) {
        // Polling changes a script's state, so each round works on fresh copies and the two parsed
        // originals stay unplayed.
        auto every = *stepped;
        auto once = *skipped;
        const FrameState a = PollFrames(every, 1, last).back();
        // This polls a single frame, so its down and up edges say nothing about skipped frames.
        // Only held and position are compared for that reason.
        const FrameState b = PollFrames(once, last, last).back();
        EXPECT_EQ(a.held, b.held) << last;
        EXPECT_EQ(a.pos, b.pos) << last;
    }
}

TEST(ScriptedInput, NumbersPastTheLimitsAreRefused) {
    // Numbers too large for 64 bits get the same message as those just past the limit, with the
    // digits quoted as written. A huge negative one is reported as below 1, not as too large.
    const std::pair<const char*, const char*> cases[] = {
        {"-5 up\n", "line 1: frame numbers start at 1"},
        {"-99999999999999999999 up\n", "line 1: frame numbers start at 1"},
        {"1000000000001 up\n", "line 1: frame 1000000000001 is past the last one a script can name, 1000000000000"},
        {"9223372036854775807 up\n",
         "line 1: frame 9223372036854775807 is past the last one a script can name, 1000000000000"},
        {"99999999999999999999 up\n",
         "line 1: frame 99999999999999999999 is past the last one a script can name, 1000000000000"},
        {"1.5 up\n", "line 1: expected a frame number, got '1.5'"},
        {"1 drag 0 0 1 1 1000000000001\n", "line 1: a drag lasts at most 1000000000000 frames, got 1000000000001"},
        {"1 drag 0 0 1 1 99999999999999999999\n",
         "line 1: a drag lasts at most 1000000000000 frames, got 99999999999999999999"},
        {"1 drag 0 0 1 1 -3\n", "line 1: drag needs x0 y0 x1 y1 and a frame count of at least 1"},
        {"1 drag 0 0 1 1 2.5\n", "line 1: drag needs x0 y0 x1 y1 and a frame count of at least 1"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ScriptedInput::Parse(text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}

TEST(ScriptedInput, TheLargestNumbersFromTheLatestStartDoNotOverflow) {
    std::string error;
    // Leaves room for the furthest frame a script can reach: the line's frame and the drag's
    // length add up to 2 * kMaxFrame, and the lift needs one more. lastFrame() then lands exactly
    // on the largest int64.
    const std::int64_t start = std::numeric_limits<std::int64_t>::max() - 2 * ScriptedInput::kMaxFrame - 1;
    auto script = ScriptedInput::Parse("1000000000000 drag 0 0 1 1 1000000000000\n", error, start);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->lastFrame(), std::numeric_limits<std::int64_t>::max());
    // A start one frame later is refused even for "1 up", which would fit by itself: the check
    // depends on the start frame, not on what the script contains.
    EXPECT_FALSE(ScriptedInput::Parse("1 up\n", error, start + 1));
    EXPECT_EQ(error, "cannot start a script after frame " + std::to_string(start + 1));
    EXPECT_FALSE(ScriptedInput::Parse("1 up\n", error, -1));
}

class ScriptFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("scripted_input_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since the folder name depends only
        // on the test name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // Gives the locked file its permissions back before removal. The error code overload is
        // needed because the other tests have no such file, and the throwing one would fail here.
        std::filesystem::permissions(dir / "locked.txt", std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(ScriptFile, AFolderIsRefused) {
    std::string error;
    EXPECT_FALSE(ScriptedInput::Load(dir.string(), error));
    EXPECT_EQ(error, "cannot read input script " + dir.string() + ": not a regular file");
}

TEST_F(ScriptFile, AnUnreadableFileIsRefused) {
    const std::filesystem::path file = dir / "locked.txt";
    // The temporary stream is destroyed at the end of this statement, so the line is written and
    // the file closed before its permissions change.
    std::ofstream(file) << "1 up\n";
    std::filesystem::permissions(file, std::filesystem::perms::none);
    if (std::ifstream(file)) GTEST_SKIP() << "this user reads any file (root)";
    std::string error;
    EXPECT_FALSE(ScriptedInput::Load(file.string(), error));
    EXPECT_EQ(error, "cannot read input script " + file.string() + ": cannot be read");
}

TEST_F(ScriptFile, ABadLineNamesTheFileAndTheLine) {
    const std::filesystem::path file = dir / "bad.txt";
    std::ofstream(file) << "1 down 5 5\n\n3 jump\n";
    std::string error;
    EXPECT_FALSE(ScriptedInput::Load(file.string(), error));
    // Load puts the path in front of the message that Parse gives. The blank second line is
    // counted here too.
    EXPECT_EQ(error, file.string() + ": line 3: unknown command 'jump'");
}

}  // namespace
}  // namespace engine
