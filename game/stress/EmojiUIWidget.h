#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
struct EmojisConfig;

// One of the two speech-bubble slots (left or right of the screen). On a request for its side it shows
// the picture in `emojiImage` and pops: it grows from nothing over the appear time, stays, and shrinks
// away over the hide time. A request during a pop starts the pop again with the new picture. The
// scale is set after every per-frame update, so nothing that runs in the frame overrides it.
class EmojiUIWidget : public engine::Component {
public:
    engine::Image* emojiImage = nullptr;
    bool isLeft = true;  // set in the scene

    // The scale of a pop `timer` seconds in.
    static float PopScale(const EmojisConfig& config, float timer);

    void OnEmojiRequested(const std::string& picture);
    bool popping() const { return _popping; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    const EmojisConfig* _config = nullptr;
    engine::Transform* _transformCached = nullptr;
    float _timer = 0.0f;
    bool _popping = false;
};
