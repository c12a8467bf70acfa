/*
 * Opens the window with its OpenGL context and wraps the SDL calls for its size, frame swap and
 * clock. Open builds everything in an Impl that cleans up after itself, so a failure at any step
 * just returns null with the reason. Only when window and context both exist is the SdlWindow made
 * around them, and then the swap interval and the renderer's name are settled.
 */
#include "engine/platform/desktop/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/render/desktop/Gl.h"

namespace engine {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // Runs for a half-built Impl too, hence the null checks. The context goes before its window,
    // and the video subsystem last; that call pairs with the successful init in Open.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// A usable height of 1000 gives 900, and a width of 506 after integer division. The floor of 320
// gives 180 x 320, the same as the minimum size set in Open.
glm::ivec2 DefaultSize() {
    int height = WindowSettings::kDefaultHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = std::min(height, usable.h * 9 / 10);
    height = std::max(height, 320);
    return {height * 9 / 16, height};
}

std::string GlString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "?";
}

}  // namespace

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

void* SdlWindow::nativeWindow() const { return _impl->window; }
void* SdlWindow::glContext() const { return _impl->context; }
// Defaulted here because unique_ptr needs the complete Impl to delete it.
SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Made only after the init succeeded, since its destructor shuts the subsystem down again.
    auto impl = std::make_unique<Impl>();
    // Without a display SDL falls back on drivers that show nothing; a window there is only wanted
    // when asked for by name (SDL_VIDEODRIVER=offscreen renders without any display server).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        error = "no display (SDL found only its " + driver + " video driver)";
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // Both sides must be positive; 800 x 0 gets the default size as a whole.
    const glm::ivec2 size = settings.size.x > 0 && settings.size.y > 0 ? settings.size : DefaultSize();
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 180, 320);
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow(std::move(impl)));
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
    // current. If the driver refuses, vsync() reports false.
    window->_vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!window->_vsync) SDL_GL_SetSwapInterval(0);
    const std::string renderer = GlString(GL_RENDERER);
    window->_description = "OpenGL " + GlString(GL_VERSION) + " on " + renderer + " (" + driver + ")";
    // The renderer string carries more than the bare name, so a substring is enough to match.
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (renderer.find(software) != std::string::npos) window->_softwareGl = true;
    return window;
}

glm::ivec2 SdlWindow::drawableSize() const {
    glm::ivec2 s{0, 0};
    SDL_GL_GetDrawableSize(_impl->window, &s.x, &s.y);
    return s;
}

glm::ivec2 SdlWindow::windowSize() const {
    glm::ivec2 s{0, 0};
    SDL_GetWindowSize(_impl->window, &s.x, &s.y);
    return s;
}

float SdlWindow::reportedDpi() const {
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(_impl->window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) return 0.0f;
    return dpi;
}

void SdlWindow::Present() { SDL_GL_SwapWindow(_impl->window); }

double SdlWindow::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindow::SleepUntil(double time) {
    const double left = time - Now();
    // SDL_Delay may overrun, so it stops about a millisecond early and the loop below spins out
    // the rest: with 10 ms left it sleeps 9. Under 2 ms it only spins, and a time already past
    // returns at once.
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    while (Now() < time) {
    }
}

}  // namespace engine
