/*
 * Filters the engine's lights down to the enabled ones, keeping the order it returns.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"

namespace engine {

std::vector<Light*> Light::allLights(const Engine& engine) {
    std::vector<Light*> out;
    for (Light* l : engine.FindObjectsOfType<Light>())
        if (l->enabled()) out.push_back(l);
    return out;
}

}  // namespace engine
