#pragma once

#include <string>

namespace engine {
class Scene;
}
struct GameAssets;

// The first scene: the persistent services wrapper with its services, the remote-config service, the
// network check, and the loader that opens `mainSceneName` once the wrapper is ready.
void BuildLoadingScene(engine::Scene& scene, GameAssets& assets, const std::string& mainSceneName);
