#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The publisher's native cross-promotion on the main menu: asked to show whenever the menu opens for a
// stage and to hide when the stage starts, with a frame around it while it is visible. The image on its
// object is the surface the campaign shows on.
class NativeController : public engine::Component {
public:
    engine::GameObject* border = nullptr;
    bool isNativeShown = false;

    void ToggleNative(bool show);
    void OnWillShow();
    void OnWillHide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EnableFrame();
    void DisableFrame();

    engine::Image* image = nullptr;
};
