/*
 * Hooks a backend into the engine's frame observers, and gives the headless backend a Render that
 * gathers a full RenderList but keeps only its counts.
 */
#include "engine/render/RenderBackend.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void RenderBackend::Attach(Engine& engine) {
    const Engine* target = &engine;
    engine.AddFrameObserver([this, target] { Render(*target); });
}

void NullRenderBackend::Render(const Engine& engine) {
    const RenderList list = RenderList::Gather(engine);
    ++_frames;
    // Also zeroes the particle total, which the loop below only adds to.
    _last = {};
    _last.cameras = static_cast<int>(list.cameras.size());
    _last.lights = static_cast<int>(list.lights.size());
    _last.transparent = static_cast<int>(list.transparent.size());
    _last.renderers = static_cast<int>(list.opaque.size()) + _last.transparent;
    for (const ParticleSystem* ps : list.particleSystems) _last.particles += ps->particleCount();
}

}  // namespace engine
