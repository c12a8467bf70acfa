#include "sdk/NKPCoreClock.h"

#include "engine/core/Engine.h"
#include "sdk/NKPState.h"

void NKPCoreClock::Update() {
    NKPState& s = NKPState::Get();
    if (s.run.core != this) return;  // left behind by a reset
    const engine::Time& time = engine().time();
    // The frame Setup ran in had mostly passed before it; the clock starts with the next one.
    if (time.frameCount() == s.run.setupFrame) return;
    s.scheduler.Tick(time.unscaledDeltaTime());
}

void NKPCoreClock::OnDestroy() {
    NKPState& s = NKPState::Get();
    if (s.run.core == this) s.run.core = nullptr;
}
