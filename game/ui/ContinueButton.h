#pragma once

#include "engine/events/StaticEvent.h"
#include "game/ui/ScreenButton.h"

namespace engine {
class TextLabel;
}
class Window;

// Leads on from a screen to the next stage: the result screen's continue control and the like. Its
// label (a text in a child) tells whether the next stage is a new one or the same one again.
class ContinueButton : public ScreenButton {
public:
    static inline engine::StaticEvent<> RequestNextStage{"ContinueButton.RequestNextStage"};
    static inline engine::StaticEvent<> ShowRewardWindow{"ContinueButton.ShowRewardWindow"};

    // The object name of a secondary button whose label is its own and never follows the outcome.
    static constexpr const char* kLaterButtonName = "LaterButton";

    // Set per button in the scene: the click shows the progression reward instead of the next stage.
    bool rewardStart = false;

    // The click, ignored during the first second after the parent window opened, so that a tap meant for
    // the screen before cannot skip this one.
    void ButtonClicked();

    float interactiveTimer() const { return _interactiveTimer; }
    Window* parentWindow() const { return _parentWindow; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnClicked() override;

private:
    void OnParentWindowOpened();
    void OnStageFinished(int stageId, bool success, bool skipped);

    Window* _parentWindow = nullptr;
    engine::TextLabel* _label = nullptr;
    float _interactiveTimer = 1.0f;
};
