#pragma once

#include "engine/core/Component.h"

struct StageConfig;
namespace engine {
class TextLabel;
}

// The offer's caption: "Claim x5" on a bonus stage, "Claim x3" otherwise.
class DoubleGoldAmountLabel : public engine::Component {
public:
    void OnSpawnStageRequested(int stageId, const StageConfig& config);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::TextLabel* _label = nullptr;
};
