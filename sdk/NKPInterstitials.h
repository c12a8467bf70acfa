#pragma once

#include <functional>
#include <string>

// Full-screen adverts between moments of play.
class NKPInterstitials {
public:
    // An advert is loaded and the network is up.
    static bool IsReady();
    // Shows an advert when one is ready; `onContinueAction` (may be empty) runs once, on a later frame,
    // when it closes. When none is ready nothing happens and nothing is called back.
    static void Show(const std::string& location, std::function<void()> onContinueAction);
};
