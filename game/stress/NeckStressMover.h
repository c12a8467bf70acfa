#pragma once

#include "game/stress/StressShakeMover.h"

// The client's neck. It follows the same rule as the jaw but hears no stress level and keeps no cap,
// so it holds the neck straight: the head stays put while the jaw trembles.
class NeckStressMover : public StressShakeMover {
public:
    void SetMaxStressLevel(float) override {}

protected:
    void ReadLimits(const FacesConfig& config) override;
};
