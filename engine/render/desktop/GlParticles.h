#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {
class ParticleSystem;
}

namespace engine::gl {

class GlProgram;
class GlStreamBuffer;

// Particles as round, soft-edged sprites facing the camera, in their start colour, fading out over
// the last part of their life. Blended over the scene, tested against its depth but not writing it.
class GlParticles {
public:
    // Of its lifetime, the part over which a particle fades out.
    static constexpr float kFadeOut = 0.4f;

    static std::unique_ptr<GlParticles> Create(std::string& error);
    ~GlParticles();

    // Draws every particle of `systems`; returns how many.
    int Draw(const std::vector<ParticleSystem*>& systems, const glm::mat4& viewProjection, const glm::vec3& cameraRight,
             const glm::vec3& cameraUp);

    // How opaque a particle is at `age` of `lifetime` seconds.
    static float Fade(float age, float lifetime);

private:
    struct Sprite {
        glm::vec4 centerSize;  // world position, size
        Color color;
    };
    GlParticles();

    std::unique_ptr<GlProgram> _program;
    int _viewProjection = -1, _right = -1, _up = -1;
    unsigned _vao = 0, _corners = 0;
    std::unique_ptr<GlStreamBuffer> _sprites;
    std::vector<Sprite> _upload;
};

}  // namespace engine::gl
