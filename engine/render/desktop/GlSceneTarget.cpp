/*
 * Owns an offscreen framebuffer with a colour texture and a depth renderbuffer, and copies that
 * texture onto the window with one large triangle. A frame goes Bind, then the scene's drawing,
 * then StretchOnto, which relies on the size and texture a successful Bind left behind. Those
 * surfaces are rebuilt when Bind sees a new size, while the shader program and vertex array from
 * Create last as long as the object. One failed build sets _broken, and later Binds then return
 * false at once.
 */
#include "engine/render/desktop/GlSceneTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/render/desktop/Gl.h"
#include "engine/render/desktop/GlProgram.h"

namespace engine::gl {
namespace {

// One triangle that covers the window; its texture coordinates run 0..1 across the window.
constexpr const char* kVertexShader = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Edge smoothing: the brightness of the pixel's four diagonal neighbours tells which way an edge runs
// through it; where the contrast is high, the pixel takes the mean of two samples along the edge.
// Flat areas are left as they are.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
uniform vec2 uTexel;   // one pixel of the scene, in texture coordinates
uniform float uSmooth; // 0: copy
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 centre = texture(uScene, vUv).rgb;
    if (uSmooth < 0.5) { fragColor = vec4(centre, 1.0); return; }
    float nw = Luma(texture(uScene, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
    float ne = Luma(texture(uScene, vUv + vec2(1.0, 1.0) * uTexel).rgb);
    float sw = Luma(texture(uScene, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
    float se = Luma(texture(uScene, vUv + vec2(1.0, -1.0) * uTexel).rgb);
    float m = Luma(centre);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.05, hi * 0.125)) { fragColor = vec4(centre, 1.0); return; }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    fragColor = vec4(0.5 * (texture(uScene, vUv + dir * (1.0 / 3.0 - 0.5)).rgb +
                            texture(uScene, vUv + dir * (2.0 / 3.0 - 0.5)).rgb), 1.0);
}
)";

}  // namespace

GlSceneTarget::GlSceneTarget() = default;

std::unique_ptr<GlSceneTarget> GlSceneTarget::Create(std::string& error) {
    std::unique_ptr<GlSceneTarget> target(new GlSceneTarget());
    target->_program = std::make_unique<GlProgram>();
    if (!target->_program->Build(kVertexShader, kFragmentShader, error)) return nullptr;
    target->_texelUniform = target->_program->Uniform("uTexel");
    target->_smoothUniform = target->_program->Uniform("uSmooth");
    // glUniform1i writes to the program in use, so Use has to come first. The program keeps the
    // value, so tying the sampler to texture unit 0 once is enough for StretchOnto, which binds
    // the texture there.
    target->_program->Use();
    glUniform1i(target->_program->Uniform("uScene"), 0);
    glUseProgram(0);
    // Holds no attributes, since the vertex shader derives its corners from gl_VertexID: 0, 1 and
    // 2 land on (-1,-1), (3,-1) and (-1,3). A core profile still needs a vertex array bound to
    // draw.
    glGenVertexArrays(1, &target->_vao);
    return target;
}

GlSceneTarget::~GlSceneTarget() {
    Release();
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

// The pixel count grows with the square of the scale, hence the root: 3840x2160 with a limit of
// 2073600 gives sqrt(0.25) = 0.5, so 1920x1080. A limit of zero or less means no limit.
glm::ivec2 GlSceneTarget::SizeFor(glm::ivec2 window, long long maxPixels) {
    const long long pixels = static_cast<long long>(window.x) * window.y;
    if (maxPixels <= 0 || pixels <= maxPixels) return window;
    const double scale = std::sqrt(static_cast<double>(maxPixels) / static_cast<double>(pixels));
    // The casts round both sides down, and the minimum of 1 keeps a very thin window from getting
    // a side of zero pixels.
    return {std::max(1, static_cast<int>(window.x * scale)), std::max(1, static_cast<int>(window.y * scale))};
}

bool GlSceneTarget::Bind(glm::ivec2 size) {
    if (_broken) return false;
    if (size != _size) {
        Release();
        glGenFramebuffers(1, &_framebuffer);
        glGenTextures(1, &_color);
        glBindTexture(GL_TEXTURE_2D, _color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // GL's default minifying filter expects mipmaps, and without them this texture would be
        // incomplete. Linear filtering also serves the stretch and the smoothing samples that fall
        // between pixels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // At the border the diagonal neighbours lie outside the texture; clamping repeats the edge
        // pixel instead of wrapping to the opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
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

void GlSceneTarget::StretchOnto(glm::ivec2 window, bool smooth) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _program->Use();
    // Taken from the scene's size, not the window's, because the shader steps between scene
    // pixels: a scene 1920 wide gives 1/1920.
    glUniform2f(_texelUniform, 1.0f / static_cast<float>(_size.x), 1.0f / static_cast<float>(_size.y));
    glUniform1f(_smoothUniform, smooth ? 1.0f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _color);
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    // glClear leaves the depth buffer untouched while the mask is off, so it is turned on again
    // here. Depth test, blending and culling stay disabled, and the viewport keeps the window's
    // size.
    glDepthMask(GL_TRUE);
}

// Leaves the names at 0 and the size at 0x0, so a second call deletes nothing and the next Bind
// with a real size builds anew.
void GlSceneTarget::Release() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_color) glDeleteTextures(1, &_color);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    _framebuffer = _color = _depth = 0;
    _size = {0, 0};
}

}  // namespace engine::gl
