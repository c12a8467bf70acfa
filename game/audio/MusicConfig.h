#pragma once

#include <future>

#include "engine/audio/AudioClip.h"

// The background music: one theme that loops for as long as the game runs. The theme may still be
// rendering when the controller starts (it is long and made in code, off the main thread); the
// controller starts it the first frame it is ready. An empty future means no music.
struct MusicConfig {
    std::shared_future<engine::AudioClipPtr> theme;
};
