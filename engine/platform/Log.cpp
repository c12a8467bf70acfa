/*
 * Sends each log line to the one installed sink or, without one, to the standard streams.
 * LogCapture takes that single slot while it lives and hands the previous sink back, so nested
 * captures must end in reverse order, and only the innermost sees a line.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Built on first use, so logging during another file's static initialisation finds a constructed
// sink.
LogSink& Sink() {
    static LogSink sink;
    return sink;
}

void Write(LogLevel level, std::string_view line) {
    if (const LogSink& sink = Sink()) {
        sink(level, line);
        return;
    }
    // Warnings share stdout with info lines.
    std::FILE* out = level == LogLevel::Error ? stderr : stdout;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    // Lines must survive a crash right after them.
    std::fflush(out);
}

}  // namespace

void Log(std::string_view line) { Write(LogLevel::Info, line); }
void LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay where it was built.
    _previous = SetLogSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { SetLogSink(std::move(_previous)); }

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    for (const Line& l : _lines) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const Line& l : _lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

// Matches whole lines: "abc" does not find "abcd".
bool LogCapture::Contains(std::string_view text) const {
    for (const Line& l : _lines)
        if (l.text == text) return true;
    return false;
}

}  // namespace engine
