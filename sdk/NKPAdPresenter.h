#pragma once

#include "engine/core/EnumNames.h"

#include <functional>
#include <string>

enum class NKPAdFormat { Interstitial, Rewarded, Promotion };

template <>
struct engine::EnumNames<NKPAdFormat> {
    static constexpr std::pair<NKPAdFormat, std::string_view> values[] = {{NKPAdFormat::Interstitial, "interstitial"},
                                                                          {NKPAdFormat::Rewarded, "rewarded"},
                                                                          {NKPAdFormat::Promotion, "promotion"}};
};

// One full-screen advert (or cross-promotion stand) the SDK is about to put up.
struct NKPAdShow {
    NKPAdFormat format = NKPAdFormat::Interstitial;
    std::string location;
    double duration = 0.0;  // seconds until the player may close it, or it closes by itself
};

// Puts adverts on screen. The desktop build shows an overlay with a countdown and a close button;
// without a presenter the SDK closes each advert by itself after its duration, with the outcome the
// settings give.
class NKPAdPresenter {
public:
    virtual ~NKPAdPresenter() = default;
    // Shows `ad` and later calls `closed` on the main thread with whether the player watched it to
    // the end. Calling it more than once, or after the SDK was reset, is harmless: the SDK keeps only
    // the first report of the advert it still waits for.
    virtual void Present(const NKPAdShow& ad, std::function<void(bool watched)> closed) = 0;
    // Shows the store's rating dialog until the player answers it; the store keeps the answer, the game
    // hears nothing back. Without a front end that draws it, nothing shows.
    virtual void PresentRating() {}
};
