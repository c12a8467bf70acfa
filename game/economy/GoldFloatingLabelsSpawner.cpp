/*
 * Keeps the tool's last reported position and, at each request for a label, instantiates the
 * template under its own transform and sets the copy up at that position, scaled to the canvas.
 * The two events are independent: a label uses whatever position came last, and the centre if none
 * has come yet.
 */
#include "game/economy/GoldFloatingLabelsSpawner.h"

#include "engine/core/GameObject.h"
#include "game/economy/GoldController.h"
#include "game/economy/GoldFloatingLabel.h"
#include "game/tools/ToolMover.h"

void GoldFloatingLabelsSpawner::Awake() {
    ToolMover::ToolNormalizedPositionChanged.Subscribe(this,
                                                       &GoldFloatingLabelsSpawner::OnToolNormalizedPositionChanged);
    GoldController::RequestFloatingLabel.Subscribe(this, &GoldFloatingLabelsSpawner::OnRequestFloatingLabel);
}

void GoldFloatingLabelsSpawner::OnDestroy() {
    ToolMover::ToolNormalizedPositionChanged.Unsubscribe(this,
                                                         &GoldFloatingLabelsSpawner::OnToolNormalizedPositionChanged);
    GoldController::RequestFloatingLabel.Unsubscribe(this, &GoldFloatingLabelsSpawner::OnRequestFloatingLabel);
}

void GoldFloatingLabelsSpawner::OnToolNormalizedPositionChanged(float posX, float posY) { _position = {posX, posY}; }

void GoldFloatingLabelsSpawner::OnRequestFloatingLabel(int goldAmount) {
    if (!floatingLabelTemplate) return;
    engine::GameObject* root = scene().Instantiate(floatingLabelTemplate, &transform());
    if (!root) return;
    // A tool at (0.2, 0.5) starts its label at (-200, 400). A copy without a GoldFloatingLabel on
    // its root is not set up.
    if (auto* label = root->GetComponent<GoldFloatingLabel>())
        label->SetUp(glm::vec2(_position.x * -kCanvasWidth, _position.y * kCanvasHeight), goldAmount);
}
