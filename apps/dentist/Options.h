#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dentist {

// What the command line asks for. A path option is never empty (an empty value is refused); the files
// are checked when they are used, so the message names the file.
struct Options {
    bool headless = false;
    bool help = false;
    std::int64_t frames = -1;  // -1: until the game quits (headless: kDefaultHeadlessFrames)
    std::uint64_t seed = 1;
    std::string prefsPath;  // empty: the user's data directory
    std::string assetsDir;  // empty: the shipped content
    std::string inputScript;
    std::string tracePath;
    std::string sdkSettings;  // empty: the shipped content/sdk_default.json
    std::string analyticsPath;
    std::string screenshotPath;  // window: write the last frame as a PNG (needs frames)
    int windowWidth = 0;         // window: 0 x 0 is the portrait default
    int windowHeight = 0;
    bool devOverlay = false;  // window: show the developer overlay from the start
    bool devPanel = false;    // window: open the developer panel from the start
    bool autoplay = false;    // the bot plays, through the pointer
    bool scatterGems = false;  // the bot drops gems anywhere in the engraving stage
    int stages = -1;          // stop after this many finished stages (-1: no limit)
    // What the bot does with the rewarded offers: "watch" the videos, "refuse" the offers, or take them
    // and "close-early" (headless: the stand-in's videos end early).
    std::string offers = "watch";
    int skipEvery = 0;  // the bot skips every n-th stage by the video offer (0: never)

    static constexpr std::int64_t kDefaultHeadlessFrames = 600;
};

// Parses argv (without the program name). On a bad option returns nothing and sets `error` to one line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

std::string UsageText();

}  // namespace dentist
