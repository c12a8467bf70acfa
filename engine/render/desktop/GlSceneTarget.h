#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace engine::gl {

class GlProgram;

// An offscreen colour and depth surface the 3D scene is drawn into, then put onto the window before
// the screens draw over it at the window's own size. Putting it there smooths the scene's edges (a
// pass that blends each pixel along the edge it sits on, where the colour changes sharply) and, on a
// software GL, stretches a scene drawn at fewer pixels than a large window has. Needs a current GL
// context for its whole life.
class GlSceneTarget {
public:
    // Null, with the reason in `error`, when the smoothing shader does not build.
    static std::unique_ptr<GlSceneTarget> Create(std::string& error);
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;
    ~GlSceneTarget();

    // The size to draw a scene at for a window of `window` pixels so that it has at most `maxPixels`
    // pixels, keeping its shape: the window's own size when it has no more than that.
    static glm::ivec2 SizeFor(glm::ivec2 window, long long maxPixels);

    // Makes the surface `size` (remade when that changes) and draws into it from now on. False, with
    // the default framebuffer bound again, when GL cannot make it.
    bool Bind(glm::ivec2 size);
    // Draws what was drawn onto the window's framebuffer, `window` pixels (smoothed when `smooth`), and
    // binds that again.
    void StretchOnto(glm::ivec2 window, bool smooth = true);

private:
    GlSceneTarget();
    void Release();

    std::unique_ptr<GlProgram> _program;
    int _texelUniform = -1, _smoothUniform = -1;
    unsigned _vao = 0;
    unsigned _framebuffer = 0;
    unsigned _color = 0;  // a texture
    unsigned _depth = 0;
    glm::ivec2 _size{0, 0};
    bool _broken = false;  // GL refused the surface once: not asked again
};

}  // namespace engine::gl
