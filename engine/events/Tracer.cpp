#include "engine/events/Tracer.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
std::FILE* gFile = nullptr;
std::string gLine;

bool Continuation(std::string_view text, std::size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    if (i >= text.size()) return false;
    const auto c = static_cast<unsigned char>(text[i]);
    return c >= lo && c <= hi;
}

// How many bytes of well-formed UTF-8 start at `i` (1 to 4), or 0 for a byte that starts none: a stray
// continuation, an overlong form, a surrogate, a code point past U+10FFFF or a cut-off sequence.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return Continuation(text, i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return Continuation(text, i + 1, lo, hi) && Continuation(text, i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned char lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return Continuation(text, i + 1, lo, hi) && Continuation(text, i + 2) && Continuation(text, i + 3) ? 4 : 0;
    }
    return 0;
}
}  // namespace

bool Tracer::Open(const std::string& path) {
    Close();
    gFile = std::fopen(path.c_str(), "w");
    _on = gFile != nullptr;
    return _on;
}

void Tracer::Close() {
    if (gFile) std::fclose(gFile);
    gFile = nullptr;
    _on = false;
}

std::string& Tracer::Begin(std::string_view event) {
    gLine.clear();
    gLine += "{\"frame\":";
    gLine += std::to_string(_frame);
    gLine += ",\"time\":";
    AppendNumber(gLine, _time);
    gLine += ",\"event\":";
    AppendString(gLine, event);
    gLine += ",\"args\":[";
    return gLine;
}

void Tracer::End(std::string& line) {
    line += "]}\n";
    if (gFile) std::fwrite(line.data(), 1, line.size(), gFile);
}

void Tracer::AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = Utf8Length(text, i);
        if (length == 0) {
            // A game text is not always well-formed (a damaged save, a name cut mid-character): such a
            // byte becomes the replacement character, so the line stays valid JSON.
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (length > 1) {
            out.append(text.data() + i, length);
            i += length;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void Tracer::AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";  // JSON has no NaN or infinity
        return;
    }
    char buf[32];
    if (value == std::floor(value) && std::fabs(value) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", value);
    else std::snprintf(buf, sizeof buf, "%.9g", value);
    out += buf;
}

std::string_view TraceName(const GameObject& object) { return object.name(); }
std::string_view TraceName(const Component& component) { return component.gameObject().name(); }

}  // namespace engine
