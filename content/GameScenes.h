#pragma once

#include <string>

namespace engine {
class Engine;
}
struct GameAssets;

// The two scenes of the game: "Loading" (the services wrapper, remote configuration and the loader) and
// "Main" (installers, controllers, screens). The assets must outlive the engine.
namespace GameScenes {
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kMain = "Main";

void Register(engine::Engine& engine, GameAssets& assets);
}  // namespace GameScenes
