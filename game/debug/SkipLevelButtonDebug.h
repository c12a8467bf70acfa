#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

namespace engine {
class Button;
}
class Window;

// A free skip for testing: shown each time the window above it opens; a click hides it and skips the
// stage as the rewarded skip does, without an advert and without gold.
class SkipLevelButtonDebug : public engine::Component {
public:
    static inline engine::StaticEvent<bool> SkipLevelPurchaseLocation{"SkipLevelButtonDebug.SkipLevelPurchaseLocation"};
    static inline engine::StaticEvent<> SkipLevelPurchaseStarted{"SkipLevelButtonDebug.SkipLevelPurchaseStarted"};
    static inline engine::StaticEvent<> SkipLevelPurchaseCompleted{"SkipLevelButtonDebug.SkipLevelPurchaseCompleted"};
    static inline engine::StaticEvent<> SkipLevelRequested{"SkipLevelButtonDebug.SkipLevelRequested"};

    // A click on its button, as the developer panel and scripts make it (its sound included).
    void Press();
    void OnClick();
    bool shown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnWindowOpened();

    engine::Button* _buttonCached = nullptr;
    Window* _parentWindow = nullptr;
};
