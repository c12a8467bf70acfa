#pragma once

#include <source_location>
#include <string>
#include <string_view>

// The wrapper's log line: ":: NKWrapper:: <class>:: <method>:: <message>". The class and method are
// those of the caller, taken from where the call is written.
class CustomLog {
public:
    enum class ColorPicker { Lime = 0, Red = 1, Magenta = 2, Orange = 3, Default = 4 };
    enum class MessageType { Default = 0, Error = 1 };

    static constexpr std::string_view tag = "NKWrapper";
    static constexpr std::string_view delimiter = ":: ";

    static void Log(std::string_view message, std::source_location caller = std::source_location::current());
    static void ErrorLog(std::string_view message, std::source_location caller = std::source_location::current());

    // The line as the device prints it (no colour tags); exposed for tests.
    static const std::string& Format(std::string_view message, const std::source_location& caller);
    // "Class" and "Method" from a compiler's function signature such as "void Ns::Class::Method(int)".
    static std::pair<std::string_view, std::string_view> CallerOf(std::string_view signature);

private:
    static void Append(std::string_view part, ColorPicker color);
    static inline std::string _buffer;  // reused for every line
};
