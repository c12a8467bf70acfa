#pragma once

#include "engine/platform/Haptics.h"

// Which pulse each gameplay moment plays, and the limits for the moments that come in bursts.
struct HapticFeedbackConfig {
    using Pattern = engine::HapticPattern;

    float plaqueFrequency = 0.1f;  // minimum seconds between plaque pulses
    Pattern plaqueFragmentRemoved = Pattern::Selection;
    float holeFrequency = 0.1f;  // caries progress change needed for the next pulse
    Pattern holeProgressed = Pattern::Selection;
    float decayToothHapticsFrequency = 0.1f;  // dead-tooth progress step between pulses
    Pattern decayRemovingStarted = Pattern::Selection;
    Pattern toothFixed = Pattern::Selection;
    Pattern bracesBasePlaced = Pattern::MediumImpact;
    Pattern engravingGemAttached = Pattern::MediumImpact;
    float goldernGrillHapticsFrequency = 0.1f;  // minimum seconds between golden-grill pulses
    Pattern goldernGrillsProgressed = Pattern::MediumImpact;
    Pattern sharpeningPeelingRight = Pattern::MediumImpact;
    Pattern sharpeningPeelingWrong = Pattern::HeavyImpact;
};
