#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace engine {

// Names of an enumeration's values, for the trace and for configuration files. Specialise next to
// the enumeration:
//
//     template <> struct engine::EnumNames<ColorPicker> {
//         static constexpr std::pair<ColorPicker, std::string_view> values[] = {
//             {ColorPicker::Lime, "Lime"}, {ColorPicker::Red, "Red"}};
//     };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires { EnumNames<E>::values; };

template <NamedEnum E>
constexpr std::string_view EnumToString(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return "?";
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromString(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::values)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace engine
