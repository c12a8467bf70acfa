/*
 * Builds one run of the game in dependency order, drives it frame by frame and saves the progress
 * at the end. Start opens the preferences, assets, SDK settings and trace, then creates the
 * engine, hangs the services on it and loads the first scene; Frame needs a Start that succeeded.
 * End tears the engine down before the last save, and the destructor calls it in case nobody did.
 * StartAutoPlayer and StopAutoPlayer switch the engine's input backend between the bot and the
 * script.
 */
#include "GameSession.h"

#include <cstdio>
#include <ctime>

#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/debug/DevPanel.h"
#include "engine/di/AssetStore.h"
#include "engine/events/Tracer.h"
#include "engine/input/InputChain.h"
#include "engine/input/ScriptedInput.h"
#include "engine/notifications/LocalNotifications.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsCommitter.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/ui/Canvas.h"
#include "game/debug/AutoPlayer.h"
#include "sdk/NKPCore.h"
#include "sdk/NKPRateUs.h"
#include "sdk/NKPSdk.h"
#include "sdk/NKPSettings.h"

namespace dentist {
namespace {

// The wall-clock time of day, as the player's clock shows it.
std::string TimeOfDay(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    char text[16] = "";
    // A time that cannot be converted leaves the text empty.
    if (const std::tm* local = std::localtime(&t)) std::strftime(text, sizeof text, "%H:%M:%S", local);
    return text;
}

}  // namespace

GameSession::GameSession(Options options, engine::ScriptedInput* input, FrontEnd frontEnd)
    : _options(std::move(options)),
      _frontEnd(std::move(frontEnd)),
      _input(input),
      _devPanel(std::make_unique<engine::DevPanel>()) {}

GameSession::~GameSession() {
    // End comes first, so the scenes are gone before the SDK is reset and the trace closed; it
    // does nothing if the run has already ended.
    End(0);
    NKPSdk::Reset();
    engine::Tracer::Close();
}

int GameSession::End(int exitCode) {
    // A repeated call hands back its own exitCode, even if the first one returned kExitUnsaved.
    if (_ended) return exitCode;
    _ended = true;
    // The scenes first: tearing them down may still write progress.
    if (_engine) _engine->Shutdown();
    _engine.reset();
    // Null when Start never got as far as an open preference file: there is nothing to save.
    if (!_prefs) return exitCode;
    _prefs->SaveAtExit(kExitPatience);
    // A failure with nothing pending only left earlier commits unsynced: they are in the file all the same.
    const bool lost = _prefs->dirty();
    if (lost)
        std::fprintf(stderr, "dentist: %s; the progress since %s was not saved\n", _prefs->lastError().c_str(),
                     TimeOfDay(_prefs->pendingSince()).c_str());
    _prefs.reset();  // lets go of the file for the next copy of the game
    // Lost progress takes precedence over the code passed in.
    return lost ? kExitUnsaved : exitCode;
}

bool GameSession::Start(std::string& error) {
    const std::string prefsPath = _options.prefsPath.empty() ? engine::SqlitePrefs::DefaultPath() : _options.prefsPath;
    if (prefsPath.empty()) {
        error = "no place for the saved progress: set HOME or XDG_DATA_HOME, or pass --prefs PATH";
        return false;
    }
    _prefs = engine::SqlitePrefs::Open(prefsPath, error);
    if (!_prefs) return false;

    const std::string assetsDir = _options.assetsDir.empty() ? DefaultAssetsDir() : _options.assetsDir;
    _assetStore = std::make_unique<engine::di::AssetStore>(assetsDir);
    _assets = std::make_unique<GameAssets>(*_assetStore);
    if (!_assetStore->ok()) {
        error = _assetStore->Report();
        return false;
    }
    if (auto problems = _assets->ReferenceProblems(); !problems.empty()) {
        error = "the configuration in " + assetsDir + " names things that do not exist:";
        for (const std::string& line : problems) error += "\n  " + line;
        return false;
    }

    for (const std::string& line : _assets->issuesLeftOut) engine::LogWarning("Stages:: " + line);

    const std::string sdkPath = _options.sdkSettings.empty() ? DefaultSdkSettings() : _options.sdkSettings;
    auto settings = NKPSettings::Load(sdkPath, error);
    if (!settings) return false;
    // Headless, videos end by themselves: a bot told to close them early has the stand-in end them so.
    if (_options.autoplay && _options.offers == "close-early")
        settings->rewardedOutcome = NKPSettings::RewardedOutcome::ClosedEarly;

    // Opened before the engine exists, so nothing raised during set-up or the first scene load
    // comes too early for the trace.
    if (!_options.tracePath.empty() && !engine::Tracer::Open(_options.tracePath)) {
        error = "cannot write the trace file " + _options.tracePath;
        return false;
    }

    _engine = std::make_unique<engine::Engine>();
    _platform = std::make_unique<engine::Platform>();
    _platform->ConfigureHeadless(_options.seed);
    _platform->Install(*_engine);
    // The screens lay out on the same pixels the pointer and the tools use (a window replaces it).
    _uiScreen = std::make_unique<engine::UiScreen>(engine::UiScreen{
        {static_cast<float>(_platform->screen.width()), static_cast<float>(_platform->screen.height())}});
    _engine->SetService<engine::UiScreen>(_uiScreen.get());
    engine::PrefsCommitter::Attach(*_engine, *_prefs, [](const std::string& why) { engine::LogError(why); });
    _notifications = std::make_unique<engine::LocalNotifications>(*_prefs);
    _notifications->Attach(*_engine);
    _engine->SetService<engine::di::AssetStore>(_assetStore.get());
    _engine->SetService<engine::DevPanel>(_devPanel.get());
    // Each action uses the comma operator to do its work and then return the text that is
    // reported.
    _devPanel->appActions = {
        {"autoplay", "Start autoplayer", [this] { return (StartAutoPlayer(), std::string("autoplayer started")); }},
        {"autoplay-stop", "Stop autoplayer", [this] { return (StopAutoPlayer(), std::string("autoplayer stopped")); }},
        // The store's dialog as the rating request shows it, without waiting for the studio upgrade.
        {"rating", "Show the rating dialog", [] { return (NKPRateUs::Popup(), std::string("rating dialog asked for")); }}};
    if (_input) {
        _engine->input().SetBackend(_input);
        // A script's debug lines reach the same operations as the panel; each says what it did.
        _input->SetDebugSink([this](const std::string& command, int line) {
            std::string message;
            const bool done = _devPanel->Run(command, message);
            const std::string text = "DevPanel:: line " + std::to_string(line) + ": " + message;
            if (done)
                engine::Log(text);
            else
                engine::LogWarning(text);
        });
    }
    // settings is moved away here, so the change for close-early has to come before this call.
    if (!NKPSdk::Install(*_engine, std::move(*settings), _options.analyticsPath, error)) return false;
    if (_frontEnd) _frontEnd(*_engine, *_platform);

    GameScenes::Register(*_engine, *_assets);
    _engine->LoadScene(GameScenes::kLoading, true);
    return true;
}

bool GameSession::Frame(double seconds) {
    // The frame runs to its end before either source of a quit request is looked at, the
    // application or the input.
    _engine->Frame(seconds);
    return !_platform->application.quitRequested() && !_engine->input().quitRequested();
}

// May be called again: the bot is created once, with its result line and gem setting, while
// offers, skipping and the input backend are set each time. That is how the bot takes the pointer
// back after StopAutoPlayer.
AutoPlayer& GameSession::StartAutoPlayer() {
    if (!_autoPlayer) {
        _autoPlayer = std::make_unique<AutoPlayer>(*_engine);
        _autoPlayer->onStageResult = [](const AutoPlayer::StageResult& r) {
            std::printf("%s\n", AutoPlayer::Describe(r).c_str());
            // Flushed so that a reader at the other end of a pipe sees each line as its stage
            // ends.
            std::fflush(stdout);
        };
        _autoPlayer->scatterGems = _options.scatterGems;
    }
    AutoPlayerWindows& windows = _autoPlayer->windows();
    // Only the two words tested change the behaviour; anything else, an empty string included,
    // means Watch.
    windows.offers = _options.offers == "refuse"        ? AutoPlayerWindows::Offers::Refuse
                     : _options.offers == "close-early" ? AutoPlayerWindows::Offers::CloseEarly
                                                        : AutoPlayerWindows::Offers::Watch;
    windows.skipEvery = _options.skipEvery;
    _autoPlayer->closeVideosEarly = windows.offers == AutoPlayerWindows::Offers::CloseEarly;
    // With a script the chain joins both, so it must exist before botInput is asked on the next
    // line; without one the bot itself is the backend.
    if (_input && !_botOverScript) _botOverScript = std::make_unique<engine::InputChain>(*_input, *_autoPlayer);
    _engine->input().SetBackend(botInput());
    return *_autoPlayer;
}

engine::InputBackend* GameSession::botInput() const {
    if (_botOverScript) return _botOverScript.get();
    return _autoPlayer.get();
}

void GameSession::StopAutoPlayer() {
    // Acts only while the bot still holds the input, so a backend set by someone else since then
    // stays. The bot object is kept, and with it the count that stagesDone reads.
    if (_engine && _autoPlayer && _engine->input().backend() == botInput()) _engine->input().SetBackend(_input);
}

bool GameSession::stagesDone() const {
    // A limit of 0 means none, and without a bot the answer is false.
    return _options.stages > 0 && _autoPlayer && _autoPlayer->finishedStages() >= _options.stages;
}

// Both counters read 0 before Start has made the engine and after End has dropped it.
std::int64_t GameSession::frameCount() const { return _engine ? _engine->time().frameCount() : 0; }
double GameSession::gameTime() const { return _engine ? _engine->time().time() : 0.0; }

}  // namespace dentist
