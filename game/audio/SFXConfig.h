#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

// The sound effects' clips. A list holds the variants of a sound that repeats often; each time one of
// them is picked at random, so a run of the same event does not sound like a machine gun. The content
// builds the shipped set in code (content/audio/GameSounds).
struct SFXConfig {
    std::vector<engine::AudioClipPtr> plaquePeeled;      // a plaque fragment coming off
    std::vector<engine::AudioClipPtr> braceletAttached;  // a brace placed; the extractor gripping a dead tooth
    std::vector<engine::AudioClipPtr> gemAttached;       // a gem arriving
    std::vector<engine::AudioClipPtr> decayPulling;      // steps of pulling a dead tooth out and pushing one in

    // Loops: they play while a tool is at work and fade out shortly after it stops.
    engine::AudioClipPtr foamLoop;   // a caries hole being filled
    engine::AudioClipPtr drillLoop;  // plaque, sharpening or destruction fragments coming off
    engine::AudioClipPtr paintLoop;  // golden-grill fragments being sprayed

    // The tools' own working sounds; the sound-effects controller does not play them.
    engine::AudioClipPtr drillWorking;
    engine::AudioClipPtr fillerWorking;
    engine::AudioClipPtr extractorWorking;
    engine::AudioClipPtr goldenerWorking;
    engine::AudioClipPtr bracesInserterWorking;
    engine::AudioClipPtr engraverWorking;
    engine::AudioClipPtr sharpenerWarking;

    engine::AudioClipPtr toothFixed;
    engine::AudioClipPtr tapPositive;
    engine::AudioClipPtr tapNegative;
    engine::AudioClipPtr patientChanging;  // a new client being brought in
    engine::AudioClipPtr stageSuccess;
    engine::AudioClipPtr shopPurchase;
    engine::AudioClipPtr rouletteJump;  // one step of the skin roulette
    engine::AudioClipPtr skinUnlocked;
};
