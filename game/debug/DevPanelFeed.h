#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class DevPanel;
}
class DebugFeaturesToggleWindow;
class DebugLevel;
class ScriptableInspectorList;
class SkipLevelButtonDebug;
class Window;
struct FeaturesListConfig;
struct RemoteConfig;
struct StageConfig;

// Puts the debug screen's tools into the engine's developer panel, so the window's panel and scripts
// reach them: the inspector's assets, the A/B switchboard and the remote features, the stage chooser
// (the stored "Debug_Stage" every next spawn plays), the free skip and the stored next stage. Opening
// the panel opens the debug screen; closing it closes the screen.
class DevPanelFeed : public engine::Component {
public:
    // Set in the scene.
    Window* window = nullptr;
    ScriptableInspectorList* inspector = nullptr;
    DebugFeaturesToggleWindow* features = nullptr;
    SkipLevelButtonDebug* skipButton = nullptr;
    DebugLevel* debugLevel = nullptr;

protected:
    void Inject(const engine::di::Container& container) override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillAssets(engine::DevPanel& panel);
    void FillSwitches(engine::DevPanel& panel);
    void FillStages(engine::DevPanel& panel);
    void FillActions(engine::DevPanel& panel);

    engine::DevPanel* _panel = nullptr;
    RemoteConfig* _remote = nullptr;
    const FeaturesListConfig* _featuresList = nullptr;
    const std::vector<StageConfig>* _stages = nullptr;
};
