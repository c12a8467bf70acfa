#pragma once

#include <functional>
#include <string>

#include "game/wrapper/INKWRateUsService.h"

// The rating popup: at most once per stage number when asked with one, never once "neverRateUs" is
// stored, and not at all when `UseRateUs` is off. The caller's callback runs before the popup opens.
class NKWRateUsService : public INKWRateUsService {
public:
    static constexpr const char* NEVER_RATE_USE_KEY = "neverRateUs";
    static constexpr const char* kShownLevelKey = "rateUsShownLevel";

    bool UseRateUs = true;
    std::function<void()> Callback;

    void Show(int level, std::function<void()> callback) override;
    void Show(std::function<void()> callback) override;

private:
    bool NeverRate() const;
    bool AvailableFor(int level);
    void Request();
    void CallBack() const;
};
