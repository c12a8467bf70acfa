#include "engine/events/Tracer.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
std::FILE* gFile = nullptr;
std::string gLine;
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
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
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
                    out += ch;
                }
        }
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
