#include "engine/platform/Application.h"

#include <cctype>
#include <cstdio>

#include "engine/platform/Log.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The refused address goes into the log on one line, with unprintable bytes spelled out.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f) {
            out += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        }
    }
    return out;
}

}  // namespace

#ifndef DENTIST_DEBUG_TOOLS
#define DENTIST_DEBUG_TOOLS 1
#endif

Application::Application() : _debugBuild(DENTIST_DEBUG_TOOLS != 0), _opener(std::make_unique<RecordingUrlOpener>()) {}

void Application::SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
    _opener = opener ? std::move(opener) : std::make_unique<RecordingUrlOpener>();
}

std::string_view Application::CheckURL(std::string_view url) {
    std::size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://"))
        schemeLength = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeLength = 7;
    else
        return "not an http or https address";
    // Printable ASCII only: a space or a control character could split the address into more than
    // one argument or header further down the line; anything else must be percent-encoded.
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f) return "space, control or non-ASCII character";
    }
    const std::string_view rest = url.substr(schemeLength);
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return "no host";
    return {};
}

bool Application::OpenURL(std::string_view url) {
    const std::string_view problem = CheckURL(url);
    if (!problem.empty()) {
        LogError("Application:: OpenURL refused (" + std::string(problem) + "): \"" + Printable(url) + "\"");
        return false;
    }
    return _opener->Open(std::string(url));
}

}  // namespace engine
