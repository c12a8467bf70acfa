/*
 * Sets the object's height each frame to the one it had at Awake plus a sine offset. The phase is
 * summed frame by frame, so a change of frequency would not make the position jump.
 */
#include "game/core/FaceFakeBreathe.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/tools/Tool.h"

#include <cmath>

void FaceFakeBreathe::Awake() {
    _startingPosition = transform().localPosition();
    Tool::Working.Subscribe(this, &FaceFakeBreathe::OnToolWorking);
}

void FaceFakeBreathe::OnDestroy() { Tool::Working.Unsubscribe(this, &FaceFakeBreathe::OnToolWorking); }

void FaceFakeBreathe::Update() {
    _timer += engine().time().deltaTime() * (_isWorking ? _frequencyWorking : _frequencyIdle);
    transform().SetLocalPosition(_startingPosition + glm::vec3(0.0f, std::sin(_timer) * _amplitude, 0.0f));
}
