#pragma once

#include "game/audio/MusicConfig.h"

// The game's background music, made in code: a light, bouncy tune over a walking bass and a soft beat,
// 32 bars at 120 beats a minute that run on from their end into their start.
namespace GameMusic {

inline constexpr float kBeatsPerMinute = 120.0f;
inline constexpr int kBars = 32;
inline constexpr float kThemeSeconds = kBars * 4 * 60.0f / kBeatsPerMinute;

// Renders the whole theme now (a few tenths of a second of work).
engine::AudioClipPtr RenderTheme();
// The shipped music: the theme rendered once per process on a thread of its own, started at the
// first call, so start-up does not wait for it.
const MusicConfig& Shared();

}  // namespace GameMusic
