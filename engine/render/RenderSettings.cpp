#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine {

RenderSettings* RenderSettings::Current(const Engine& engine) {
    // The persistent scene stands in until a scene is loaded.
    if (Scene* active = engine.activeScene()) return &Of(*active);
    const SceneList scenes = engine.scenes();
    return scenes.empty() ? nullptr : &Of(*scenes.front());
}

}  // namespace engine
