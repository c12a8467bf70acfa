#pragma once

#include "game/stress/StressShakeMover.h"

// The client's jaw: trembles more the higher the stress, up to the stage's stress value (lowered for
// the sharpening stage by the face).
class JawStressMover : public StressShakeMover {
public:
    void OnLevelChanged(float level) { _currentStressLevel = level; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ReadLimits(const FacesConfig& config) override;
};
