/*
 * Turns a text script into timed pointer, key, quit and debug commands and replays them into input
 * snapshots. Parse checks each line, shifts its frame by the start frame and sorts the commands;
 * Load feeds it a file. Poll applies what is due up to the given frame, merging the sorted
 * commands with a heap of running drags. Apply carries out one command, while Step advances one
 * drag and queues what is left of it. Commands are consumed as they run, so Poll expects frames
 * that do not go backwards.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>
#include <string_view>
#include <tuple>

#include "engine/core/TextFile.h"

namespace engine {

namespace {

// Frame plus drag plus lift stays below the 64-bit limit from any start frame up to this one.
constexpr std::int64_t kMaxStartFrame = std::numeric_limits<std::int64_t>::max() - 2 * ScriptedInput::kMaxFrame - 1;

// A whole number, or nothing when `token` is not one. Numbers past 64 bits come back as the largest
// (or smallest) there is, so that the limits refuse them with the same message as any other too large.
std::optional<std::int64_t> WholeNumber(std::string_view token) {
    if (token.starts_with('+')) token.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // Tested before the range error: on overflow from_chars still moves end past the digits, so a
    // long run of digits followed by a letter counts as no number, not as one too large.
    if (end != token.data() + token.size() || token.empty()) return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        return token.starts_with('-') ? std::numeric_limits<std::int64_t>::min()
                                      : std::numeric_limits<std::int64_t>::max();
    if (ec != std::errc()) return std::nullopt;
    return value;
}

// Orders by frame, then by line. As a heap comparator it puts the earliest entry at the front,
// since the standard heaps keep their largest there.
bool Later(const auto& a, const auto& b) { return std::tie(a.frame, a.line) > std::tie(b.frame, b.line); }

}  // namespace

std::optional<ScriptedInput> ScriptedInput::Parse(const std::string& text, std::string& error,
                                                  std::int64_t startFrame) {
    if (startFrame < 0 || startFrame > kMaxStartFrame) {
        error = "cannot start a script after frame " + std::to_string(startFrame);
        return std::nullopt;
    }
    ScriptedInput script;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    const std::string limit = std::to_string(kMaxFrame);
    while (std::getline(lines, line)) {
        ++lineNo;
        // Cut before any parsing, so a # also ends the text of a debug command.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) continue;  // blank line
        const std::optional<std::int64_t> frame = WholeNumber(word);
        if (!frame) return fail("expected a frame number, got '" + word + "'");
        if (*frame < 1) return fail("frame numbers start at 1");
        if (*frame > kMaxFrame) return fail("frame " + word + " is past the last one a script can name, " + limit);
        std::string verb;
        if (!(in >> verb)) return fail("missing command after the frame number");
        Command c;
        // Script frames are relative to the start: with startFrame 100, frame 5 becomes 105.
        c.frame = *frame + startFrame;
        c.line = lineNo;
        if (verb == "down" || verb == "move") {
            if (!(in >> c.position.x >> c.position.y)) return fail(verb + " needs x and y");
            c.kind = verb == "down" ? Command::Kind::Down : Command::Kind::Move;
        } else if (verb == "up") {
            c.kind = Command::Kind::Up;
        } else if (verb == "drag") {
            const std::string needs = "drag needs x0 y0 x1 y1 and a frame count of at least 1";
            std::string count;
            if (!(in >> c.position.x >> c.position.y >> c.to.x >> c.to.y >> count)) return fail(needs);
            const std::optional<std::int64_t> frames = WholeNumber(count);
            if (!frames || *frames < 1) return fail(needs);
            if (*frames > kMaxFrame) return fail("a drag lasts at most " + limit + " frames, got " + count);
            c.kind = Command::Kind::Drag;
            c.frames = *frames;
        } else if (verb == "key") {
            std::string name;
            if (!(in >> name)) return fail("key needs a key name");
            c.kind = Command::Kind::Key;
            c.key = KeyFromName(name);
            if (c.key == Key::None) return fail("unknown key '" + name + "'");
        } else if (verb == "quit") {
            c.kind = Command::Kind::Quit;
        } else if (verb == "debug") {
            // Takes the rest of the line, spaces included, which leaves nothing for the check for
            // extra words below.
            std::getline(in, c.text);
            const std::size_t start = c.text.find_first_not_of(" \t\r");
            if (start == std::string::npos) return fail("debug needs a command");
            c.text.erase(0, start);
            c.text.erase(c.text.find_last_not_of(" \t\r") + 1);
            c.kind = Command::Kind::Debug;
        } else {
            return fail("unknown command '" + verb + "'");
        }
        std::string extra;
        if (in >> extra) return fail("unexpected '" + extra + "' at the end of the line");
        // A drag ends with its lift, one frame after its last move: frame 10 with 5 frames gives
        // 16.
        script._lastFrame =
            std::max(script._lastFrame, c.kind == Command::Kind::Drag ? c.frame + c.frames + 1 : c.frame);
        script._commands.push_back(c);
    }
    // Stable: the commands of one frame stay in the order of their lines.
    std::stable_sort(script._commands.begin(), script._commands.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    return script;
}

std::optional<ScriptedInput> ScriptedInput::Load(const std::string& path, std::string& error) {
    std::string text, why;
    if (!ReadTextFile(path, text, why)) {
        error = "cannot read input script " + path + ": " + why;
        return std::nullopt;
    }
    auto parsed = Parse(text, error);
    if (!parsed) error = path + ": " + error;
    return parsed;
}

void ScriptedInput::Poll(std::int64_t frame, InputSnapshot& s) {
    // A scripted key stays held for a single poll: those set by the previous one are released
    // before new commands run.
    for (Key k : _heldKeys) s.keysHeld[static_cast<std::size_t>(k)] = false;
    _heldKeys.clear();
    // The commands and the drags' steps that are due, in the order of (frame, line).
    for (;;) {
        const bool command = _next < _commands.size() && _commands[_next].frame <= frame;
        const bool stroke = !_strokes.empty() && _strokes.front().frame <= frame;
        if (stroke && (!command || Later(_commands[_next], _strokes.front()))) {
            Step(frame, s);
        } else if (command) {
            const std::size_t index = _next++;
            Apply(_commands[index], s);
            if (_commands[index].kind == Command::Kind::Drag) {
                // Apply has already pressed at the start point, so the first move is due one frame
                // later. The stroke keeps the drag's line, which settles ties within a frame.
                _strokes.push_back({_commands[index].frame + 1, _commands[index].line, index});
                std::push_heap(_strokes.begin(), _strokes.end(), Later<Stroke, Stroke>);
            }
        } else {
            break;
        }
    }
}

void ScriptedInput::Apply(const Command& c, InputSnapshot& s) {
    switch (c.kind) {
        case Command::Kind::Down:
        case Command::Kind::Drag:
            s.pointerHeld = true;
            s.pointerPosition = c.position;
            break;
        case Command::Kind::Move:
            s.pointerPosition = c.position;
            break;
        case Command::Kind::Up:
            s.pointerHeld = false;
            break;
        case Command::Kind::Key:
            s.keysHeld[static_cast<std::size_t>(c.key)] = true;
            s.keysPressed[static_cast<std::size_t>(c.key)] = true;
            _heldKeys.push_back(c.key);
            break;
        case Command::Kind::Quit:
            s.quitRequested = true;
            break;
        case Command::Kind::Debug:
            if (_debugSink) _debugSink(c.text, c.line);
            break;
    }
}

// Needs a stroke on the heap. Takes the earliest one off, advances it as far as nothing else
// interferes, and puts it back unless it lifted. Covering several steps in one go keeps a poll
// after a long gap short, as only the last position shows.
void ScriptedInput::Step(std::int64_t frame, InputSnapshot& s) {
    std::pop_heap(_strokes.begin(), _strokes.end(), Later<Stroke, Stroke>);
    Stroke stroke = _strokes.back();
    _strokes.pop_back();
    const Command& drag = _commands[stroke.command];
    // The stroke runs alone until `frame` or until something else happens (a later line on the same
    // frame comes after this stroke's step).
    std::int64_t until = frame;
    auto before = [&](std::int64_t otherFrame, int otherLine) {
        // Another entry at frame 20 lets this stroke run through 20 if its line is later, but only
        // through 19 if its line is earlier.
        until = std::min(until, otherLine > stroke.line ? otherFrame : otherFrame - 1);
    };
    if (_next < _commands.size()) before(_commands[_next].frame, _commands[_next].line);
    if (!_strokes.empty()) before(_strokes.front().frame, _strokes.front().line);
    // At least the step that is due, so each call makes progress and Poll's loop ends.
    until = std::max(until, stroke.frame);

    // Step i of n (frame drag.frame + i) moves to i/n of the way; step n + 1 lifts.
    const std::int64_t lift = drag.frame + drag.frames + 1;
    // For a drag at frame 10 over 4 frames from x 0 to 8, reaching frame 13 gives t = 3/4 and x =
    // 6; frame 14 gives 8 and frame 15 lifts. When only the lift is left, lastMove falls before
    // stroke.frame and the position is not touched.
    if (const std::int64_t lastMove = std::min(until, lift - 1); lastMove >= stroke.frame) {
        const float t = static_cast<float>(lastMove - drag.frame) / static_cast<float>(drag.frames);
        s.pointerPosition = drag.position + (drag.to - drag.position) * t;
    }
    if (until >= lift) {
        s.pointerHeld = false;
        return;
    }
    // Frames through until are done; the remainder competes again by frame and line.
    stroke.frame = until + 1;
    _strokes.push_back(stroke);
    std::push_heap(_strokes.begin(), _strokes.end(), Later<Stroke, Stroke>);
}

}  // namespace engine
