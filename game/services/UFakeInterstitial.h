#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

// A stand-in interstitial screen of the game's own: a countdown from `totalTime`, and a close button
// that shows after `skipTime`. While it is up the banner stays hidden; closing it asks for the banner
// again. It outlives scene changes and is gone once closed.
class UFakeInterstitial : public engine::Component {
public:
    static inline engine::StaticEvent<> ShowBanners{"UFakeInterstitial.ShowBanners"};

    float totalTime = 30.0f;
    float skipTime = 5.0f;
    engine::TextLabel* timer = nullptr;
    engine::Button* closeButton = nullptr;

    bool IsBlockingMovement() const { return true; }
    void Close();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CountDown();
    engine::Routine CountDownLater();
    engine::Routine ShowCloseLater();
};
