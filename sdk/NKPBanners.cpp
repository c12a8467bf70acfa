#include "sdk/NKPBanners.h"

#include "sdk/NKPState.h"

namespace {
// Reports the state the banner is in when the report goes out, so a show and a hide within one
// frame end with the hide.
void ReportStatus() {
    NKPState& s = NKPState::Get();
    if (s.run.bannerReportPending) return;
    s.run.bannerReportPending = true;
    s.scheduler.After(0.0, [] {
        NKPState& now = NKPState::Get();
        now.run.bannerReportPending = false;
        NKPBanners::OnStatusChangeEvent.Raise(now.run.bannerShown ? now.settings.bannerHeight : 0);
    });
}
}  // namespace

bool NKPBanners::Show() {
    NKPState& s = NKPState::Get();
    ++s.activity.bannerShows;
    if (!s.run.setUp || s.settings.bannerHeight <= 0) return false;
    if (!s.run.bannerShown) {
        s.run.bannerShown = true;
        ReportStatus();
    }
    return true;
}

bool NKPBanners::Hide() {
    NKPState& s = NKPState::Get();
    ++s.activity.bannerHides;
    if (!s.run.setUp) return false;
    if (s.run.bannerShown) {
        s.run.bannerShown = false;
        ReportStatus();
    }
    return true;
}
