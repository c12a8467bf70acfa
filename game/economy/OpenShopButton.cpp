#include "game/economy/OpenShopButton.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "game/services/RemoteConfig.h"

void OpenShopButton::Inject(const engine::di::Container& container) { container.Fill(_featuesConfig); }

void OpenShopButton::OnClicked() { RequestShopWindow.Raise(); }

// The feature is asked only when the answer could change something: the badge calls at every change
// of gold, and every question of the feature list is logged.
void OpenShopButton::ShowUnlockReadyAnimation(bool isShowing) {
    if (isShowing == _isAnimating) return;
    if (_featuesConfig && _featuesConfig->IsFeatureEnabled(kFeature)) _isAnimating = isShowing;
}

void OpenShopButton::Update() {
    engine::Transform& t = transform();
    if (_isAnimating) {
        const float wave = std::sin(_rotateSpeed * static_cast<float>(engine().time().time()));
        t.SetLocalEulerAngles({0.0f, 0.0f, wave * _rotateAmount});
        const float s = glm::mix(_scaleAmount, 1.0f, std::abs(wave));
        t.SetLocalScale({s, s, s});
        return;
    }
    // Settling back: a button that never wiggled is left alone.
    const float k = std::min(engine().time().deltaTime() * _rotateSpeed, 1.0f);
    if (t.localScale() == glm::vec3(1.0f) && t.localEulerAngles() == glm::vec3(0.0f)) return;
    t.SetLocalRotation(glm::slerp(t.localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), k));
    t.SetLocalScale(glm::mix(t.localScale(), glm::vec3(1.0f), k));
}
