#pragma once

#include <functional>
#include <string>

// Videos the player chooses to watch for a reward.
class NKPRewardedAds {
public:
    static bool IsReady();
    // Shows a video when one is ready; `onResultAction` runs once, on a later frame, with true when the
    // player watched it to the end. When none is ready nothing happens and nothing is called back.
    static void Show(const std::string& location, std::function<void(bool watched)> onResultAction);
};
