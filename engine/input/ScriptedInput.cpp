#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<ScriptedInput> ScriptedInput::Parse(const std::string& text, std::string& error,
                                                  std::int64_t startFrame) {
    ScriptedInput script;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::int64_t frame = 0;
        std::string verb;
        if (!(in >> frame)) {
            in.clear();
            std::string rest;
            if (in >> rest) return fail("expected a frame number, got '" + rest + "'");
            continue;  // blank line
        }
        if (frame < 1) return fail("frame numbers start at 1");
        frame += startFrame;
        if (!(in >> verb)) return fail("missing command after the frame number");
        Command c;
        c.frame = frame;
        if (verb == "down" || verb == "move") {
            if (!(in >> c.position.x >> c.position.y)) return fail(verb + " needs x and y");
            c.kind = verb == "down" ? Command::Kind::Down : Command::Kind::Move;
            script._commands.push_back(c);
        } else if (verb == "up") {
            c.kind = Command::Kind::Up;
            script._commands.push_back(c);
        } else if (verb == "drag") {
            glm::vec2 from, to;
            int frames = 0;
            if (!(in >> from.x >> from.y >> to.x >> to.y >> frames) || frames < 1)
                return fail("drag needs x0 y0 x1 y1 and a frame count of at least 1");
            script._commands.push_back({frame, Command::Kind::Down, from, Key::None});
            for (int i = 1; i <= frames; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(frames);
                script._commands.push_back({frame + i, Command::Kind::Move, from + (to - from) * t, Key::None});
            }
            script._commands.push_back({frame + frames + 1, Command::Kind::Up, to, Key::None});
        } else if (verb == "key") {
            std::string name;
            if (!(in >> name)) return fail("key needs a key name");
            c.kind = Command::Kind::Key;
            c.key = KeyFromName(name);
            if (c.key == Key::None) return fail("unknown key '" + name + "'");
            script._commands.push_back(c);
        } else if (verb == "quit") {
            c.kind = Command::Kind::Quit;
            script._commands.push_back(c);
        } else {
            return fail("unknown command '" + verb + "'");
        }
        std::string extra;
        if (in >> extra) return fail("unexpected '" + extra + "' at the end of the line");
    }
    std::stable_sort(script._commands.begin(), script._commands.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    return script;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read input script " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = Parse(text.str(), error);
    if (!parsed) error = path + ": " + error;
    return parsed;
}

void ScriptedInput::Poll(std::int64_t frame, InputSnapshot& s) {
    for (Key k : _heldKeys) s.keysHeld[static_cast<std::size_t>(k)] = false;
    _heldKeys.clear();
    while (_next < _commands.size() && _commands[_next].frame <= frame) {
        const Command& c = _commands[_next++];
        switch (c.kind) {
            case Command::Kind::Down:
                s.pointerHeld = true;
                s.pointerPosition = c.position;
                break;
            case Command::Kind::Move: s.pointerPosition = c.position; break;
            case Command::Kind::Up: s.pointerHeld = false; break;
            case Command::Kind::Key:
                s.keysHeld[static_cast<std::size_t>(c.key)] = true;
                s.keysPressed[static_cast<std::size_t>(c.key)] = true;
                _heldKeys.push_back(c.key);
                break;
            case Command::Kind::Quit: s.quitRequested = true; break;
        }
    }
}

}  // namespace engine
