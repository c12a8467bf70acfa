// The analytics log and the event trace write game texts (event names, parameter keys and values)
// into JSON: whatever the texts hold, each event must come out as one line of valid JSON that keeps
// the name and every key.
//
// An input is split at 0x01 bytes: the event's name, then key and value in turns; a value starting with
// 'i' is read as an integer, 'b' as a flag, anything else is text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "sdk/NKPAnalyticsLog.h"
#include "sdk/NKPParams.h"

namespace {

std::string g_path;

std::vector<std::string_view> Split(std::string_view input) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = input.find('\x01', from)) != std::string_view::npos; from = at + 1)
        parts.push_back(input.substr(from, at - from));
    parts.push_back(input.substr(from));
    return parts;
}

NKPValue ValueOf(std::string_view text) {
    if (!text.empty() && text[0] == 'i') {
        std::uint32_t n = 0;
        for (char c : text.substr(1)) n = n * 31u + static_cast<unsigned char>(c);
        return static_cast<std::int32_t>(n);
    }
    if (!text.empty() && text[0] == 'b') return text.size() % 2 == 0;
    return std::string(text);
}

bool IsUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char path[] = "/tmp/fuzz_analytics_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) std::abort();
    close(fd);
    g_path = path;
    std::atexit([] { unlink(g_path.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = Split(std::string_view(reinterpret_cast<const char*>(data), size));
    NKPParams params;
    for (std::size_t i = 1; i + 1 < parts.size(); i += 2) params.Set(std::string(parts[i]), ValueOf(parts[i + 1]));

    NKPAnalyticsLog log;
    if (!log.Open(g_path)) std::abort();
    NKPAnalyticsLog::Line line;
    line.name = std::string(parts[0]);
    line.params = &params;
    log.Write(line);
    log.Close();

    std::ifstream in(g_path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (written.empty() || written.back() != '\n' || written.find('\n') != written.size() - 1) __builtin_trap();
    const auto json = nlohmann::ordered_json::parse(written, nullptr, false);
    if (json.is_discarded() || !json.is_object()) __builtin_trap();
    if (IsUtf8(line.name) && json["name"] != line.name) __builtin_trap();
    // Keys with malformed bytes may meet once those are replaced; well-formed ones all stay apart.
    bool keysWellFormed = true;
    for (const NKPParam& p : params) keysWellFormed = keysWellFormed && IsUtf8(p.key);
    if (keysWellFormed && json["params"].size() != params.size()) __builtin_trap();

    // The trace's form of each parameter: ["key", value], valid JSON on its own.
    for (const NKPParam& p : params) {
        std::string out;
        AppendTraceValue(out, p);
        const auto traced = nlohmann::json::parse(out, nullptr, false);
        if (traced.is_discarded() || !traced.is_array() || traced.size() != 2) __builtin_trap();
        if (IsUtf8(p.key) && traced[0] != p.key) __builtin_trap();
    }
    return 0;
}
