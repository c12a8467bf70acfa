#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/desktop/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/desktop/DevOverlay.h"
#include "engine/ui/desktop/ImGuiDevPanel.h"

namespace engine {

class Engine;
class GlSceneRenderer;
class InputBackend;
class Overlay;
class Screen;
class SdlMixerAudioBackend;
class SdlHaptics;
class UiPainter;
struct PixelImage;
namespace gl {
class GlSceneTarget;
}

struct DesktopSettings {
    WindowSettings window;
    bool sound = true;
    std::string fontPath;  // empty: the font the build was set up with (DejaVu Sans Bold)
    // Frames are paced to the game's target frame rate (Application::targetFrameRate), or to this
    // many per second when it sets none. Off runs as fast as the machine can (screenshots).
    bool pace = true;
    int fallbackFrameRate = 60;
    // The 3D scene's edges are smoothed (a pass over the drawn scene).
    bool smoothEdges = true;
};

// Everything the game needs from a desktop: the window with its GL context, the input, the 3D
// renderer, the screens, the overlays and the sound. One frame of the window goes:
//
//     const double seconds = runtime.BeginFrame();   // overlays advance; the real frame time
//     engine.Frame(seconds);                         // input is polled first, the scene drawn after
//                                                    // LateUpdate (a frame observer)
//     runtime.EndFrame();                            // overlays drawn, screenshot, pacing
//
// A frame is shown when the next one is about to draw (after that one's LateUpdate), so that turning
// it into pixels overlaps the game's next frame instead of holding it up: the window runs a frame
// behind the game. The runtime must outlive the engine it is installed in.
class DesktopRuntime {
public:
    // With a software GL the 3D scene is drawn at no more pixels than this (the default window's),
    // since turning triangles into pixels on the CPU costs with every pixel; a larger window gets it
    // stretched, under screens drawn at its own size.
    static constexpr long long kSoftwareScenePixels = 540LL * 960LL;

    // Null, with one line in `error`, when there is no display or no OpenGL 3.3; the game then runs
    // headless. No sound device is not an error: the game runs silent (logged once).
    static std::unique_ptr<DesktopRuntime> Open(const DesktopSettings& settings, std::string& error);
    DesktopRuntime(const DesktopRuntime&) = delete;
    DesktopRuntime& operator=(const DesktopRuntime&) = delete;
    ~DesktopRuntime();

    // Makes the window the engine's screen (its Screen service, if any, and the canvases' UiScreen),
    // its input, its sound output and its renderer. Once per engine.
    void Install(Engine& engine);
    // Pointer and keys come from `script` (an input script, the autoplayer) instead of the window, which
    // still handles its close button, its size and the overlays' keys; the runtime takes the engine's
    // input back if something else took it. Null goes back to the window.
    void SetScriptedInput(InputBackend* script);

    // Drawn after the screens in the order added (the last on top); not owned.
    void AddOverlay(Overlay& overlay) { _overlays.push_back(&overlay); }
    DevOverlay& devOverlay() { return _dev; }
    // The developer panel (F2), showing the engine's DevPanel service of the installed engine.
    ImGuiDevPanel& devPanel() { return *_devPanel; }

    double BeginFrame();
    // Draws the overlays and hands the frame over; with a path, writes it as a PNG first (false, with
    // the reason in `error`, when that fails; the frame goes on all the same).
    bool EndFrame(const std::string& screenshotPath, std::string& error);
    void EndFrame();
    // The frame drawn so far (before EndFrame shows it), rows from the top.
    PixelImage ReadPixels() const;

    SdlWindow& window() { return *_window; }
    GlSceneRenderer& sceneRenderer() { return *_scene; }
    UiPainter& painter() { return *_painter; }
    SdlMixerAudioBackend* audio() { return _audio.get(); }
    const FrameTimes& lastFrame() const { return _last; }

private:
    class WindowInput;
    DesktopRuntime();
    void RefreshScreen();
    void RenderFrame(Engine& engine);
    void PresentPending();
    void Pace();
    // Frames a second the frames are paced to; 0 when they are not.
    int pacedFrameRate() const;

    std::unique_ptr<SdlWindow> _window;  // first: the GL objects below go before its context
    std::unique_ptr<SdlMixerAudioBackend> _audio;
    std::unique_ptr<SdlHaptics> _haptics;
    std::unique_ptr<GlSceneRenderer> _scene;
    std::unique_ptr<gl::GlSceneTarget> _sceneTarget;
    bool _smooth = true;
    bool _stretchScene = false;  // a software GL: a large window's scene is drawn smaller
    std::unique_ptr<UiPainter> _painter;
    std::unique_ptr<ImGuiDevPanel> _devPanel;
    std::unique_ptr<WindowInput> _input;
    InputBackend* _script = nullptr;
    Engine* _engine = nullptr;
    Screen* _screen = nullptr;
    UiScreen _uiScreen;
    glm::ivec2 _drawable{0, 0};
    std::vector<Overlay*> _overlays;
    DevOverlay _dev;
    std::string _title;
    bool _pace = true;
    int _fallbackFps = 60;

    double _frameStart = 0.0;
    double _renderSeconds = 0.0;
    double _presentSeconds = 0.0;
    bool _swapPending = false;  // a finished frame waits to be shown
    bool _drewThisFrame = false;
    FrameTimes _last;
};

}  // namespace engine
