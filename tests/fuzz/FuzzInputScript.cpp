// The input script (--input FILE): any text gives a script or "line N: why", never a crash; a script
// that parses can be played to its end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = engine::ScriptedInput::Parse(text, error);
    if (!script) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    engine::InputSnapshot snapshot;
    for (std::int64_t frame = 0; frame < 64; ++frame) script->Poll(frame, snapshot);
    return 0;
}
