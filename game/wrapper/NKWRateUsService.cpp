/*
 * Gates the SDK's rating popup behind keys kept in the prefs store. Both Show overloads keep the
 * callback in the Callback field first, since Request and CallBack read it from there.
 */
#include "game/wrapper/NKWRateUsService.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "sdk/NKPRateUs.h"

bool NKWRateUsService::NeverRate() const {
    // Without a prefs store this answers false; the overload with a level is then still stopped by
    // AvailableFor.
    const auto* prefs = engine().service<engine::PrefsStore>();
    return prefs && prefs->HasKey(NEVER_RATE_USE_KEY);
}

// The first question about a stage number marks it, so the popup comes at most once for it.
bool NKWRateUsService::AvailableFor(int level) {
    auto* prefs = engine().service<engine::PrefsStore>();
    if (!prefs) return false;
    // Stage 7 is stored under "rateUsShownLevel7".
    const std::string key = kShownLevelKey + std::to_string(level);
    if (prefs->GetInt(key, 0) == 1) return false;
    prefs->SetInt(key, 1);
    return true;
}

void NKWRateUsService::CallBack() const {
    if (Callback) Callback();
}

void NKWRateUsService::Request() {
    if (!UseRateUs) return;
    CallBack();
    NKPRateUs::Popup();
}

void NKWRateUsService::Show(std::function<void()> callback) {
    Callback = std::move(callback);
    if (!NeverRate())
        Request();
    else
        CallBack();
}

void NKWRateUsService::Show(int level, std::function<void()> callback) {
    Callback = std::move(callback);
    // AvailableFor stores its mark as it answers, so it is asked second: a stage is not marked
    // while NeverRate holds.
    if (!NeverRate() && AvailableFor(level))
        Request();
    else
        CallBack();
}
