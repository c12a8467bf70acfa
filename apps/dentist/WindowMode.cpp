#include "WindowMode.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "AdOverlay.h"
#include "GameSession.h"
#include "engine/core/Engine.h"
#include "engine/debug/DevPanel.h"
#include "engine/input/ScriptedInput.h"
#include "engine/notifications/LocalNotifications.h"
#include "engine/notifications/desktop/DesktopNotifier.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/desktop/DesktopRuntime.h"
#include "engine/render/desktop/GlSceneRenderer.h"
#include "game/core/TeethController.h"
#include "game/debug/AutoPlayer.h"
#include "game/stress/StressController.h"
#include "sdk/NKPSdk.h"

namespace dentist {
namespace {

// What the developer overlay shows under the frame times.
std::string Status(GameSession& session) {
    const engine::Scene* scene = session.engine().activeScene();
    std::string status = std::string("scene ") + (scene ? scene->name() : "-");
    if (const TeethController* teeth = TeethController::Instance())
        status += ", cleaning " + std::string(engine::EnumToString(teeth->currentCleaningStage()));
    if (const StressController* stress = StressController::Instance()) {
        char level[48];
        std::snprintf(level, sizeof level, ", stress %.2f", static_cast<double>(stress->currentStressLevel()));
        status += level;
    }
    if (const AutoPlayer* bot = session.autoPlayer())
        status += ", bot: " + std::to_string(bot->finishedStages()) + " stages done";
    return status;
}

}  // namespace

std::optional<int> RunInWindow(const Options& options, engine::ScriptedInput* input, std::string& noWindow) {
    const bool screenshot = !options.screenshotPath.empty();
    engine::DesktopSettings settings;
    settings.window.size = {options.windowWidth, options.windowHeight};
    // A screenshot run goes as fast as the machine allows: no waiting for the display.
    settings.window.vsync = !screenshot;
    settings.pace = !screenshot;
    std::unique_ptr<engine::DesktopRuntime> runtime = engine::DesktopRuntime::Open(settings, noWindow);
    if (!runtime) return std::nullopt;

    // Declared before the session, so that they outlive the engine that uses them.
    AdOverlay adverts;
    runtime->AddOverlay(adverts);
    std::string notifierProblem;
    std::unique_ptr<engine::DesktopNotifier> notifier =
        engine::DesktopNotifier::Open("Dentist Studio", notifierProblem);
    if (!notifier) engine::Log("Reminders: " + notifierProblem + "; due reminders are logged instead");
    GameSession session(options, input, [&](engine::Engine& engine, engine::Platform& platform) {
        platform.device = engine::Device::FromSystem();
        platform.application.SetUrlOpener(std::make_unique<engine::SystemUrlOpener>());
        runtime->Install(engine);
        NKPSdk::SetAdPresenter(&adverts);
        // A desktop without a notification service says so once; its due reminders are then logged.
        if (auto* reminders = engine.service<engine::LocalNotifications>(); reminders && notifier)
            reminders->SetShower([&notifier, said = false](const engine::LocalNotification& n) mutable {
                if (notifier->Show(n)) return true;
                if (!std::exchange(said, true)) engine::Log("Reminders: " + notifier->lastError());
                return false;
            });
    });
    std::string error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "dentist: %s\n", error.c_str());
        return 1;
    }
    runtime->SetScriptedInput(session.scriptedInput());
    // The bot plays through the window's pointer, so the window keeps its close button and overlays.
    auto startBot = [&] {
        AutoPlayer& bot = session.StartAutoPlayer();
        bot.advertOnScreen = [&adverts]() -> std::optional<AutoPlayer::AdvertOnScreen> {
            const std::optional<engine::UiRect> close = adverts.closeButton();
            if (!close) return std::nullopt;
            return AutoPlayer::AdvertOnScreen{close->center(), adverts.showingFormat() == NKPAdFormat::Rewarded};
        };
        runtime->SetScriptedInput(session.botInput());
        return true;
    };
    if (options.autoplay) startBot();
    engine::DevOverlay& dev = runtime->devOverlay();
    dev.SetVisible(options.devOverlay);
    dev.SetStatusProvider([&session] { return Status(session); });
    dev.SetAutoplayStarter(startBot);
    // The panel's autoplayer plays through the window's pointer, as F4's does; stopping it gives the
    // pointer back to the --input script or the mouse.
    for (engine::DevPanel::Action& action : session.devPanel().appActions) {
        if (action.id == "autoplay")
            action.run = [&] { return (startBot(), std::string("autoplayer started")); };
        else if (action.id == "autoplay-stop")
            action.run = [&] {
                runtime->SetScriptedInput(session.scriptedInput());
                return std::string("autoplayer stopped");
            };
    }
    if (options.devPanel) session.devPanel().SetOpen(true);

    for (std::int64_t frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        const double real = runtime->BeginFrame();
        // Screenshots are taken at a fixed frame time, so that frame N shows the same moment on any machine.
        const bool running = session.Frame(screenshot ? 1.0 / 60.0 : real);
        const bool last = !running || frame + 1 == options.frames;
        if (screenshot && last) {
            if (!runtime->EndFrame(options.screenshotPath, error)) {
                std::fprintf(stderr, "dentist: %s\n", error.c_str());
                return session.End(1);
            }
            std::printf("dentist: wrote frame %lld to %s\n", static_cast<long long>(session.frameCount()),
                        options.screenshotPath.c_str());
        } else {
            runtime->EndFrame();
        }
        if (!running || session.stagesDone()) break;
    }
    const engine::FrameTimes t = dev.average();
    const engine::GlSceneRenderer::FrameCounts& drawn = runtime->sceneRenderer().lastFrame();
    char summary[512];
    std::snprintf(summary, sizeof summary,
                  "dentist: ran %lld frames, %.2f s of game time; last frames: CPU %.2f ms (game %.2f, render %.2f), "
                  "showing %.2f ms, %.0f fps; %lld of %lld frames late; last frame %d triangles in %d draw calls\n",
                  static_cast<long long>(session.frameCount()), session.gameTime(), t.game + t.render, t.game, t.render,
                  t.present, t.frame > 0.0 ? 1000.0 / t.frame : 0.0, dev.tally().late, dev.tally().frames,
                  drawn.triangles, drawn.drawCalls);
    // The run's last line, after whatever the game says as it closes.
    const int code = session.End(0);
    std::fputs(summary, stdout);
    return code;
}

}  // namespace dentist
