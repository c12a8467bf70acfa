// The dentist studio game: in a window by default, headless with --headless (a fixed 1/60 s a frame).
// Without a display the window cannot open; the game says so in one line and runs headless.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "GameSession.h"
#include "Options.h"
#include "engine/events/StaticEvent.h"
#include "engine/input/ScriptedInput.h"
#include "game/debug/AutoPlayer.h"

#ifdef DENTIST_WINDOW
#include "WindowMode.h"
#endif

namespace {

// Ten minutes of game time without finishing a stage (the windows between stages included): the bot is
// stuck. Counted per stage, so that a long run of stages is not cut short.
constexpr std::int64_t kMaxFramesPerStage = 10 * 60 * 60;
constexpr int kStagesWithoutDisplay = 3;

int RunHeadless(const dentist::Options& options, engine::ScriptedInput* input) {
    const std::int64_t frames = options.frames >= 0 ? options.frames : dentist::Options::kDefaultHeadlessFrames;
    dentist::GameSession session(options, input);
    std::string error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return 1;
    }
    if (options.autoplay) session.StartAutoPlayer();
    // With the bot and a number of stages, the stages decide when the run ends.
    const bool byStages = options.autoplay && options.stages > 0 && options.frames < 0;
    int finished = 0;
    std::int64_t lastFinish = 0;
    for (std::int64_t i = 0; byStages || i < frames; ++i) {
        if (!session.Frame(1.0 / 60.0) || session.stagesDone()) break;
        if (!byStages) continue;
        if (session.autoPlayer()->finishedStages() != finished) {
            finished = session.autoPlayer()->finishedStages();
            lastFinish = i;
        } else if (i - lastFinish >= kMaxFramesPerStage) {
            std::fprintf(stderr, "dentist: the bot finished %d of %d stages, then none in %lld frames; giving up\n",
                         finished, options.stages, static_cast<long long>(i - lastFinish));
            return session.End(1);
        }
    }
    const long long ran = session.frameCount();
    const double seconds = session.gameTime();
    // The run's last line, after whatever the game says as it closes.
    const int code = session.End(0);
    std::printf("dentist: ran %lld frames, %.2f s of game time\n", ran, seconds);
    return code;
}

// Every subscription made during the run must be gone once its owner is: one left over is a handler
// that would be called on a destroyed object in a longer-lived program.
void ReportLeftoverSubscriptions() {
    const auto left = engine::StaticEventBase::EventsWithSubscribers();
    if (left.empty()) return;
    std::string names;
    for (std::string_view name : left) names += (names.empty() ? "" : ", ") + std::string(name);
    std::fprintf(stderr, "dentist: events still subscribed at exit: %s\n", names.c_str());
}

int Run(int argc, char** argv) {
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
    // The script is read and checked first: a bad line stops the game before a window opens or the
    // saved progress is touched.
    std::optional<engine::ScriptedInput> script;
    if (!options->inputScript.empty()) {
        script = engine::ScriptedInput::Load(options->inputScript, error);
        if (!script) {
            std::fprintf(stderr, "dentist: %s\n", error.c_str());
            return 1;
        }
    }
    engine::ScriptedInput* input = script ? &*script : nullptr;
    if (!options->headless) {
        std::string noWindow = "this build has no window (SDL2, SDL2_ttf, SDL2_mixer, OpenGL or zlib was missing)";
#ifdef DENTIST_WINDOW
        if (auto code = dentist::RunInWindow(*options, input, noWindow)) return *code;
#endif
        if (!options->screenshotPath.empty()) {
            std::fprintf(stderr, "dentist: cannot take a screenshot: %s\n", noWindow.c_str());
            return 1;
        }
        // Without a screen nobody can play: the bot plays a few stages instead and prints how they went.
        std::printf("dentist: %s; the autoplayer plays headless instead\n", noWindow.c_str());
        dentist::Options bot = *options;
        bot.autoplay = true;
        if (bot.stages < 0 && bot.frames < 0) bot.stages = kStagesWithoutDisplay;
        return RunHeadless(bot, input);
    }
    return RunHeadless(*options, input);
}

}  // namespace

int main(int argc, char** argv) {
    const int code = Run(argc, argv);
    ReportLeftoverSubscriptions();
    return code;
}
