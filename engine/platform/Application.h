#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/UrlOpener.h"

namespace engine {

// The running application as game code sees it: frame-rate target, quitting, opening web pages.
class Application {
public:
    // Headless by default: addresses are recorded, never opened. The desktop app installs a
    // SystemUrlOpener.
    Application();

    // Frames per second the main loop aims for; -1 lets the platform choose.
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Asks the main loop to end after the current frame.
    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

    // Opens an http:// or https:// address in the browser. Anything else (other schemes, no host,
    // spaces, control or non-ASCII characters) is refused with a log line. True when handed over.
    bool OpenURL(std::string_view url);
    // Empty when the address may be opened, else why not.
    static std::string_view CheckURL(std::string_view url);

    // A build for testers, with the developer tools (the debug screen, the developer panel); a release
    // build hides them. Set by the build (DENTIST_DEBUG_TOOLS); tests may switch it.
    bool debugBuild() const { return _debugBuild; }
    void SetDebugBuild(bool debug) { _debugBuild = debug; }

    // A null opener puts the recording one back.
    void SetUrlOpener(std::unique_ptr<UrlOpener> opener);
    UrlOpener& urlOpener() const { return *_opener; }

private:
    int _targetFrameRate = -1;
    bool _quitRequested = false;
    bool _debugBuild;
    std::unique_ptr<UrlOpener> _opener;
};

}  // namespace engine
