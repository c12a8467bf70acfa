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

int QueueOf(const Renderer& r) {
    const std::vector<MaterialPtr>& m = r.sharedMaterials();
    return !m.empty() && m.front() ? m.front()->renderQueue() : Material::kOpaqueQueue;
}

void SortByQueue(std::vector<Renderer*>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const Renderer* a, const Renderer* b) { return QueueOf(*a) < QueueOf(*b); });
}

}  // namespace

RenderList RenderList::Gather(const Engine& engine) {
    RenderList out;
    out.cameras = Camera::allCameras(engine);
    out.lights = Light::allLights(engine);
    for (Renderer* r : engine.FindObjectsOfType<Renderer>()) {
        if (!r->enabled() || r->bounds().empty()) continue;
        (QueueOf(*r) >= kTransparentQueueStart ? out.transparent : out.opaque).push_back(r);
    }
    SortByQueue(out.opaque);
    SortByQueue(out.transparent);
    for (ParticleSystem* ps : engine.FindObjectsOfType<ParticleSystem>())
        if (ps->enabled() && ps->particleCount() > 0) out.particleSystems.push_back(ps);
    if (const RenderSettings* settings = RenderSettings::Current(engine))
        out.ambientLight =
            Color(glm::vec3(settings->ambientLight) * settings->ambientIntensity, settings->ambientLight.a);
    return out;
}

}  // namespace engine
