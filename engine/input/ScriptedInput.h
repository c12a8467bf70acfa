#pragma once

#include "engine/input/Input.h"

#include <optional>
#include <string>
#include <vector>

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
//
// Frames count from 1, the first frame the engine runs. Lines may come in any order.
class ScriptedInput : public InputBackend {
public:
    struct Command {
        enum class Kind { Down, Move, Up, Key, Quit };
        std::int64_t frame = 0;
        Kind kind = Kind::Move;
        glm::vec2 position{0.0f};
        Key key = Key::None;
    };

    // Parses a script; on a malformed line returns nothing and sets `error` to "line N: why". With a
    // `startFrame`, the script's frame 1 is the frame after it (for input given in the middle of a run).
    static std::optional<ScriptedInput> Parse(const std::string& text, std::string& error,
                                              std::int64_t startFrame = 0);
    static std::optional<ScriptedInput> Load(const std::string& path, std::string& error);

    void Poll(std::int64_t frame, InputSnapshot& snapshot) override;
    const std::vector<Command>& commands() const { return _commands; }
    std::int64_t lastFrame() const { return _commands.empty() ? 0 : _commands.back().frame; }

private:
    std::vector<Command> _commands;  // sorted by frame, stable
    std::size_t _next = 0;
    std::vector<Key> _heldKeys;  // pressed last frame, released at the next poll
};

}  // namespace engine
