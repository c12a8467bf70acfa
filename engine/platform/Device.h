#pragma once

#include <string>

namespace engine {

// What the device says about itself. Game code compares these with known devices to adjust layouts.
struct Device {
    std::string model;  // e.g. "samsung SM-G970F"; on a PC the machine's product name
    std::string name;   // the name the owner gave it; on a PC the host name

    // Reads the running machine (DMI product name and host name on Linux), with "Unknown" for
    // anything it cannot read.
    static Device FromSystem();
};

}  // namespace engine
