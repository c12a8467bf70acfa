#pragma once

#include "engine/core/Color.h"
#include "engine/core/Scene.h"

namespace engine {

class Engine;

// Scene-wide lighting settings. Each scene has its own (a scene system, made on first use), so they
// come and go with the scene that set them; the renderer reads those of the loaded scene, or of the
// persistent scene before any load.
//
//     RenderSettings::Of(scene()).ambientLight = config.ambient;
class RenderSettings : public SceneSystem {
public:
    explicit RenderSettings(Scene&) {}

    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;

    static RenderSettings& Of(Scene& scene) { return scene.System<RenderSettings>(); }
    // The settings the renderer uses for the engine's current frame; null once the engine is shut down.
    static RenderSettings* Current(const Engine& engine);
};

}  // namespace engine
