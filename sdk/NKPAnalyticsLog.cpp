#include "sdk/NKPAnalyticsLog.h"

#include <nlohmann/json.hpp>

#include <cmath>

bool NKPAnalyticsLog::Open(const std::string& path) {
    Close();
    _file = std::fopen(path.c_str(), "w");
    return _file != nullptr;
}

void NKPAnalyticsLog::Close() {
    if (_file) std::fclose(_file);
    _file = nullptr;
}

void NKPAnalyticsLog::Write(const Line& line) {
    if (!_file) return;
    nlohmann::ordered_json out;
    // Microseconds are plenty, and keep float frame times from printing as 1.5000001192092896.
    out["time"] = std::round(line.time * 1e6) / 1e6;
    out["kind"] = line.kind;
    out["name"] = line.name;
    if (line.targets >= 0) out["targets"] = line.targets;
    if (line.timed) out["timed"] = true;
    if (line.internal) out["internal"] = true;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    if (line.params)
        for (const NKPParam& p : *line.params) std::visit([&](const auto& v) { params[p.key] = v; }, p.value);
    out["params"] = std::move(params);
    // Invalid UTF-8 in a game text is replaced rather than thrown on.
    const std::string text = out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), _file);
    std::fflush(_file);
}
