#pragma once

namespace engine {
class Scene;
}
struct GameAssets;

// The main scene: binds the configuration assets, then creates the controllers.
void BuildMainScene(engine::Scene& scene, GameAssets& assets);
