#pragma once

#include <string>

#include "engine/events/StaticEvent.h"
#include "game/economy/RewardedVideo.h"
#include "game/ui/ScreenButton.h"

struct StageConfig;
namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// The result screen's gold offer: after a won or skipped stage, while a video can be shown, a video
// multiplies the stage's gold (three times, five on a bonus stage). A refused video lets the player try
// again; a watched one hides the offer until the next stage ends.
class DoubleGoldButton : public ScreenButton {
public:
    static inline engine::StaticEvent<bool> DoubleGoldPurchaseLocation{"DoubleGoldButton.DoubleGoldPurchaseLocation"};
    static inline engine::StaticEvent<> DoubleGoldPurchaseStarted{"DoubleGoldButton.DoubleGoldPurchaseStarted"};
    static inline engine::StaticEvent<> MultiplyGoldRequested{"DoubleGoldButton.MultiplyGoldRequested"};

    // Set in the scene.
    std::string defaultSprite;
    std::string bonusSprite;
    engine::Image* _buttonImage = nullptr;

    bool offered() const;
    void OnSpawnStageRequested(int stageId, const StageConfig& config);
    void OnStageFinished(int stageId, bool success, bool skipped);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClicked() override;

private:
    void SetShown(bool shown);
    void OnVideoResult(bool watched);

    engine::CanvasGroup* _canvasGroup = nullptr;
    RewardedVideo _video;
};
