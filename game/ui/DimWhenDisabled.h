#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

// Shows a button that cannot be pressed at half strength, so the player sees it is off.
class DimWhenDisabled : public engine::Component {
public:
    static constexpr float kDimmed = 0.45f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Button* _button = nullptr;
    engine::CanvasGroup* _group = nullptr;
};
