#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace desktop_test {

// A small scene that uses every kind of thing the renderer draws, with known colours, so a test can
// look at the pixels where game code says each thing should appear.
struct DemoScene {
    static constexpr glm::vec3 kRed{0.85f, 0.15f, 0.12f};
    static constexpr glm::vec3 kBlue{0.15f, 0.3f, 0.9f};
    static constexpr glm::vec3 kGlass{0.1f, 0.9f, 0.2f};  // alpha 0.5
    static constexpr glm::vec3 kYellow{0.95f, 0.85f, 0.1f};
    static constexpr glm::vec3 kEmission{1.0f, 0.5f, 0.0f};
    static constexpr glm::vec3 kSparks{1.0f, 0.2f, 1.0f};
    static constexpr glm::vec3 kPanel{0.95f, 0.85f, 0.3f};
    static constexpr glm::vec3 kDial{0.2f, 0.9f, 0.3f};
    static constexpr float kFadeAlpha = 0.5f;  // the white square under a half-transparent group

    engine::Camera* camera = nullptr;
    glm::vec3 sphere{-1.2f, 0.8f, 0.0f};      // radius 1, red, matte
    glm::vec3 box{1.2f, 0.8f, 0.0f};          // 1.2 wide, blue, glossy, turned
    glm::vec3 glass{0.0f, -1.3f, -1.0f};      // radius 0.6, green, half transparent, over the background
    glm::vec3 tubeMiddle{0.0f, -2.5f, 0.0f};  // a yellow tube through here
    glm::vec3 glow{0.0f, 1.9f, 0.0f};         // a small black box with orange emission
    glm::vec3 sparks{-1.4f, -1.4f, 0.0f};     // a burst of magenta particles
    engine::GameObject* panel = nullptr;      // rounded image with the label "Hi"
    engine::GameObject* dial = nullptr;       // circle filled a quarter turn
    engine::GameObject* faded = nullptr;      // white square under a group of alpha kFadeAlpha

    // Builds the scene into `scene` (objects and screens).
    void Build(engine::Scene& scene);
};

}  // namespace desktop_test
