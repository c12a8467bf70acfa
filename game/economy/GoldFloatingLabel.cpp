/*
 * Runs one gold label off a timer. SetUp places it, picks a point in a random direction from the
 * start and restarts the clock; Update then eases position and scale toward that point and, once
 * the first phase is over, toward the end point and zero size. Shrinking does not remove the
 * object: the request for the next stage does, through the subscription made in Awake.
 */
#include "game/economy/GoldFloatingLabel.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StagesController.h"
#include "game/economy/GoldConfig.h"

void GoldFloatingLabel::Inject(const engine::di::Container& container) { container.Fill(_config); }

void GoldFloatingLabel::Awake() {
    _rect = gameObject().GetComponent<engine::RectTransform>();
    _label = gameObject().GetComponent<engine::TextLabel>();
    StagesController::RequestStageSpawn.Subscribe(this, &GoldFloatingLabel::OnSpawnStageRequested);
}

void GoldFloatingLabel::OnDestroy() {
    StagesController::RequestStageSpawn.Unsubscribe(this, &GoldFloatingLabel::OnSpawnStageRequested);
}

void GoldFloatingLabel::OnSpawnStageRequested(int, const StageConfig&) { scene().Destroy(gameObject()); }

void GoldFloatingLabel::SetUp(glm::vec2 startingPosition, int amount) {
    if (_rect) _rect->SetAnchoredPosition(startingPosition);
    glm::vec2 direction(1.0f, 0.0f);
    if (auto* random = engine().service<engine::Random>()) {
        const glm::vec2 inDisc = random->insideUnitCircle();
        // A zero vector cannot be normalised, so such a sample keeps the default direction,
        // straight right, as does a missing Random service.
        if (glm::length(inDisc) > 0.0f) direction = glm::normalize(inDisc);
    }
    const float distance = _config ? _config->floatingLabelInitialDistance : 0.0f;
    _floatAnchoredPosition = startingPosition + direction * distance;
    if (_label) _label->SetText("$" + std::to_string(amount));
    _floatTimer = 0.0f;
    // Starting from nothing makes the label grow in, since the first phase aims at full size.
    transform().SetLocalScale(glm::vec3(0.0f));
}

void GoldFloatingLabel::Update() {
    if (!_config) return;
    const float dt = engine().time().deltaTime();
    _floatTimer += dt;
    const bool drifting = _floatTimer < _config->floatingLabelInitialTime;
    const float targetScale = drifting ? 1.0f : 0.0f;
    const glm::vec2 targetPosition = drifting ? _floatAnchoredPosition : _finalAnchoredPosition;
    // The share of the remaining way covered in this frame, capped at 1 so a long frame lands on
    // the target instead of passing it: at speed 5, 0.02 s gives 0.1 and 0.5 s gives 1.
    const float t = std::min(1.0f, dt * _config->floatingLabelMoveSpeed);
    transform().SetLocalScale(glm::mix(transform().localScale(), glm::vec3(targetScale), t));
    if (_rect) _rect->SetAnchoredPosition(glm::mix(_rect->anchoredPosition(), targetPosition, t));
}
