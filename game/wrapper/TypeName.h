#pragma once

#include <string_view>

// The name of a type as the compiler spells it, e.g. "NKWrapper" or "game::Foo", without RTTI.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;  // "... TypeName() [with T = NKWrapper; ...]"
    const auto start = f.find("T = ") + 4;
    const auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

// The name cut after its last namespace separator.
constexpr std::string_view WithoutNamespace(std::string_view name) {
    const auto colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}
