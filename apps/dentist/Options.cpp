/*
 * Turns the command line into Options, or into one error message. ParseOptions walks the arguments
 * once from left to right, matching each against the known names and storing checked values; its
 * helpers value and path fetch what follows an option and move the index past it. Rules that
 * involve two options are checked after the loop. UsageText holds the matching help, kept in step
 * by hand.
 */
#include "Options.h"

#include "engine/core/ParseWhole.h"

namespace dentist {

// args must not include the program's own name, since the element at 0 is read as an option. On
// nullopt, error holds the reason; a value option given twice keeps its last value.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            // A following word that starts with two dashes counts as the next option, so --prefs
            // --headless reports a missing value instead of using a file called --headless. A
            // single dash passes: in --frames -5 the -5 is taken here and refused by the range
            // check.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = "option " + arg + " needs a value (see --help)";
                return false;
            }
            out = args[++i];
            return true;
        };
        // An empty path is refused rather than read as "the default": `--prefs ''` would play on the
        // player's own save.
        auto path = [&](std::string& out) {
            if (!value(out)) return false;
            if (!out.empty()) return true;
            error = arg + " needs a path, got an empty one";
            return false;
        };
        std::string text;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a wrong option later in the line is still an error.
            o.help = true;
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            // 0 passes here; only --screenshot asks for at least 1, further down.
            if (!engine::ParseWhole(text, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of frames, got '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            if (!engine::ParseWhole(text, o.seed)) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, got '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--prefs") {
            if (!path(o.prefsPath)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!path(o.assetsDir)) return std::nullopt;
        } else if (arg == "--input") {
            if (!path(o.inputScript)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!path(o.tracePath)) return std::nullopt;
        } else if (arg == "--sdk") {
            if (!path(o.sdkSettings)) return std::nullopt;
        } else if (arg == "--analytics") {
            if (!path(o.analyticsPath)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!path(o.screenshotPath)) return std::nullopt;
        } else if (arg == "--size") {
            if (!value(text)) return std::nullopt;
            const std::size_t x = text.find('x');
            // The missing x must be tested first: npos + 1 wraps to 0, so 540 alone would
            // otherwise be read as both width and height. In 540x960 the x is at index 3, giving
            // 540 and 960, and the limits are then tested on the parsed numbers.
            if (x == std::string::npos || !engine::ParseWhole(text.substr(0, x), o.windowWidth) ||
                !engine::ParseWhole(text.substr(x + 1), o.windowHeight) || o.windowWidth < 180 ||
                o.windowHeight < 180 || o.windowWidth > 16384 || o.windowHeight > 16384) {
                error = "--size needs WIDTHxHEIGHT in pixels, each 180 to 16384, got '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--dev-overlay") {
            o.devOverlay = true;
        } else if (arg == "--dev-panel") {
            o.devPanel = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--scatter-gems") {
            o.scatterGems = true;
        } else if (arg == "--stages") {
            if (!value(text)) return std::nullopt;
            // 0 is refused because GameSession::stagesDone takes it as no limit.
            if (!engine::ParseWhole(text, o.stages) || o.stages < 1) {
                error = "--stages needs a whole number of stages, at least 1, got '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--offers") {
            if (!value(o.offers)) return std::nullopt;
            // GameSession compares these words again and treats one it does not know as watch, so
            // a new word has to be added there as well.
            if (o.offers != "watch" && o.offers != "refuse" && o.offers != "close-early") {
                error = "--offers needs watch, refuse or close-early, got '" + o.offers + "'";
                return std::nullopt;
            }
        } else if (arg == "--skip-every") {
            if (!value(text)) return std::nullopt;
            if (!engine::ParseWhole(text, o.skipEvery) || o.skipEvery < 1) {
                error = "--skip-every needs a whole number of stages, at least 1, got '" + text + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order in which the two were given does not matter.
    if (!o.screenshotPath.empty() && o.headless) {
        error = "--screenshot needs the window; it cannot be used with --headless";
        return std::nullopt;
    }
    // The picture is of the run's last frame, so a frame count is needed; this also refuses the
    // --frames 0 accepted above.
    if (!o.screenshotPath.empty() && o.frames < 1) {
        error = "--screenshot needs --frames N (the frame to write), N at least 1";
        return std::nullopt;
    }
    return o;
}

std::string UsageText() {
    // One literal made of adjacent strings. The defaults and limits in it are plain text, so a
    // change to ParseOptions or to a default has to be repeated here.
    return "usage: dentist [--headless] [options]\n"
           "\n"
           "  --headless       run without a window, at a fixed 1/60 s a frame\n"
           "  --frames N       stop after N frames (headless default: 600; window: until closed)\n"
           "  --screenshot F   window: run --frames N at a fixed 1/60 s and write the last one to F (PNG)\n"
           "  --size WxH       window size in pixels (default: portrait, 540x960 or what the display fits)\n"
           "  --dev-overlay    window: show the developer overlay (F3 toggles it, F4 starts the autoplayer)\n"
           "  --dev-panel      window: open the developer panel (F2 toggles it)\n"
           "  --autoplay       a bot plays the game through the pointer; one line per finished stage\n"
           "  --scatter-gems   the bot drops gems anywhere instead of following the engraving patterns\n"
           "  --stages N       stop after N finished stages\n"
           "  --offers WHAT    the bot's rewarded offers: watch (default), refuse, close-early\n"
           "  --skip-every N   the bot skips every N-th stage through the video offer\n"
           "  --seed N         seed of the game's random numbers, 0 to 2^64-1 (default 1)\n"
           "  --prefs PATH     saved progress file (default: $XDG_DATA_HOME/dentist/prefs.sqlite3)\n"
           "  --assets DIR     configuration assets folder (default: the shipped content/assets)\n"
           "  --input SCRIPT   replay a pointer and key script\n"
           "  --trace FILE     write every event raised as one JSON line\n"
           "  --sdk FILE       what the publisher services answer (default: content/sdk_default.json)\n"
           "  --analytics FILE append the analytics events sent, one JSON line each\n"
           "  --help           show this text\n";
}

}  // namespace dentist
