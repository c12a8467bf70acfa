#pragma once

#include "engine/core/Scene.h"
#include "game/wrapper/INKWBannersService.h"

// The banner along the bottom of the screen, with a strip behind it sized to the banner (a little
// taller, so no scene shows between the banner and the screen's edge). The banner is asked for at
// start-up and again whenever a stand-in interstitial screen closes.
class NKWBannersService : public INKWBannersService {
public:
    static constexpr const char* kBackgroundTag = "BannersBackground";

    bool isBannerShown = false;
    engine::Template bannersBackgroundTemplate;  // the strip, set in the scene
    engine::GameObject* bannersBackground = nullptr;

    void Initialize() override;
    void ShowBanners() override;
    void HideBanners() override;
    void ShowBannersBackground(int adHeight);

    // The strip's height and vertical place for a banner of `adHeight`.
    static float StripHeight(int adHeight) { return adHeight > 0 ? static_cast<float>(adHeight + 20) : 0.0f; }
    static float StripY(float height) { return height > 0.0f ? height * 0.5f - 10.0f : 0.0f; }

protected:
    void OnDestroy() override;
};
