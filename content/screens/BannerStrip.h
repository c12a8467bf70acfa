#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace screens {

// Under the screens and over the 3D scene: the banner service's canvas.
inline constexpr int kBannerLayer = -1;

// The strip behind the banner along the bottom of the screen (tagged "BannersBackground"; the banner
// service spawns it on the banner's first report and sizes it), with the banner the stand-in publisher
// shows on it: a plate that says it is an advert.
engine::GameObject* BuildBannerStrip(engine::Scene& scene, engine::Transform* parent);

}  // namespace screens
