/*
 * Turns the live particles of several systems into one instanced draw of camera-facing quads.
 * Create builds the program and a vertex array that pairs four fixed corners with a per-instance
 * sprite stream. Draw then refills that stream on the CPU for each call, asking Fade for each
 * particle's opacity and leaving out the ones that would not show. Draw changes blending, depth
 * writes and culling without putting them back, so its caller has to reset them, and it relies on
 * the caller's depth test.
 */
#include "engine/render/desktop/GlParticles.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/desktop/Gl.h"
#include "engine/render/desktop/GlProgram.h"
#include "engine/render/desktop/GlStreamBuffer.h"

namespace engine::gl {
namespace {

// Corners run from -1 to 1, so half the size scales them: a size of 2 spans one unit to each side
// of the centre.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 p = aCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (0.5 * aCenterSize.w);
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// The sprite is solid out to 0.55 of its radius and fades to nothing at 1.0; at 0.775, midway,
// alpha is halved. The quad's corners lie about 1.41 out and are discarded.
constexpr const char* kFragmentShader = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float a = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
    if (a <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

}  // namespace

GlParticles::GlParticles() : _program(std::make_unique<GlProgram>()), _sprites(std::make_unique<GlStreamBuffer>()) {}

// Needs the GL context still current. The names stay 0 when Create gave up before making them,
// hence the tests.
GlParticles::~GlParticles() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_corners) glDeleteBuffers(1, &_corners);
}

std::unique_ptr<GlParticles> GlParticles::Create(std::string& error) {
    std::unique_ptr<GlParticles> p(new GlParticles());
    if (!p->_program->Build(kVertexShader, kFragmentShader, error)) return nullptr;
    p->_viewProjection = p->_program->Uniform("uViewProjection");
    p->_right = p->_program->Uniform("uCameraRight");
    p->_up = p->_program->Uniform("uCameraUp");

    // In triangle strip order: the two lower corners, then the two upper ones.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &p->_vao);
    glGenBuffers(1, &p->_corners);
    glBindVertexArray(p->_vao);
    glBindBuffer(GL_ARRAY_BUFFER, p->_corners);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // An attribute pointer remembers the buffer bound when it is set, so the sprite stream must be
    // bound between the corner slot and slots 1 and 2.
    p->_sprites->Bind();
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Sprite),
                          reinterpret_cast<void*>(offsetof(Sprite, centerSize)));
    // A divisor of 1 steps the slot once per sprite rather than once per corner.
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Sprite), reinterpret_cast<void*>(offsetof(Sprite, color)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    return p;
}

// Full opacity until the last kFadeOut of the life, then a straight line to zero. With a lifetime
// of 2 and an age of 1.6, 0.2 of the life is left, and 0.2 / 0.4 gives 0.5.
float GlParticles::Fade(float age, float lifetime) {
    // Written as a negation so that a NaN lifetime also ends here, ahead of the division.
    if (!(lifetime > 0.0f)) return 0.0f;
    const float left = 1.0f - age / lifetime;
    return std::clamp(left / kFadeOut, 0.0f, 1.0f);
}

int GlParticles::Draw(const std::vector<ParticleSystem*>& systems, const glm::mat4& viewProjection,
                      const glm::vec3& cameraRight, const glm::vec3& cameraUp) {
    _upload.clear();
    for (const ParticleSystem* system : systems) {
        const glm::mat4& toWorld = system->transform().localToWorldMatrix();
        for (const Particle& p : system->particles()) {
            const float alpha = p.color.a * Fade(p.age, p.lifetime);
            if (alpha <= 0.0f || p.size <= 0.0f) continue;
            // The system's transform moves the centre only; the size goes through unscaled.
            _upload.push_back({glm::vec4(glm::vec3(toWorld * glm::vec4(p.position, 1.0f)), p.size),
                               Color(glm::vec3(p.color), alpha)});
        }
    }
    // Returns before any GL state has been touched.
    if (_upload.empty()) return 0;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Sprites are not sorted, so writing depth would let an early one cut out those behind it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    _program->Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(_right, 1, glm::value_ptr(cameraRight));
    glUniform3fv(_up, 1, glm::value_ptr(cameraUp));
    glBindVertexArray(_vao);
    _sprites->Upload(_upload.data(), _upload.size() * sizeof(Sprite));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_upload.size()));
    glBindVertexArray(0);
    return static_cast<int>(_upload.size());
}

}  // namespace engine::gl
