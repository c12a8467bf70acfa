/*
 * Derives a banner height in pixels from the screen's dpi and writes it to the RectTransform once,
 * in Start.
 */
#include "game/ui/SetBannerHeight.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

// 320 dpi gives 100 pixels; 168 dpi gives 52.5, which rounds to the even 52.
float SetBannerHeight::BannerHeightFor(float dpi) {
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<float>(std::nearbyint(dpi * 50.0f / 160.0f));
}

float SetBannerHeight::GetBannerHeight() const {
    const auto* screen = engine().service<engine::Screen>();
    // Without a Screen service the height comes from the fallback dpi.
    return BannerHeightFor(screen ? screen->dpi() : engine::Screen::kFallbackDpi);
}

void SetBannerHeight::Start() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetSizeDelta({rect->sizeDelta().x, GetBannerHeight()});
}
