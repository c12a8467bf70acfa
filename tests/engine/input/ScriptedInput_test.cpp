#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FrameState {
    bool held, down, up;
    glm::vec2 pos;
    bool escape;
};

std::vector<FrameState> Replay(const std::string& text, int frames) {
    std::string error;
    auto script = ScriptedInput::Parse(text, error);
    EXPECT_TRUE(script) << error;
    Engine engine;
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
    auto f = Replay("1 drag 0 0 100 50 4 # across\n", 7);
    EXPECT_TRUE(f[0].down);
    EXPECT_EQ(f[2].pos, glm::vec2(50, 25));
    EXPECT_EQ(f[4].pos, glm::vec2(100, 50));
    EXPECT_TRUE(f[5].up);
}

TEST(ScriptedInput, KeyPressLastsOneFrame) {
    auto f = Replay("# back key twice\n3 key Escape\n4 key Escape\n", 5);
    EXPECT_FALSE(f[1].escape);
    EXPECT_TRUE(f[2].escape);
    EXPECT_TRUE(f[3].escape);
    EXPECT_FALSE(f[4].escape);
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
    EXPECT_EQ(error, "cannot read input script /nonexistent/input.txt");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(ScriptedInput, ScriptGivenMidRunCountsFromItsStartFrame) {
    std::string error;
    auto script = ScriptedInput::Parse("1 down 5 5\n2 drag 0 0 10 0 2\n", error, 100);
    ASSERT_TRUE(script) << error;
    std::vector<std::int64_t> frames;
    for (const auto& c : script->commands()) frames.push_back(c.frame);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{101, 102, 103, 104, 105}));
}

}  // namespace
}  // namespace engine
