/*
 * Shows the gold amount in two stages: the event handler only remembers the new value and arms a
 * short timer, and Update later writes the text, enlarges the label and eases it back.
 */
#include "game/economy/GoldAmountLabel.h"

#include <algorithm>
#include <glm/common.hpp>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/GoldController.h"

void GoldAmountLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    GoldController::GoldAmountChanged.Subscribe(this, &GoldAmountLabel::OnGoldAmountChanged);
}

void GoldAmountLabel::OnDestroy() {
    GoldController::GoldAmountChanged.Unsubscribe(this, &GoldAmountLabel::OnGoldAmountChanged);
}

void GoldAmountLabel::OnGoldAmountChanged(int amount) {
    _amount = amount;
    if (!_hasValue) {
        _hasValue = true;
        if (_label) _label->SetText(std::to_string(amount));
        return;
    }
    // Changes arriving within the delay restart it and share one bump that shows the latest
    // amount.
    _bumpTimer = kBumpDelay;
}

void GoldAmountLabel::Update() {
    const float dt = engine().time().deltaTime();
    if (_bumpTimer > 0.0f) {
        _bumpTimer -= dt;
        if (_bumpTimer <= 0.0f) {
            transform().SetLocalScale(glm::vec3(kBumpScale));
            if (_label) _label->SetText(std::to_string(_amount));
        }
    }
    // Each frame closes part of the gap to 1: at 0.016 s the step is 0.032, taking 1.5 to 1.484.
    // The cap at 1 stops a frame longer than half a second from overshooting.
    transform().SetLocalScale(glm::mix(transform().localScale(), glm::vec3(1.0f), std::min(1.0f, dt * kSettleRate)));
}
