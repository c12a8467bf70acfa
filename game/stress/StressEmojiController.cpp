/*
 * Sets the sprite of the Image on its own object each time StressController raises LevelChanged,
 * choosing the picture by comparing the level with two thresholds from the configuration.
 */
#include "game/stress/StressEmojiController.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "game/stress/StressConfig.h"
#include "game/stress/StressController.h"

void StressEmojiController::Inject(const engine::di::Container& container) { container.Fill(_config); }

void StressEmojiController::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    StressController::LevelChanged.Subscribe(this, &StressEmojiController::OnLevelChanged);
}

void StressEmojiController::OnDestroy() {
    StressController::LevelChanged.Unsubscribe(this, &StressEmojiController::OnLevelChanged);
}

const std::string& StressEmojiController::EmojiFor(const StressConfig& config, float level) {
    // Both bounds are inclusive: with thresholds of 0.3 and 0.6, a level of 0.3 is small, 0.6 is
    // medium and 0.61 is high.
    if (level <= config.smallStressValue) return config.smallStressEmoji;
    if (level <= config.mediumStressValue) return config.mediumStressEmoji;
    return config.highStressEmoji;
}

void StressEmojiController::OnLevelChanged(float level) {
    if (_image && _config) _image->SetSprite(EmojiFor(*_config, level));
}
