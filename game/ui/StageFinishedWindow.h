#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

struct StageConfig;
class Window;

// The stage result screen: fades in 3 s after every stage end, won or lost, and goes when the next stage
// is spawned.
class StageFinishedWindow : public engine::Component {
public:
    // The screen is fully shown and takes input.
    static inline engine::StaticEvent<> BecameActive{"StageFinishedWindow.BecameActive"};

    static constexpr float kOpenDelay = 3.0f;

    Window* targetWindow() const { return _targetWindow; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpened();
    void OnStageFinished(int stageId, bool success, bool skipped);
    void OnStageSpawn(int stageId, const StageConfig& config);

    Window* _targetWindow = nullptr;
    // The scene's first spawn finds the screen hidden already: closing it then would announce a close
    // that nobody saw.
    bool _firstLaunch = true;
};
