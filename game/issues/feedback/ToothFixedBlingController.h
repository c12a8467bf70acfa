#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
}
class Tooth;

// The flash of a tooth that has no issue left: its model glows white and the glow fades out within a
// fraction of a second. Sits on a renderer inside the tooth (the healthy model).
class ToothFixedBlingController : public engine::Component {
public:
    static constexpr float _colorLerpSpeed = 6.0f;  // of what is left of the glow, per second

    // Handler.
    void OnToothFixed(Tooth* tooth);

    const engine::Color& currentColor() const { return _currentColor; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Write();

    engine::MeshRenderer* _mesh = nullptr;
    Tooth* _parentTooth = nullptr;
    engine::Color _currentColor = engine::colors::black;
    // The glow is written into this renderer's own copy of its material, made at the first flash, so
    // a tooth that never flashes keeps drawing with the shared enamel.
    bool _glowing = false;
};
