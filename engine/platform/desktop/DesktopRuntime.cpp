#include "engine/platform/desktop/DesktopRuntime.h"

#include <algorithm>

#include "engine/audio/desktop/SdlMixerAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/debug/DevPanel.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/desktop/SdlHaptics.h"
#include "engine/platform/desktop/SdlInput.h"
#include "engine/render/desktop/Gl.h"
#include "engine/render/desktop/GlSceneRenderer.h"
#include "engine/render/desktop/GlSceneTarget.h"
#include "engine/render/desktop/PngWriter.h"
#include "engine/ui/desktop/ScreenDrawing.h"
#include "engine/ui/desktop/UiPainter.h"

#ifndef DENTIST_FONT_PATH
#define DENTIST_FONT_PATH "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
#endif

namespace engine {

// The window's input, or a script's, then the screen size, then the overlays: the developer overlay,
// then the others topmost first.
class DesktopRuntime::WindowInput : public InputBackend {
public:
    explicit WindowInput(DesktopRuntime& runtime) : _runtime(&runtime), _sdl(*runtime._window) {
        // The developer panel sees the window's events first; closed, it takes none.
        ImGuiDevPanel* panel = runtime._devPanel.get();
        _sdl.SetEventFilter([panel](const void* event) { return panel->HandleEvent(event); });
    }

    void Poll(std::int64_t frame, InputSnapshot& snapshot) override {
        StartFrame(_window);
        _sdl.Poll(frame, _window);
        if (InputBackend* script = _runtime->_script) {
            StartFrame(_scripted);
            script->Poll(frame, _scripted);
            snapshot = _scripted;
            // The window's own keys still count (the developer overlay's), and so does its close button.
            for (std::size_t i = 0; i < snapshot.keysHeld.size(); ++i) {
                snapshot.keysHeld[i] = snapshot.keysHeld[i] || _window.keysHeld[i];
                snapshot.keysPressed[i] = snapshot.keysPressed[i] || _window.keysPressed[i];
            }
            snapshot.quitRequested = snapshot.quitRequested || _window.quitRequested;
        } else {
            snapshot = _window;
        }
        _runtime->RefreshScreen();
        // The developer panel's and overlay's keys work whatever else is on screen.
        _runtime->_devPanel->FilterInput(snapshot);
        _runtime->_dev.FilterInput(snapshot);
        for (auto it = _runtime->_overlays.rbegin(); it != _runtime->_overlays.rend(); ++it)
            (*it)->FilterInput(snapshot);
    }

private:
    // Each source keeps its own state from frame to frame (what is held), so that an overlay taking
    // the pointer in one frame does not change what the source reports in the next.
    static void StartFrame(InputSnapshot& s) {
        s.keysPressed.fill(false);
        s.quitRequested = false;
    }

