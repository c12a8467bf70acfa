#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line of the game's log. Info lines go to stdout, errors to stderr, unless a sink is set.
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// Replaces the output (stdout/stderr) with `sink`; an empty function restores it. Returns the sink
// that was installed before, so a caller can put it back.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);

// Collects every line logged while it lives, instead of printing it; the previous sink comes back
// when it goes. Tests compare exact lines with it.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    const std::vector<Line>& lines() const { return _lines; }
    // The texts only, optionally of one level.
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(LogLevel level) const;
    bool Contains(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    LogSink _previous;
};

}  // namespace engine
