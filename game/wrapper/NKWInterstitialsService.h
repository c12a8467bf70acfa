#pragma once

#include <functional>
#include <string_view>

#include "engine/time/Routine.h"
#include "game/wrapper/INKWInterstitialsService.h"

// Interstitials at a named place in the game, shown only while the game believes it is online and the
// SDK has one ready. The callbacks run after the advert closes (and the delay, in real time, so a
// paused game still moves on), or at once when none is shown.
class NKWInterstitialsService : public INKWInterstitialsService {
public:
    static constexpr std::string_view LOCATION_POST_LEVEL = "Post-Level";
    static constexpr std::string_view LOCATION_FAIL = "Fail";
    static constexpr std::string_view LOCATION_DEFAULT = "NoLocation";

    static std::string_view LocationText(NKWInterLocations location);

    void ShowInterOnLocation(NKWInterLocations location, std::function<void()> MainCallback,
                             std::function<void()> PostInterCallback, float delayInSeconds) override;

private:
    engine::Routine CallBackLater(std::function<void()> main, std::function<void()> post, float delay);
};
