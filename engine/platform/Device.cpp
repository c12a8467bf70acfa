/*
 * Fills a Device from the DMI product name and the host name, trimming each and putting "Unknown"
 * where nothing is left.
 */
#include "engine/platform/Device.h"

#include <unistd.h>

#include <array>
#include <fstream>

namespace engine {
namespace {

std::string Trimmed(std::string s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    // An unreadable file leaves the line empty, which FromSystem turns into "Unknown".
    if (in) std::getline(in, line);
    return Trimmed(line);
}

}  // namespace

Device Device::FromSystem() {
    Device d;
    d.model = ReadFirstLine("/sys/class/dmi/id/product_name");
    if (d.model.empty()) d.model = "Unknown";
    std::array<char, 256> host{};
    // The last byte of the zeroed array is held back, so a truncated name still ends in a null.
    if (gethostname(host.data(), host.size() - 1) == 0) d.name = Trimmed(host.data());
    if (d.name.empty()) d.name = "Unknown";
    return d;
}

}  // namespace engine
