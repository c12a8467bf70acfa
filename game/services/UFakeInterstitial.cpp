/*
 * Runs two timers side by side from Start: a chain of one-second routines that counts the label
 * down, and a single wait that reveals the close button. The countdown reaching zero does not
 * close the screen; that takes a call to Close, which the button makes.
 */
#include "game/services/UFakeInterstitial.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/wrapper/INKWBannersService.h"
#include "game/wrapper/NKWrapper.h"

namespace {
void HideBanners() {
    if (INKWBannersService* banners = NKWrapper::Banners()) banners->HideBanners();
}
}  // namespace

void UFakeInterstitial::Start() {
    engine().DontDestroyOnLoad(gameObject());
    if (closeButton) {
        closeButton->onClick.Subscribe(this, &UFakeInterstitial::Close);
        closeButton->gameObject().SetActive(false);
    }
    CountDown();
    StartRoutine(ShowCloseLater());
    HideBanners();
}

void UFakeInterstitial::OnDestroy() {
    if (closeButton) closeButton->onClick.Unsubscribe(this, &UFakeInterstitial::Close);
}

void UFakeInterstitial::CountDown() {
    HideBanners();
    if (timer) timer->SetText(std::to_string(static_cast<int>(std::lround(totalTime))));
    // Lowered after the label is set, so a start of 30 shows 30 down to 0, and the chain stops
    // once the value is -1.
    totalTime -= 1.0f;
    if (totalTime >= 0.0f) StartRoutine(CountDownLater());
}

engine::Routine UFakeInterstitial::CountDownLater() {
    co_await engine::WaitSeconds(1.0);
    CountDown();
}

engine::Routine UFakeInterstitial::ShowCloseLater() {
    co_await engine::WaitSeconds(skipTime);
    if (closeButton) closeButton->gameObject().SetActive(true);
}

void UFakeInterstitial::Close() {
    gameObject().SetActive(false);
    ShowBanners.Raise();
    scene().Destroy(gameObject());
}