    DesktopRuntime* _runtime;
    SdlInput _sdl;
    InputSnapshot _window;
    InputSnapshot _scripted;
};

DesktopRuntime::DesktopRuntime() = default;

DesktopRuntime::~DesktopRuntime() {
    // GL objects go while the context still exists.
    _input.reset();
    _devPanel.reset();
    _painter.reset();
    _sceneTarget.reset();
    _scene.reset();
    _audio.reset();
    _haptics.reset();
    _window.reset();
}

std::unique_ptr<DesktopRuntime> DesktopRuntime::Open(const DesktopSettings& settings, std::string& error) {
    std::unique_ptr<DesktopRuntime> rt(new DesktopRuntime());
    rt->_window = SdlWindow::Open(settings.window, error);
    if (!rt->_window) return nullptr;
    rt->_scene = GlSceneRenderer::Create(error);
    if (!rt->_scene) return nullptr;
    if (rt->_window->softwareGl()) {
        rt->_scene->SetHandOverTriangles(GlSceneRenderer::kSoftwareHandOverTriangles);
        rt->_stretchScene = true;
    }
    rt->_smooth = settings.smoothEdges;
    rt->_sceneTarget = gl::GlSceneTarget::Create(error);
    if (!rt->_sceneTarget) return nullptr;
    rt->_painter = UiPainter::Create(settings.fontPath.empty() ? DENTIST_FONT_PATH : settings.fontPath, error);
    if (!rt->_painter) return nullptr;
    if (settings.sound) {
        std::string why;
        rt->_audio = SdlMixerAudioBackend::Open(why);
        if (!rt->_audio) Log("Audio:: " + why + "; the game runs silent");
    }
    rt->_haptics = std::make_unique<SdlHaptics>();
    rt->_devPanel = std::make_unique<ImGuiDevPanel>(*rt->_window, rt->_dev);
    rt->_input = std::make_unique<WindowInput>(*rt);
    rt->_pace = settings.pace;
    rt->_title = settings.window.title;
    rt->_fallbackFps = std::max(settings.fallbackFrameRate, 0);
    rt->_drawable = rt->_window->drawableSize();
    Log("Window:: " + std::to_string(rt->_drawable.x) + "x" + std::to_string(rt->_drawable.y) + ", " +
        rt->_window->description() + (rt->_window->vsync() ? ", vsync" : ", no vsync"));
    return rt;
}

void DesktopRuntime::Install(Engine& engine) {
    _engine = &engine;
    _screen = engine.service<Screen>();
    engine.SetService<UiScreen>(&_uiScreen);
    if (_audio) engine.SetService<AudioBackend>(_audio.get());
    engine.SetService<Haptics>(_haptics.get());
    engine.input().SetBackend(_input.get());
    const Application* app = engine.service<Application>();
    _devPanel->SetModel(engine.service<DevPanel>(), app && app->debugBuild());
    engine.AddFrameObserver([this, &engine] { RenderFrame(engine); });
    _drawable = {-1, -1};  // the screen learns its size and density now
    RefreshScreen();
}

void DesktopRuntime::SetScriptedInput(InputBackend* script) {
    _script = script;
    if (_engine) _engine->input().SetBackend(_input.get());
}

void DesktopRuntime::RefreshScreen() {
    const glm::ivec2 size = _window->drawableSize();
    if (size == _drawable) return;
    _drawable = size;
    _uiScreen.size = glm::vec2(size);
    if (_screen) {
        _screen->SetSize(size.x, size.y);
        _screen->SetReportedDpi(_window->reportedDpi());
    }
}

void DesktopRuntime::RenderFrame(Engine& engine) {
    PresentPending();
    const double start = SdlWindow::Now();
    _drewThisFrame = true;
    if (_drawable.x > 0 && _drawable.y > 0) {
        // The 3D scene is drawn offscreen and put onto the window with its edges smoothed; on a software
        // GL a large window draws it at fewer pixels and stretches it. The screens draw at the window's
        // own size over it.
        const glm::ivec2 scene = _stretchScene ? gl::GlSceneTarget::SizeFor(_drawable, kSoftwareScenePixels) : _drawable;
        const bool offscreen = (scene != _drawable || _smooth) && _sceneTarget->Bind(scene);
        _scene->SetTargetSize(offscreen ? scene : _drawable);
        _scene->Render(engine);
        if (offscreen) _sceneTarget->StretchOnto(_drawable, _smooth);
        _painter->Begin(_drawable);
        const int drawn = DrawScreens(engine, *_painter);
        if (drawn == 0 && _scene->lastFrame().cameras == 0)
            DrawIdleScreen(*_painter, glm::vec2(_drawable), _title, engine.time().realtimeSinceStartup());
        _painter->End();
    }
    _renderSeconds += SdlWindow::Now() - start;
}

double DesktopRuntime::BeginFrame() {
    const double now = SdlWindow::Now();
    const bool first = _frameStart == 0.0;
    const double seconds = first ? 1.0 / 60.0 : now - _frameStart;
    if (!first) {
        _last.frame = seconds * 1000.0;
        const int fps = pacedFrameRate();
        _last.budget = fps > 0 ? 1000.0 / fps : 0.0;
        _dev.AddFrame(_last);
    }
    for (Overlay* overlay : _overlays) overlay->Update(seconds);
    _dev.Update(seconds);
    _frameStart = now;
    _renderSeconds = 0.0;
    _presentSeconds = 0.0;
    return seconds;
}

void DesktopRuntime::EndFrame() {
    std::string unused;
    EndFrame({}, unused);
}

void DesktopRuntime::PresentPending() {
    if (!_swapPending) return;
    const double start = SdlWindow::Now();
    _window->Present();
    _swapPending = false;
    _presentSeconds += SdlWindow::Now() - start;
}

bool DesktopRuntime::EndFrame(const std::string& screenshotPath, std::string& error) {
    if (!_drewThisFrame) {
        // No engine frame drew this time: show the last one and start from a clean surface.
        PresentPending();
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const double overlaysStart = SdlWindow::Now();
    _last.game = std::max(0.0, overlaysStart - _frameStart - _renderSeconds - _presentSeconds) * 1000.0;
    if (_drawable.x > 0 && _drawable.y > 0) {
        _painter->Begin(_drawable);
        for (Overlay* overlay : _overlays) overlay->Draw(*_painter, glm::vec2(_drawable));
        _dev.Draw(*_painter, glm::vec2(_drawable));
        _painter->End();
        _devPanel->Render(_drawable);
    }
    bool ok = true;
    if (!screenshotPath.empty()) ok = WritePng(screenshotPath, ReadPixels(), error);
    // The frame is handed over now and shown when the next one is about to draw: meanwhile GL (with
    // Mesa's software renderer, its threads) turns it into pixels while the game runs its next frame.
    glFlush();
    _swapPending = true;
    _drewThisFrame = false;
    _last.render = (_renderSeconds + SdlWindow::Now() - overlaysStart) * 1000.0;
    _last.present = _presentSeconds * 1000.0;
    Pace();
    return ok;
}

int DesktopRuntime::pacedFrameRate() const {
    if (!_pace) return 0;
    const Application* app = _engine ? _engine->service<Application>() : nullptr;
    return std::max(app && app->targetFrameRate() > 0 ? app->targetFrameRate() : _fallbackFps, 0);
}

void DesktopRuntime::Pace() {
    const int target = pacedFrameRate();
    if (target <= 0) return;
    // With vsync the swap has waited already; the slack keeps this wait from ever making a frame miss
    // its refresh, while still holding back a display that swaps without waiting (a virtual one).
    const double slack = _window->vsync() ? 0.002 : 0.0;
    SdlWindow::SleepUntil(_frameStart + 1.0 / target - slack);
}

PixelImage DesktopRuntime::ReadPixels() const {
    PixelImage image;
    const glm::ivec2 size = _window->drawableSize();
    if (size.x <= 0 || size.y <= 0) return image;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    image.width = size.x;
    image.height = size.y;
    image.channels = 3;
    image.pixels.resize(image.rowBytes() * static_cast<std::size_t>(size.y));
    // GL rows run from the bottom, picture rows from the top.
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* src = &rgba[static_cast<std::size_t>((size.y - 1 - y) * size.x) * 4];
        std::uint8_t* dst = &image.pixels[image.rowBytes() * static_cast<std::size_t>(y)];
        for (int x = 0; x < size.x; ++x) {
            dst[x * 3 + 0] = src[x * 4 + 0];
            dst[x * 3 + 1] = src[x * 4 + 1];
            dst[x * 3 + 2] = src[x * 4 + 2];
        }
    }
    return image;
}

}  // namespace engine
