/*
 * Visibility and size are driven separately. The spawn request enables or disables the label,
 * while the stage start resets the timer that Update turns into a scale, first pulsing and then
 * shrinking.
 */
#include "game/ui/BonusLevelLabel.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"

void BonusLevelLabel::Awake() {
    _transformCached = &transform();
    _label = gameObject().GetComponent<engine::TextLabel>();
    if (_label) _label->SetEnabled(false);
    StagesController::RequestStageSpawn.Subscribe(this, &BonusLevelLabel::OnStageSpawn);
    StagesController::StageStarted.Subscribe(this, &BonusLevelLabel::OnStageStarted);
}

void BonusLevelLabel::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &BonusLevelLabel::OnStageSpawn);
    StagesController::StageStarted.Unsubscribe(this, &BonusLevelLabel::OnStageStarted);
}

void BonusLevelLabel::OnStageSpawn(int, const StageConfig& config) {
    if (_label) _label->SetEnabled(config.bonusLevel);
}

void BonusLevelLabel::OnStageStarted(int, const StageConfig&) {
    _showTimer = 0.0f;
    _transformCached->SetLocalScale(glm::vec3(1.0f));
}

void BonusLevelLabel::Update() {
    const float dt = engine().time().deltaTime();
    _showTimer += dt * _speed;
    if (_showTimer < _showTime) {
        // The absolute value keeps the scale between 1.0 and 1.1, so the badge swells but never
        // dips below its normal size.
        _transformCached->SetLocalScale(glm::vec3(1.0f + std::fabs(std::sin(_showTimer) * _amplitude)));
    } else {
        // Each frame removes a share of the remaining size, about 13% at 60 frames per second. The
        // clamp matters for frames longer than 0.125 s, which would otherwise overshoot into a
        // negative scale.
        _transformCached->SetLocalScale(
            glm::mix(_transformCached->localScale(), glm::vec3(0.0f), glm::clamp(dt * 8.0f, 0.0f, 1.0f)));
    }
}
