#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace engine {

struct WindowSettings {
    std::string title = "Dentist Studio";
    // Pixels; 0 x 0 picks the portrait default: 9:16, as tall as kDefaultHeight or 90% of the
    // display, whichever is smaller.
    glm::ivec2 size{0, 0};
    bool vsync = true;

    static constexpr int kDefaultHeight = 960;
};

// The game's window with its OpenGL 3.3 core context, current on the calling thread from Open until
// the window goes. SDL types stay inside the .cpp.
class SdlWindow {
public:
    // Null, with one line in `error`, when there is no display or no usable GL context.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // The surface drawn into, in pixels (larger than the window's size on high-density screens).
    glm::ivec2 drawableSize() const;
    // The window's size in the units mouse events come in.
    glm::ivec2 windowSize() const;
    // What the display reports, 0 when it cannot tell (X servers without a monitor).
    float reportedDpi() const;
    // Swapping waits for the display's refresh.
    bool vsync() const { return _vsync; }
    // "OpenGL <version> on <renderer>", for the log.
    const std::string& description() const { return _description; }
    // GL draws on the CPU (Mesa's llvmpipe or softpipe, or another software rasterizer).
    bool softwareGl() const { return _softwareGl; }

    // The SDL_Window and its SDL_GLContext, for another desktop backend that draws into the window
    // (the developer panel).
    void* nativeWindow() const;
    void* glContext() const;

    // Shows the frame drawn since the last call.
    void Present();
    // Seconds on a steady clock, for frame timing and pacing.
    static double Now();
    // Sleeps until Now() reaches `time` (to well under a millisecond: the last one is waited out).
    static void SleepUntil(double time);

private:
    struct Impl;
    explicit SdlWindow(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> _impl;
    bool _vsync = false;
    bool _softwareGl = false;
    std::string _description;
};

}  // namespace engine
