/*
 * Turns its object about its local z axis while the last event heard says that a tool works.
 */
#include "game/tools/BurSpinner.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/tools/Tool.h"

void BurSpinner::Awake() { Tool::Working.Subscribe(this, &BurSpinner::OnToolWorking); }

void BurSpinner::OnDestroy() { Tool::Working.Unsubscribe(this, &BurSpinner::OnToolWorking); }

void BurSpinner::OnToolWorking(bool working) { _spinning = working; }

void BurSpinner::Update() {
    if (!_spinning) return;
    // The remainder keeps the angle small, so precision holds over a long run. Six turns a second
    // at 60 frames a second make 36 degrees a frame.
    _angle = std::fmod(_angle + engine().time().deltaTime() * turnsPerSecond * 360.0f, 360.0f);
    transform().SetLocalEulerAngles({0.0f, 0.0f, _angle});
}
