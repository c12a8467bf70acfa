/*
 * Both components listen to StageProgressChanged. The bar stores the value as a target and eases
 * its horizontal scale toward it in Update, while the picture is switched on or off at once.
 */
#include "game/ui/StageProgressBar.h"

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/StagesController.h"

void StageProgressBar::Awake() {
    _transformCached = &transform();
    StagesController::StageProgressChanged.Subscribe(this, &StageProgressBar::OnStageProgressChanged);
}

void StageProgressBar::OnDestroy() {
    StagesController::StageProgressChanged.Unsubscribe(this, &StageProgressBar::OnStageProgressChanged);
}

void StageProgressBar::OnStageProgressChanged(float progress) {
    _targetScale = progress;
    // A new stage starts the bar empty instead of easing back.
    if (progress == 0.0f) _transformCached->SetLocalScale({0.0f, 1.0f, 1.0f});
}

void StageProgressBar::Update() {
    const float x = _transformCached->localScale().x;
    // The share of the remaining gap covered this frame: at 0.1 s it is 0.3, so a bar going from 0
    // to 1 reaches 0.3, then 0.51. The clamp keeps a frame longer than a third of a second from
    // overshooting.
    const float t = glm::clamp(engine().time().deltaTime() * 3.0f, 0.0f, 1.0f);
    _transformCached->SetLocalScale({glm::mix(x, _targetScale, t), 1.0f, 1.0f});
}

void NextStageLabelBackground::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    StagesController::StageProgressChanged.Subscribe(this, &NextStageLabelBackground::OnStageProgressChanged);
}

void NextStageLabelBackground::OnDestroy() {
    StagesController::StageProgressChanged.Unsubscribe(this, &NextStageLabelBackground::OnStageProgressChanged);
}

void NextStageLabelBackground::OnStageProgressChanged(float progress) {
    // Works both ways: a later value below 1 hides the picture again.
    if (_image) _image->SetEnabled(progress >= 1.0f);
}
