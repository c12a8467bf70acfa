#pragma once

#include "engine/events/StaticEvent.h"

// The banner advert along the bottom of the screen.
class NKPBanners {
public:
    // Raised on a later frame when the banner appears (with its height in pixels) or goes (with 0).
    static inline engine::StaticEvent<int> OnStatusChangeEvent{"NKPBanners.OnStatusChangeEvent"};

    // True when the banner is (or is about to be) shown; false before Setup or when there is none.
    static bool Show();
    // True when the banner is hidden afterwards; false before Setup.
    static bool Hide();
};
