/*
 * Installs and steers the SDK by working on the one shared NKPState. The Install with a path runs
 * the plain one first, so the state is reset before the analytics file is opened.
 */
#include "sdk/NKPSdk.h"

#include "sdk/NKPState.h"

bool NKPSdk::Install(engine::Engine& engine, NKPSettings settings, const std::string& analyticsPath,
                     std::string& error) {
    Install(engine, std::move(settings));
    if (analyticsPath.empty() || NKPState::Get().analytics.Open(analyticsPath)) return true;
    error = "cannot write the analytics file '" + analyticsPath + "'";
    return false;
}

void NKPSdk::Install(engine::Engine& engine, NKPSettings settings) {
    NKPState& s = NKPState::Get();
    s.Reset();
    s.engine = &engine;
    s.settings = std::move(settings);
    // The running network state is a separate copy; later changes to settings.online do not alter
    // it, which is what SetOnline is for.
    s.run.online = s.settings.online;
    s.PinReachability();
}

void NKPSdk::Reset() { NKPState::Get().Reset(); }

bool NKPSdk::IsInstalled() { return NKPState::Get().engine != nullptr; }

void NKPSdk::SetAdPresenter(NKPAdPresenter* presenter) { NKPState::Get().presenter = presenter; }

NKPSettings& NKPSdk::settings() { return NKPState::Get().settings; }

void NKPSdk::SetOnline(bool online) { NKPState::Get().SetOnline(online); }

const NKPSdkActivity& NKPSdk::activity() { return NKPState::Get().activity; }

double NKPSdk::now() { return NKPState::Get().scheduler.now(); }
