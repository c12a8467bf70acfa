#pragma once

#include "game/audio/SFXConfig.h"

// The game's sound effects, all made in code by the synthesiser: tool loops, crunches, chimes and
// clicks. Each clip stays short and peaks at 0.5 or below, so several can sound at once.
namespace GameSounds {

// Loops: the drill is made of whole cycles of everything in it; the hisses are blended end to start.
inline constexpr float kDrillLoopSeconds = 0.5f;
inline constexpr float kHissLoopSeconds = 0.6f;
inline constexpr float kLoudestPeak = 0.5f;

// A fresh set of every clip the sound-effects controller plays (the tools' own working sounds are left
// empty). The same on every call.
SFXConfig Build();
// One set for the whole process, built at the first call.
const SFXConfig& Shared();

}  // namespace GameSounds
