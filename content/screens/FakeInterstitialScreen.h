#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace screens {

// The game's own stand-in interstitial, for a caller to put up (the game itself shows none offline): a
// full-screen advert card on a canvas of its own over the screens, with its countdown and the close
// button that comes after a few seconds. It goes when closed.
engine::GameObject* BuildFakeInterstitialScreen(engine::Scene& scene, engine::Transform* parent);

}  // namespace screens
