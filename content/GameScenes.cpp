/*
 * Ties each scene name to its builder; both builders hold the assets by reference, and the loading
 * scene is told Main's name.
 */
#include "content/GameScenes.h"

#include "content/scenes/LoadingScene.h"
#include "content/scenes/MainScene.h"
#include "engine/core/Engine.h"

namespace GameScenes {

void Register(engine::Engine& engine, GameAssets& assets) {
    engine.RegisterScene(kLoading, [&assets](engine::Scene& scene) { BuildLoadingScene(scene, assets, kMain); });
    engine.RegisterScene(kMain, [&assets](engine::Scene& scene) { BuildMainScene(scene, assets); });
}

}  // namespace GameScenes
