/*
 * Registers the platform's members with the engine by address and can preset them for a windowless
 * run.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Engine.h"

namespace engine {

void Platform::Install(Engine& engine) {
    engine.SetService<Screen>(&screen);
    engine.SetService<Device>(&device);
    engine.SetService<Application>(&application);
    engine.SetService<Reachability>(&reachability);
    engine.SetService<Random>(&random);
    // Registered under the base type, so a window build can replace it.
    engine.SetService<Haptics>(&haptics);
}

void Platform::ConfigureHeadless(std::uint64_t seed) {
    screen.SetSize(720, 1280);
    screen.SetReportedDpi(0.0f);
    device = Device{"Headless", "Headless"};
    // Null installs a fresh recorder, dropping addresses recorded earlier.
    application.SetUrlOpener(nullptr);
    random.InitState(seed);
}

}  // namespace engine
