#pragma once

#include <glm/vec2.hpp>

namespace engine::gl {

// An offscreen colour and depth surface the 3D scene can be drawn into at fewer pixels than the
// window has, then stretched onto the window (with filtering) before the screens draw over it at the
// window's own size. Needs a current GL context for its whole life.
class GlSceneTarget {
public:
    GlSceneTarget() = default;
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;
    ~GlSceneTarget();

    // The size to draw a scene at for a window of `window` pixels so that it has at most `maxPixels`
    // pixels, keeping its shape: the window's own size when it has no more than that.
    static glm::ivec2 SizeFor(glm::ivec2 window, long long maxPixels);

    // Makes the surface `size` (remade when that changes) and draws into it from now on. False, with
    // the default framebuffer bound again, when GL cannot make it.
    bool Bind(glm::ivec2 size);
    // Stretches what was drawn onto the window's framebuffer, `window` pixels, and binds that again.
    void StretchOnto(glm::ivec2 window);

private:
    void Release();

    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
    glm::ivec2 _size{0, 0};
    bool _broken = false;  // GL refused the surface once: not asked again
};

}  // namespace engine::gl
