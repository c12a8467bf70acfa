/*
 * Shows a requested emoji by scaling its bubble up and down again. A request sets the picture and
 * restarts the timer; LateUpdate then advances the timer and applies PopScale until the pop has
 * run its length. Between pops the scale stays at zero, which hides the bubble.
 */
#include "game/stress/EmojiUIWidget.h"

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "game/stress/EmojisConfig.h"
#include "game/stress/EmojisController.h"

void EmojiUIWidget::Inject(const engine::di::Container& c) { c.Fill(_config); }

void EmojiUIWidget::Awake() {
    _transformCached = &transform();
    _transformCached->SetLocalScale(glm::vec3(0.0f));
    // The side is read only here, so isLeft must be set before Awake.
    if (isLeft)
        EmojisController::RequesteEmojiOnLeft.Subscribe(this, &EmojiUIWidget::OnEmojiRequested);
    else
        EmojisController::RequesteEmojiOnRight.Subscribe(this, &EmojiUIWidget::OnEmojiRequested);
}

void EmojiUIWidget::OnDestroy() {
    EmojisController::RequesteEmojiOnLeft.Unsubscribe(this, &EmojiUIWidget::OnEmojiRequested);
    EmojisController::RequesteEmojiOnRight.Unsubscribe(this, &EmojiUIWidget::OnEmojiRequested);
}

// With times of 0.5, 3 and 0.5, a timer of 0.25 gives 0.5, 2 gives 1, 3.75 gives 0.5 and 4 gives
// 0. The order of the tests also keeps a zero appear or hide time from being divided by.
float EmojiUIWidget::PopScale(const EmojisConfig& c, float timer) {
    const float appear = c.appearAniamtionTime, stay = c.stayAnimationTime, hide = c.hideAnimationTime;
    const float total = appear + stay + hide;
    if (timer >= total) return 0.0f;
    if (timer < appear) return timer / appear;
    if (timer < appear + stay) return 1.0f;
    return (total - timer) / hide;
}

void EmojiUIWidget::OnEmojiRequested(const std::string& picture) {
    if (emojiImage) emojiImage->SetSprite(picture);
    // A pop already running would be overtaken by this one in every frame it has left, so one timer
    // serves both.
    _timer = 0.0f;
    _popping = true;
}

void EmojiUIWidget::LateUpdate() {
    if (!_popping || !_config) return;
    _timer += engine().time().deltaTime();
    const float scale = PopScale(*_config, _timer);
    _transformCached->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    // Tested after the scale is written, so the last frame of a pop leaves the bubble at zero.
    if (_timer >= _config->appearAniamtionTime + _config->stayAnimationTime + _config->hideAnimationTime)
        _popping = false;
}
