/*
 * Reads the SDK's consent state and forwards the request to open its settings.
 */
#include "game/wrapper/NKWPrivacyService.h"

#include <exception>

#include "sdk/NKPPrivacySettings.h"

bool NKWPrivacyService::ShouldShowPrivacyPolicyOption() {
    try {
        const auto consent = NKPPrivacySettings::CustomConsentGetConsent();
        // Consent of another kind hides the option, so a kind added to the SDK stays hidden until
        // listed here.
        return consent == NKPPrivacySettings::ConsentType::NPA || consent == NKPPrivacySettings::ConsentType::PA;
    } catch (const std::exception&) {
        return false;  // a consent we cannot read is not offered for change
    }
}

void NKWPrivacyService::ShowPrivacySettings() { NKPPrivacySettings::ShowPrivacySettings(); }
