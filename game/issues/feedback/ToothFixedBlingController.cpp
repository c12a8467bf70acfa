/*
 * Flashes a tooth's emission colour and lets it decay to black. The ToothFixed event sets white
 * and raises _glowing; Update then darkens the colour each frame until it falls below kOut and
 * clears the flag.
 */
#include "game/issues/feedback/ToothFixedBlingController.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tooth.h"

namespace {
// Below this the glow cannot be seen: it is put out, so that a faded tooth costs nothing per frame.
constexpr float kOut = 1.0f / 512.0f;
}  // namespace

void ToothFixedBlingController::Awake() {
    _parentTooth = gameObject().GetComponentInParent<Tooth>(true);
    _mesh = gameObject().GetComponent<engine::MeshRenderer>();
    _currentColor = engine::colors::black;
    Tooth::ToothFixed.Subscribe(this, &ToothFixedBlingController::OnToothFixed);
}

void ToothFixedBlingController::OnDestroy() {
    Tooth::ToothFixed.Unsubscribe(this, &ToothFixedBlingController::OnToothFixed);
}

void ToothFixedBlingController::OnToothFixed(Tooth* tooth) {
    // The event is shared by all teeth, so each controller picks out its own.
    if (!tooth || tooth != _parentTooth) return;
    _currentColor = engine::colors::white;
    _glowing = true;
    Write();
}

void ToothFixedBlingController::Update() {
    if (!_glowing) return;
    const float t = std::min(engine().time().deltaTime() * _colorLerpSpeed, 1.0f);
    // Each step removes a share of what is left: at 60 frames per second t is 6 / 60 = 0.1, and
    // 0.9 per frame falls below 1/512 after 60 frames. The blend alone would only approach black.
    _currentColor = glm::mix(_currentColor, engine::colors::black, t);
    if (std::max({_currentColor.r, _currentColor.g, _currentColor.b}) < kOut) {
        _currentColor = engine::colors::black;
        _glowing = false;
    }
    // Also runs on the last frame, so that exact black reaches the material before the updates
    // stop.
    Write();
}

void ToothFixedBlingController::Write() {
    if (engine::Material* material = _mesh ? _mesh->material() : nullptr)
        material->SetColor(engine::Material::kEmissionColor, _currentColor);
}
