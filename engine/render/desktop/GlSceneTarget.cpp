#include "engine/render/desktop/GlSceneTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/render/desktop/Gl.h"

namespace engine::gl {

GlSceneTarget::~GlSceneTarget() { Release(); }

glm::ivec2 GlSceneTarget::SizeFor(glm::ivec2 window, long long maxPixels) {
    const long long pixels = static_cast<long long>(window.x) * window.y;
    if (maxPixels <= 0 || pixels <= maxPixels) return window;
    const double scale = std::sqrt(static_cast<double>(maxPixels) / static_cast<double>(pixels));
    return {std::max(1, static_cast<int>(window.x * scale)), std::max(1, static_cast<int>(window.y * scale))};
}

bool GlSceneTarget::Bind(glm::ivec2 size) {
    if (_broken) return false;
    if (size != _size) {
        Release();
        glGenFramebuffers(1, &_framebuffer);
        glGenRenderbuffers(1, &_color);
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Release();
            _broken = true;
            return false;
        }
        _size = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return true;
}

void GlSceneTarget::StretchOnto(glm::ivec2 window) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlSceneTarget::Release() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_color) glDeleteRenderbuffers(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    _framebuffer = _color = _depth = 0;
    _size = {0, 0};
}

}  // namespace engine::gl
