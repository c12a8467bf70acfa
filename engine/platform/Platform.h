#pragma once

#include <cstdint>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"

namespace engine {

class Engine;

// The platform services of one run, owned by the app (or a test fixture) and handed to the engine
// as services, so that game code reaches each on its own:
//
//     engine().service<Screen>()->height()
//     engine().service<Random>()->Range(0, 3)
//     engine().service<Application>()->OpenURL(url)
//
// The object must outlive the engine's frames.
struct Platform {
    Screen screen;
    Device device;
    Application application;
    Reachability reachability;
    Random random;
    RecordingHaptics haptics;  // a window build puts the device's own in its place

    // Registers screen, device, application, reachability, random and haptics as services of `engine`.
    void Install(Engine& engine);

    // A fixed, windowless setup: a 720 x 1280 portrait screen whose density is unknown (so the
    // fallback applies), a "Headless" device, addresses recorded instead of opened, and `seed`.
    void ConfigureHeadless(std::uint64_t seed);
};

}  // namespace engine
