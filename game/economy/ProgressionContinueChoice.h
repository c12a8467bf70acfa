#pragma once

#include "engine/core/Component.h"

class ContinueButton;

// Where the result screen's continue leads: after a win, while an upgrade is still to be bought, through
// the progression screen; otherwise (a lost stage, or a studio with everything bought) straight to the
// next stage, since the progression screen would have no upgrade to show. Once it has led to the
// progression screen it rests until the next stage is spawned: the screens that follow (the gift opening,
// the reward) leave the result screen behind them, and a second press would start them over.
class ProgressionContinueChoice : public engine::Component {
public:
    ContinueButton* continueButton = nullptr;  // set in the scene

    void OnStageFinished(int stageId, bool success, bool skipped);
    void OnShowRewardWindow();
    void OnSpawnStageRequested(int stageId, const struct StageConfig& config);

protected:
    void Awake() override;
    void OnDestroy() override;
};
