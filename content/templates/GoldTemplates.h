#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

// One floating "$n" label of the gameplay screen (a GoldFloatingLabel with its text), as the floating
// labels' spawner spawns it for every grant of gold.
engine::GameObject* BuildGoldFloatingLabel(engine::Scene& scene, engine::Transform* parent);
