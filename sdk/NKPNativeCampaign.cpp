/*
 * Tracks whether the campaign is up and raises its events only when that changes.
 */
#include "sdk/NKPNativeCampaign.h"

#include "sdk/NKPState.h"

bool NKPNativeCampaign::Show(const std::string& location) {
    NKPState& s = NKPState::Get();
    // Recorded before the checks, so refused requests appear in the activity too.
    s.activity.nativeCampaignShows.push_back(location);
    if (!s.run.setUp || !s.settings.nativeCampaignAvailable) return false;
    if (!s.run.nativeShown) {
        OnWillShow.Raise();
        s.run.nativeShown = true;
    }
    return true;
}

bool NKPNativeCampaign::Hide() {
    NKPState& s = NKPState::Get();
    if (!s.run.nativeShown) return false;
    OnWillHide.Raise();
    s.run.nativeShown = false;
    return true;
}
