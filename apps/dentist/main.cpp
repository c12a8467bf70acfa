// The dentist studio game. Until the window build exists every run is headless: a fixed 1/60 s a frame.
#include "GameSession.h"
#include "Options.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = dentist::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(dentist::UsageText().c_str(), stdout);
        return 0;
    }
    const std::int64_t frames = options->frames >= 0 ? options->frames : dentist::Options::kDefaultHeadlessFrames;

    dentist::GameSession session(*options);
    if (!session.Start(error)) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return 1;
    }
    for (std::int64_t i = 0; i < frames; ++i)
        if (!session.Frame(1.0 / 60.0)) break;
    std::printf("dentist: ran %lld frames, %.2f s of game time\n", static_cast<long long>(session.frameCount()),
                session.gameTime());
    return 0;
}
