#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Options.h"

namespace engine {
class DevPanel;
class Engine;
class InputBackend;
class InputChain;
class LocalNotifications;
class SqlitePrefs;
class ScriptedInput;
struct UiScreen;
struct Platform;
namespace di {
class AssetStore;
}
}  // namespace engine
struct GameAssets;
class AutoPlayer;

namespace dentist {

// One run of the game: the engine with its services, the saved progress, the shipped assets and the
// publisher services stand-in, set up from the command line.
class GameSession {
public:
    // Puts a front end in place (the window's screen, input, sound and adverts): called once the
    // engine, its platform services and the SDK exist, before the first scene loads. Without one the
    // session is headless.
    using FrontEnd = std::function<void(engine::Engine&, engine::Platform&)>;

    // The exit code of a run whose progress could not be saved.
    static constexpr int kExitUnsaved = 3;
    // How long the last save waits for another program that holds the preference file.
    static constexpr std::chrono::milliseconds kExitPatience{2000};

    // `input` is the --input script, read and checked before anything started (null: none); it must
    // outlive the session.
    explicit GameSession(Options options, engine::ScriptedInput* input = nullptr, FrontEnd frontEnd = {});
    ~GameSession();  // ends the run, when End has not

    // Opens every other file the run needs; false, with one line in `error`, when one cannot be used.
    bool Start(std::string& error);
    // One frame of `seconds`; false once the game asked to quit.
    bool Frame(double seconds);
    engine::Engine& engine() { return *_engine; }
    // The --input script, or null.
    engine::ScriptedInput* scriptedInput() const { return _input; }
    // Hands the pointer to the bot (it replaces any other input); each finished stage prints one line.
    AutoPlayer& StartAutoPlayer();
    AutoPlayer* autoPlayer() const { return _autoPlayer.get(); }
    // What plays once the bot started: the bot, and under it the --input script, whose debug lines go on.
    engine::InputBackend* botInput() const;
    // Gives the pointer back to the --input script (or to nobody) after the bot.
    void StopAutoPlayer();
    // The developer tools' panel (an engine service): the game's debug screen fills it, the window draws
    // it, the --input script's "debug" lines run its commands.
    engine::DevPanel& devPanel() { return *_devPanel; }
    // The run has played the number of stages asked for with --stages.
    bool stagesDone() const;
    std::int64_t frameCount() const;
    double gameTime() const;

    // Tears the scenes down and saves the progress, waiting up to kExitPatience for another program that
    // holds the file; then closes the store. Returns `exitCode`, or kExitUnsaved when progress could not
    // be saved, which it tells the player in one line on stderr. Only the first call does anything.
    int End(int exitCode);

private:
    Options _options;
    bool _ended = false;
    FrontEnd _frontEnd;
    std::unique_ptr<engine::Platform> _platform;
    std::unique_ptr<engine::SqlitePrefs> _prefs;
    std::unique_ptr<engine::di::AssetStore> _assetStore;
    std::unique_ptr<GameAssets> _assets;
    engine::ScriptedInput* _input;
    std::unique_ptr<engine::UiScreen> _uiScreen;
    std::unique_ptr<engine::LocalNotifications> _notifications;  // keeps its reminders in _prefs
    std::unique_ptr<engine::DevPanel> _devPanel;                 // outlives the scenes that fill it
    std::unique_ptr<AutoPlayer> _autoPlayer;  // after the engine: unsubscribes once the scenes are gone
    std::unique_ptr<engine::InputChain> _botOverScript;
    std::unique_ptr<engine::Engine> _engine;  // last: goes first, while the services it uses still exist
};

}  // namespace dentist
