#pragma once

#include "engine/events/StaticEvent.h"
#include "game/ui/ScreenButton.h"

class Window;

// Skips the stage after a rewarded video: shown each time its window opens while a video can be shown.
// Once pressed it stays hidden until its window opens again, whatever the video's outcome.
class SkipLevelButton : public ScreenButton {
public:
    static inline engine::StaticEvent<bool> SkipLevelPurchaseLocation{"SkipLevelButton.SkipLevelPurchaseLocation"};
    static inline engine::StaticEvent<> SkipLevelPurchaseStarted{"SkipLevelButton.SkipLevelPurchaseStarted"};
    static inline engine::StaticEvent<> SkipLevelPurchaseCompleted{"SkipLevelButton.SkipLevelPurchaseCompleted"};
    static inline engine::StaticEvent<> SkipLevelRequested{"SkipLevelButton.SkipLevelRequested"};

    // The one answer every skip button's video gets.
    static void OnVideoResult(bool watched);
    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClicked() override;

private:
    Window* _parentWindow = nullptr;
};
