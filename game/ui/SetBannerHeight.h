#pragma once

#include "engine/core/Component.h"

// The placeholder that keeps the banner advert's strip free: once the scene exists, the rectangle on its
// object takes the height of a standard banner on this screen and keeps its width.
class SetBannerHeight : public engine::Component {
public:
    // 50 density-independent points in pixels: dpi × 50 / 160, rounded to the nearest integer (halves to
    // the even neighbour).
    float GetBannerHeight() const;
    static float BannerHeightFor(float dpi);

protected:
    void Start() override;
};
