#pragma once

#include "engine/core/EnumNames.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Component;

// Writes one JSON line per static event raised while it is on:
//   {"frame":N,"time":T,"event":"Owner.Event","args":[...]}
// Off, it costs the raise one branch.
class Tracer {
public:
    static bool on() { return _on; }
    // Opens (truncates) the file; false when it cannot be written.
    static bool Open(const std::string& path);
    static void Close();
    // Frame and game time stamped on every line; the engine's frame loop keeps them current.
    static void SetClock(std::int64_t frame, double time) {
        _frame = frame;
        _time = time;
    }

    template <class... A>
    static void Write(std::string_view event, const A&... args) {
        std::string& line = Begin(event);
        [[maybe_unused]] bool first = true;
        ((Separator(line, first), Append(line, args)), ...);
        End(line);
    }

    // How arguments are written. Overload AppendTraceValue(std::string&, const T&) for a type of your own.
    template <class T>
    static void Append(std::string& out, const T& value);

    static void AppendString(std::string& out, std::string_view text);
    static void AppendNumber(std::string& out, double value);

private:
    static std::string& Begin(std::string_view event);
    static void End(std::string& line);
    static void Separator(std::string& line, bool& first) {
        if (!first) line += ',';
        first = false;
    }

    static inline bool _on = false;
    static inline std::int64_t _frame = 0;
    static inline double _time = 0.0;
};

// Names used for objects and assets in the trace.
std::string_view TraceName(const GameObject& object);
std::string_view TraceName(const Component& component);

// A configuration asset names itself through a member `assetName`.
template <class T>
concept NamedAsset = requires(const T& t) {
    { t.assetName } -> std::convertible_to<std::string>;
};

template <class T>
concept TraceRange = requires(const T& t) {
    t.begin();
    t.end();
} && !std::is_convertible_v<T, std::string_view>;

template <class T>
void Tracer::Append(std::string& out, const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_null_pointer_v<U>) {
        out += "null";
    } else if constexpr (std::is_same_v<U, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<U>) {
        AppendString(out, EnumToString(value));
    } else if constexpr (std::is_arithmetic_v<U>) {
        AppendNumber(out, static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<U, std::string_view>) {
        AppendString(out, std::string_view(value));
    } else if constexpr (std::is_pointer_v<U>) {
        if (value == nullptr) out += "null";
        else Append(out, *value);
    } else if constexpr (std::is_base_of_v<GameObject, U> || std::is_base_of_v<Component, U>) {
        AppendString(out, TraceName(value));
    } else if constexpr (NamedAsset<U>) {
        AppendString(out, value.assetName);
    } else if constexpr (TraceRange<U>) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            Separator(out, first);
            Append(out, item);
        }
        out += ']';
    } else {
        AppendTraceValue(out, value);  // found by argument-dependent lookup
    }
}

}  // namespace engine
