/*
 * Creates the SDK's core object and answers connectivity and back-key questions from the shared
 * NKPState. Setup needs an engine in that state; what it schedules runs later, as NKPCoreClock
 * ticks.
 */
#include "sdk/NKPCore.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "sdk/NKPCoreClock.h"
#include "sdk/NKPState.h"

void NKPCore::Setup() {
    NKPState& s = NKPState::Get();
    if (!s.engine) {
        engine::LogError("NKPCore:: Setup: the SDK is not installed");
        return;
    }
    if (s.run.core) return;
    engine::Scene* active = s.engine->activeScene();
    engine::GameObject& object = (active ? *active : s.engine->persistentScene()).CreateObject(kObjectName);
    s.run.core = &object.AddComponent<NKPCoreClock>();
    s.engine->DontDestroyOnLoad(object);
    if (s.run.setUp) return;  // the object was lost and made again: the clock goes on
    s.run.setUp = true;
    // NKPCoreClock skips the frame numbered here, so work scheduled with a delay of 0 runs on the
    // following frame at the earliest.
    s.run.setupFrame = s.engine->time().frameCount();
    s.PinReachability();
    s.ScheduleStartUp();
    engine::Log("NKPCore:: Setup");
}

bool NKPCore::IsInitialized() { return NKPState::Get().run.core != nullptr; }

bool NKPCore::IsConnectedToTheInternet() { return NKPState::Get().Online(); }

bool NKPCore::OnBackPressed() {
    NKPState& s = NKPState::Get();
    ++s.activity.backPresses;
    return s.settings.backPressConsumed;
}
