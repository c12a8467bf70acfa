/*
 * Advances a phase at one of two rates, chosen by the last Tool::Working event, and turns it into
 * a swing about x. The rotation is rebuilt from the starting angles each frame, so errors do not
 * pile up.
 */
#include "game/tools/UvulaMover.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/tools/Tool.h"

void UvulaMover::Awake() {
    _transformCached = &transform();
    _startingRotation = glm::degrees(glm::eulerAngles(_transformCached->rotation()));
    Tool::Working.Subscribe(this, &UvulaMover::OnToolWorking);
}

void UvulaMover::OnDestroy() { Tool::Working.Unsubscribe(this, &UvulaMover::OnToolWorking); }

void UvulaMover::OnToolWorking(bool working) { _isWorking = working; }

void UvulaMover::Update() {
    // Changing the rate leaves the phase alone, so the swing speeds up without a jump: a full
    // swing takes about 2.1 s at 3 and 0.42 s at 15.
    _timer += engine().time().deltaTime() * (_isWorking ? kFrequencyWorking : kFrequencyIdle);
    // Kept within one period so the angle stays exact over a long session.
    _timer = std::fmod(_timer, 2.0f * 3.14159265358979f);
    const glm::vec3 euler = _startingRotation + glm::vec3(std::sin(_timer) * kAmplitude * amplitudeMultiplier, 0, 0);
    _transformCached->SetRotation(glm::quat(glm::radians(euler)));
}
