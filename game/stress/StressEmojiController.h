#pragma once

#include <string>

#include "engine/core/Component.h"

struct StressConfig;
namespace engine {
class Image;
}

// The emoji beside the stress bar: small, medium or high stress, by the level's thresholds in order.
// Needs an Image on its object.
class StressEmojiController : public engine::Component {
public:
    // The picture for a level; thresholds are compared in order, so with both at 0 the medium one never
    // shows.
    static const std::string& EmojiFor(const StressConfig& config, float level);

    void OnLevelChanged(float level);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    const StressConfig* _config = nullptr;
    engine::Image* _image = nullptr;
};
