#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"

struct StageConfig;
class Window;

// The main menu: open while a spawned stage waits for the start button, closed once it starts.
class MainMenuWindow : public engine::Component {
public:
    static inline engine::StaticEvent<bool> OnWindowShow{"MainMenuWindow.OnWindowShow"};

    Window* targetWindow() const { return _targetWindow; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStageSpawn(int stageId, const StageConfig& config);
    void OnStageStarted(int stageId, const StageConfig& config);

    Window* _targetWindow = nullptr;
};
