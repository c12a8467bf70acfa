#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

// `count` particles at once when the system's clock passes `time` (seconds into each cycle).
struct ParticleBurst {
    float time = 0.0f;
    int count = 30;
};

// One live particle, in the system's local space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    Color color = colors::white;
    float size = 1.0f;
    float age = 0.0f;
    float lifetime = 1.0f;
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Emits particles for `duration` seconds of game time (over and over when looping), from bursts and a
// steady rate, out of a sphere of `shapeRadius` at `startSpeed`. The frame moves it after all
// per-frame updates (LateUpdate), so a Play() from an Update emits in the same frame.
//
// As in the common engine: isPlaying is true from Play() until Stop(), or, when not looping, until
// the duration has passed and the last particle has died; Play() on a playing system changes
// nothing; particles already emitted live on after Stop() unless it clears them. Switching the
// object off stops and clears the system.
class ParticleSystem : public Component {
public:
    float duration = 5.0f;  // seconds per cycle, at least 0.05
    bool loop = true;
    bool playOnAwake = false;  // start whenever the component is switched on
    bool useUnscaledTime = false;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float gravityModifier = 0.0f;  // times the world's gravity (9.81 down)
    int maxParticles = 1000;
    float rateOverTime = 10.0f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 1.0f;
    std::uint32_t randomSeed = 0;  // the same seed emits the same particles

    // Every new particle takes this colour...
    void SetStartColor(const Color& color) { SetStartColor(color, color); }
    // ...or a random blend between the two.
    void SetStartColor(const Color& a, const Color& b) {
        _startColorMin = a;
        _startColorMax = b;
    }
    const Color& startColor() const { return _startColorMin; }
    const Color& startColorMin() const { return _startColorMin; }
    const Color& startColorMax() const { return _startColorMax; }

    // With children, the systems on the child objects follow (those on active objects).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Moves the system on by `seconds`; the frame calls it, tools and tests may too.
    void Simulate(float seconds);

    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    bool isStopped() const { return !_playing && _particles.empty(); }
    // Still emitting or showing particles.
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(_time); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    template <class F>
    void ForEachSystem(bool withChildren, F&& f);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void EmitBetween(double from, double to);
    void AgeParticles(float seconds);
    float NextRandom();  // [0, 1)

    Color _startColorMin = colors::white;
    Color _startColorMax = colors::white;
    std::vector<Particle> _particles;
    bool _playing = false;
    bool _emitting = false;
    double _time = 0.0;
    double _rateCarry = 0.0;  // part of a particle owed by the steady rate
    std::uint32_t _plays = 0;
    std::uint64_t _rng = 0;
};

}  // namespace engine
