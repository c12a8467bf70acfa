/*
 * Decides whether an interstitial can be shown and routes the caller's two callbacks accordingly.
 * When none can be shown they run before ShowInterOnLocation returns, without the delay. Otherwise
 * they travel into the SDK's close handler and from there into a routine that waits first.
 */
#include "game/wrapper/NKWInterstitialsService.h"

#include <string>
#include <utility>

#include "game/wrapper/NetworkCheck.h"
#include "sdk/NKPInterstitials.h"

namespace {
// The main callback runs before the post callback, and either may be empty.
void Call(const std::function<void()>& main, const std::function<void()>& post) {
    if (main) main();
    if (post) post();
}
// instanceOrNull does not create the check, so with none alive the game counts as offline.
bool Connected() {
    const NetworkCheck* check = NetworkCheck::instanceOrNull();
    return check && check->_isConnected;
}
}  // namespace

std::string_view NKWInterstitialsService::LocationText(NKWInterLocations location) {
    switch (location) {
        case NKWInterLocations::PostLevel: return LOCATION_POST_LEVEL;
        case NKWInterLocations::Fail: return LOCATION_FAIL;
        default: return LOCATION_DEFAULT;
    }
}

void NKWInterstitialsService::ShowInterOnLocation(NKWInterLocations location, std::function<void()> MainCallback,
                                                  std::function<void()> PostInterCallback, float delayInSeconds) {
    if (!Connected() || !NKPInterstitials::IsReady()) {
        Call(MainCallback, PostInterCallback);
        return;
    }
    NKPInterstitials::Show(std::string(LocationText(location)),
                           [this, main = std::move(MainCallback), post = std::move(PostInterCallback),
                            delayInSeconds]() mutable {
                               // Moving hands the callbacks to the routine, whose by-value
                               // parameters keep them alive across the wait after this handler is
                               // gone.
                               StartRoutine(CallBackLater(std::move(main), std::move(post), delayInSeconds));
                           });
}

engine::Routine NKWInterstitialsService::CallBackLater(std::function<void()> main, std::function<void()> post,
                                                      float delay) {
    co_await engine::WaitRealSeconds(delay);
    Call(main, post);
}
