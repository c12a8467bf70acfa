/*
 * Turns the loaded scenes into the lists one frame is drawn from. Gather filters the renderers,
 * splits them by the queue of their first material and sorts each half, then adds the particle
 * systems and the ambient light. The lists hold plain pointers, so they are good only while those
 * components live.
 */
#include "engine/render/RenderList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Later materials have no say; an empty list or a null first slot counts as opaque.
int QueueOf(const Renderer& r) {
    const std::vector<MaterialPtr>& m = r.sharedMaterials();
    return !m.empty() && m.front() ? m.front()->renderQueue() : Material::kOpaqueQueue;
}

struct Queued {
    int queue;
    Renderer* renderer;
};

// Each renderer's queue is read once, not at every comparison: a mouth holds thousands of pieces.
void SortByQueue(std::vector<Queued>& queued, std::vector<Renderer*>& out) {
    // Must be stable: equal queues keep the order in which the renderers were found.
    std::stable_sort(queued.begin(), queued.end(), [](const Queued& a, const Queued& b) { return a.queue < b.queue; });
    out.reserve(queued.size());
    for (const Queued& q : queued) out.push_back(q.renderer);
}

}  // namespace

RenderList RenderList::Gather(const Engine& engine) {
    RenderList out;
    out.cameras = Camera::allCameras(engine);
    out.lights = Light::allLights(engine);
    std::vector<Queued> opaque, transparent;
    for (Renderer* r : engine.FindObjectsOfType<Renderer>()) {
        if (!r->enabled() || !r->drawsSomething()) continue;
        const int queue = QueueOf(*r);
        (queue >= kTransparentQueueStart ? transparent : opaque).push_back({queue, r});
    }
    SortByQueue(opaque, out.opaque);
    SortByQueue(transparent, out.transparent);
    for (ParticleSystem* ps : engine.FindObjectsOfType<ParticleSystem>())
        if (ps->enabled() && ps->particleCount() > 0) out.particleSystems.push_back(ps);
    // Without settings the ambient light keeps its default. The intensity scales the colour but
    // not its alpha.
    if (const RenderSettings* settings = RenderSettings::Current(engine))
        out.ambientLight =
            Color(glm::vec3(settings->ambientLight) * settings->ambientIntensity, settings->ambientLight.a);
    return out;
}

}  // namespace engine
