#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Camera;
class Engine;
class Light;
class ParticleSystem;
class Renderer;

// What one frame draws, gathered from every loaded scene: the renderers are found by type, so any
// new Renderer subclass is picked up without registering it.
struct RenderList {
    // Queues at or above this draw blended, after the opaque ones.
    static constexpr int kTransparentQueueStart = 2500;

    std::vector<Camera*> cameras;  // enabled, by depth
    std::vector<Light*> lights;    // enabled
    // Enabled renderers on active objects that draw something (non-empty bounds), in render-queue
    // order of their first material (no material counts as opaque), creation order within a queue.
    std::vector<Renderer*> opaque;
    std::vector<Renderer*> transparent;
    std::vector<ParticleSystem*> particleSystems;  // enabled and holding particles
    Color ambientLight{0.0f};

    static RenderList Gather(const Engine& engine);
};

}  // namespace engine
