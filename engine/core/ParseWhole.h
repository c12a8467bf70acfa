#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace engine {

// Reads `text` as one number of type T, all of it: false (and `out` untouched on most errors) for an
// empty text, a stray character, or a value out of T's range.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace engine
