#pragma once

#include "game/core/StressMover.h"

struct FacesConfig;

// Trembles a part of the client's face with the stress level: each frame the part's local rotation is
// set from smooth noise, scaled by the level (capped by the stage's own stress value) and by the
// part's largest turn about each axis, in degrees. The jaw and the neck movers differ in which of
// the face settings give that largest turn and in whether they hear the level.
class StressShakeMover : public StressMover {
public:
    float currentStressLevel() const { return _currentStressLevel; }
    // Largest turn at full stress, about X and Y, in degrees.
    float maxChangeHorizontal() const { return _maxChangeHorizontal; }
    float maxChangeVertical() const { return _maxChangeVertical; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Update() override;
    // Picks the part's two limits from the face settings.
    virtual void ReadLimits(const FacesConfig& config) = 0;

    const FacesConfig* _config = nullptr;
    float _currentStressLevel = 0.0f;
    float _maxChangeHorizontal = 1.0f;
    float _maxChangeVertical = 1.0f;
};
