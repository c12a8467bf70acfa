#pragma once

#include <optional>
#include <string>

#include "Options.h"

namespace engine {
class ScriptedInput;
}

namespace dentist {

// Plays the game in a window until the player closes it (or for --frames N; with --screenshot at a
// fixed 1/60 s a frame, writing the last one). Returns the exit code, or nothing, with the reason in
// `noWindow`, when no window can be opened (no display, no OpenGL 3.3): the caller runs headless then.
// `input` is the --input script (or null), already read and checked.
std::optional<int> RunInWindow(const Options& options, engine::ScriptedInput* input, std::string& noWindow);

}  // namespace dentist
