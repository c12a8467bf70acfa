#include "sdk/NKPPrivacySettings.h"

#include "sdk/NKPState.h"

NKPPrivacySettings::ConsentType NKPPrivacySettings::CustomConsentGetConsent() {
    return NKPState::Get().settings.consent;
}

void NKPPrivacySettings::ShowPrivacySettings(std::function<void()> action) {
    NKPState& s = NKPState::Get();
    ++s.activity.privacySettingsOpened;
    // The stand-in's consent screen closes at once, on the next frame.
    if (action) s.scheduler.After(0.0, std::move(action));
}
