/*
 * Turns the tool's normalised height, as reported by ToolMover, into an opening from 0 to 1 and
 * rotates the two jaw parts by it.
 */
#include "game/tools/ToolExtractorController.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Transform.h"
#include "game/tools/ToolMover.h"

void ToolExtractorController::Awake() {
    ToolMover::ToolNormalizedPositionChanged.Subscribe(this, &ToolExtractorController::OnToolNormalizedPositionChanged);
}

void ToolExtractorController::OnDestroy() {
    ToolMover::ToolNormalizedPositionChanged.Unsubscribe(this,
                                                         &ToolExtractorController::OnToolNormalizedPositionChanged);
}

float ToolExtractorController::Opening(float y, float o) {
    // Keeps the divisions below from dividing by zero.
    if (o <= 0.0f) return 0.0f;
    float a = 0.0f;
    // With o = 0.3, a height of 0.15 gives 0.5, and so does 0.85; from 0.3 to 0.7 the result is 0.
    if (y - o <= 0.0f)
        a = (o - y) / o;
    else if (y + o > 1.0f)
        a = (y + o - 1.0f) / o;
    return std::clamp(a, 0.0f, 1.0f);
}

void ToolExtractorController::OnToolNormalizedPositionChanged(float, float y) {
    const float a = Opening(y, _openDistance);
    if (topPart) topPart->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, glm::mix(0.0f, -_topPartRotation, a)));
    if (botPart) botPart->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, glm::mix(0.0f, _botPartRotation, a)));
}
