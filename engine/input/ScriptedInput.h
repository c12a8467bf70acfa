#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Replays a small input script. One command per line, '#' starts a comment:
//
//     <frame> down <x> <y>          finger goes down at pixel (x, y), origin bottom left
//     <frame> move <x> <y>          finger moves (held or not)
//     <frame> up                    finger lifts
//     <frame> drag <x0> <y0> <x1> <y1> <frames>
//                                   down at (x0, y0), moves evenly, lifts at (x1, y1) after <frames>
//     <frame> key <Name>            key press (held for that frame), names as KeyName gives them
//     <frame> quit                  the window's close button
//     <frame> debug <command...>    a developer-tools command (see engine/debug/DevPanel.h), handed to
//                                   the debug sink as the rest of the line
//
// Frames count from 1, the first frame the engine runs, up to kMaxFrame; a drag lasts 1 to kMaxFrame
// frames. Lines may come in any order; what happens on one frame happens in the order of the lines.
class ScriptedInput : public InputBackend {
public:
    // About 500 years at 60 frames a second: far past any run, and far enough from the 64-bit limit that
    // a frame plus a drag plus a start frame never overflows.
    static constexpr std::int64_t kMaxFrame = 1'000'000'000'000;

    struct Command {
        enum class Kind { Down, Move, Up, Key, Quit, Drag, Debug };
        std::int64_t frame = 0;
        Kind kind = Kind::Move;
        glm::vec2 position{0.0f};  // Drag: where it starts
        Key key = Key::None;
        glm::vec2 to{0.0f};       // Drag: where it ends
        std::int64_t frames = 0;  // Drag: frames it moves for; it lifts on the frame after
        int line = 0;             // commands of one frame apply in the order of their lines
        std::string text;         // Debug: the command
    };
    // Receives the script's debug commands on their frames, with their line numbers.
    using DebugSink = std::function<void(const std::string& command, int line)>;
    void SetDebugSink(DebugSink sink) { _debugSink = std::move(sink); }

    // Parses a script; on a malformed line returns nothing and sets `error` to "line N: why". With a
    // `startFrame`, the script's frame 1 is the frame after it (for input given in the middle of a run).
    static std::optional<ScriptedInput> Parse(const std::string& text, std::string& error, std::int64_t startFrame = 0);
    // Reads and parses a file; `error` names the file.
    static std::optional<ScriptedInput> Load(const std::string& path, std::string& error);

    void Poll(std::int64_t frame, InputSnapshot& snapshot) override;
    // The commands by frame; a drag stays one command, whatever its length, and Poll moves the finger
    // along it frame by frame.
    const std::vector<Command>& commands() const { return _commands; }
    // The frame of the last thing the script does (a drag's lift), 0 when it does nothing.
    std::int64_t lastFrame() const { return _lastFrame; }

private:
    // A drag under way: the frame of its next step.
    struct Stroke {
        std::int64_t frame = 0;
        int line = 0;
        std::size_t command = 0;
    };

    void Apply(const Command& command, InputSnapshot& s);
    // Moves the earliest stroke on, in one go up to the next thing that happens or to `frame`: the
    // steps in between would only have moved the finger to places the last one overwrites.
    void Step(std::int64_t frame, InputSnapshot& s);

    std::vector<Command> _commands;  // sorted by frame, then line
    std::size_t _next = 0;
    std::vector<Stroke> _strokes;  // a heap, earliest (frame, line) first
    std::int64_t _lastFrame = 0;
    std::vector<Key> _heldKeys;  // pressed last frame, released at the next poll
    DebugSink _debugSink;
};

}  // namespace engine
