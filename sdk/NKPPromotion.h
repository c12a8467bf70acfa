#pragma once

#include <functional>
#include <string>

// The publisher's cross-promotion screen ("more apps").
class NKPPromotion {
public:
    static bool IsReady();
    // Opens the screen when ready; `onContinueAction` (may be empty) runs once, on a later frame, when it
    // closes. When not ready nothing happens and nothing is called back.
    static void ShowStand(const std::string& location, std::function<void()> onContinueAction);
};
