#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Which continue the result screen shows: after a win, while an upgrade is still to be bought, the one
// that opens the progression screen; otherwise (a lost stage, or a studio with everything bought) the
// one that goes straight to the next stage.
class ProgressionContinueChoice : public engine::Component {
public:
    engine::GameObject* rewardContinue = nullptr;  // set in the scene
    engine::GameObject* plainContinue = nullptr;

    void OnStageFinished(int stageId, bool success, bool skipped);

protected:
    void Awake() override;
    void OnDestroy() override;
};
