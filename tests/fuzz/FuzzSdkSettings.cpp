// The publisher services stand-in's settings file (--sdk FILE): any text gives settings or one clear
// error line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/NKPSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto settings = NKPSettings::Parse(text, "fuzz.json", error);
    if (!settings && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
