/*
 * Runs a particle system whose clock turns elapsed time into bursts and steady emission.
 * LateUpdate feeds the frame's time to Simulate, which ages and moves the live particles, then
 * walks the clock through the cycle and emits for the stretches it covers. Playing and emitting
 * are separate flags: a one-shot system stops emitting at the end of its cycle but keeps playing
 * until its last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr double kMinDuration = 0.05;
constexpr float kGravity = 9.81f;

}  // namespace

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    gameObject().ForEachComponentInChildren<ParticleSystem>(f);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& ps) { ps._particles.clear(); });
}

void ParticleSystem::PlaySelf() {
    // A system that cannot run its frames would never finish.
    if (_playing || !isActiveAndEnabled()) return;
    _playing = true;
    _emitting = true;
    // Particles left from an earlier play stay; the clock and the owed fraction start over, so
    // bursts at time 0 fire again.
    _time = 0.0;
    _rateCarry = 0.0;
    // Each play draws a fresh but repeatable series.
    _rng = (static_cast<std::uint64_t>(randomSeed) << 32) ^ (0x9E3779B97F4A7C15ull * ++_plays);
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    _playing = false;
    _emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) _particles.clear();
}

float ParticleSystem::NextRandom() {
    // SplitMix64: small, fast and the same everywhere.
    std::uint64_t z = (_rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still
    // below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the room are dropped, not queued. A lowered maxParticles can make this
    // negative, and the loop then emits nothing.
    const int room = std::max(maxParticles, 0) - static_cast<int>(_particles.size());
    count = std::min(count, room);
    // Room for the most the system can hold, made at its first emission: emitting never allocates again.
    if (count > 0 && _particles.capacity() < static_cast<std::size_t>(maxParticles))
        _particles.reserve(static_cast<std::size_t>(maxParticles));
    for (int i = 0; i < count; ++i) {
        Particle p;
        // A random point of the ball, flying away from its centre.
        glm::vec3 dir;
        // Draws again outside the unit ball, which keeps directions even, and near its centre,
        // where normalize has no usable direction.
        do {
            dir = glm::vec3(NextRandom(), NextRandom(), NextRandom()) * 2.0f - 1.0f;
        } while (glm::dot(dir, dir) > 1.0f || glm::dot(dir, dir) < 1e-8f);
        p.position = dir * shapeRadius;
        p.velocity = glm::normalize(dir) * startSpeed;
        p.color = glm::mix(_startColorMin, _startColorMax, NextRandom());
        p.size = startSize;
        p.lifetime = startLifetime;
        _particles.push_back(p);
    }
}

void ParticleSystem::EmitBetween(double from, double to) {
    int count = 0;
    // The start is included and the end is not, so a burst on the boundary between two steps fires
    // once.
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) count += b.count;
    // At rate 10, a step of 0.25 s owes 2.5: two are emitted and 0.5 waits, so the next such step
    // emits three.
    _rateCarry += std::max(rateOverTime, 0.0f) * (to - from);
    const double whole = std::floor(_rateCarry);
    _rateCarry -= whole;
    Emit(count + static_cast<int>(whole));
}

void ParticleSystem::AgeParticles(float seconds) {
    std::erase_if(_particles, [seconds](Particle& p) {
        p.age += seconds;
        return p.age >= p.lifetime;
    });
    glm::vec3 gravity(0.0f);
    // Gravity pulls down in the world; the particles live in local space.
    if (gravityModifier != 0.0f)
        gravity = transform().InverseTransformDirection(glm::vec3(0.0f, -kGravity * gravityModifier, 0.0f));
    for (Particle& p : _particles) {
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // Ageing before emission leaves particles born in this step at age 0 and at their spawn
    // position.
    AgeParticles(seconds);
    const double cycle = std::max(static_cast<double>(duration), kMinDuration);
    double left = seconds;
    while (_emitting && left > 0.0) {
        // Cuts the step at the cycle's end: with duration 5 and the clock at 4.9, 0.3 s becomes
        // 0.1 s to finish and, when looping, 0.2 s from 0.
        const double step = std::min(left, cycle - _time);
        EmitBetween(_time, _time + step);
        _time += step;
        left -= step;
        if (_time >= cycle) {
            if (loop) {
                _time = 0.0;
            } else {
                _time = cycle;
                _emitting = false;
            }
        }
    }
    if (_playing && !_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(ParticleStopBehavior::StopEmittingAndClear); }

void ParticleSystem::LateUpdate() {
    // Particles left after a stop still need ageing, so the frame is skipped only once they are
    // gone.
    if (!_playing && _particles.empty()) return;
    const Time& clock = engine().time();
    Simulate(useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

}  // namespace engine
