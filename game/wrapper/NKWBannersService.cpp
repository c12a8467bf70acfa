/*
 * Turns the SDK's banner status reports into the size and place of the strip behind the banner.
 * Showing a banner subscribes the strip handler before it asks the SDK, so a height reported
 * during the request itself is not missed. Each later report runs the same handler again and
 * resizes the same strip.
 */
#include "game/wrapper/NKWBannersService.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/services/UFakeInterstitial.h"
#include "sdk/NKPBanners.h"

namespace {
void Say(const std::string& line) { engine::Log("NKWBannersService:: " + line); }
}  // namespace

void NKWBannersService::Initialize() {
    Say("Initialize: Enter");
    isBannerShown = false;
    ShowBanners();
    UFakeInterstitial::ShowBanners.Subscribe(this, &NKWBannersService::ShowBanners);
}

void NKWBannersService::ShowBanners() {
    Say("ShowBanners: Enter");
    // Dropping the old subscription first leaves a single handler however many times the banner is
    // asked for.
    NKPBanners::OnStatusChangeEvent.Unsubscribe(this, &NKWBannersService::ShowBannersBackground);
    NKPBanners::OnStatusChangeEvent.Subscribe(this, &NKWBannersService::ShowBannersBackground);
    isBannerShown = NKPBanners::Show();
    Say("ShowBanners: Exit");
}

void NKWBannersService::HideBanners() {
    Say("HideBanners: Enter");
    // The flag is the inverse of Hide's result, so a false result sets it to true. The status
    // subscription stays, and a later report still resizes the strip.
    isBannerShown = !NKPBanners::Hide();
    Say("HideBanners: Exit");
}

void NKWBannersService::ShowBannersBackground(int adHeight) {
    Say("ShowBannersBackground: Enter -> adHeight = " + std::to_string(adHeight));
    if (!bannersBackground) {
        Say("ShowBannersBackground: bannersBackground == null");
        // The strip is looked up by tag, so one already in the scene serves when there is no
        // template. If none is found, the next report tries again.
        if (bannersBackgroundTemplate) scene().Instantiate(bannersBackgroundTemplate, &transform());
        bannersBackground = scene().FindWithTag(kBackgroundTag);
        if (!bannersBackground) return;
        Say("ShowBannersBackground: Reference: bannersBackground " + bannersBackground->name());
    }
    auto* rect = bannersBackground->GetComponent<engine::RectTransform>();
    if (!rect) return;
    Say("ShowBannersBackground: rt " + bannersBackground->name());
    Say("ShowBannersBackground: bannerHeight = " + std::to_string(adHeight));
    // A banner of 50 gives a strip of 70 and a y of 70 * 0.5 - 10 = 25. A height of 0 or less
    // gives 0 for both, so the strip stays active but flat.
    const float height = StripHeight(adHeight);
    rect->SetSizeDelta({rect->sizeDelta().x, height});
    Say("ShowBannersBackground: newHeight = " + std::to_string(static_cast<int>(height)));
    rect->SetAnchoredPosition({rect->anchoredPosition().x, StripY(height)});
    bannersBackground->SetActive(true);
    Say("ShowBannersBackground: rt.rect.height = " + std::to_string(static_cast<int>(rect->sizeDelta().y)));
    Say("ShowBannersBackground: Exit");
}

void NKWBannersService::OnDestroy() {
    Say("OnDestroy: Enter");
    // Both events are static and outlive this component; a subscription left behind would point at
    // a destroyed object.
    UFakeInterstitial::ShowBanners.Unsubscribe(this, &NKWBannersService::ShowBanners);
    NKPBanners::OnStatusChangeEvent.Unsubscribe(this, &NKWBannersService::ShowBannersBackground);
}
