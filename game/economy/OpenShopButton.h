#pragma once

#include "engine/events/StaticEvent.h"
#include "game/ui/ScreenButton.h"

struct RemoteConfig;

// The main menu's way into the shop. With the feature "improved_store_button" it wiggles (a small
// rocking turn and a bigger size) while the badge says a skin is affordable, and settles back after.
class OpenShopButton : public ScreenButton {
public:
    static constexpr float _rotateAmount = 3.0f;  // degrees
    static constexpr float _rotateSpeed = 6.0f;
    static constexpr float _scaleAmount = 1.1f;
    static constexpr const char* kFeature = "improved_store_button";

    static inline engine::StaticEvent<> RequestShopWindow{"OpenShopButton.RequestShopWindow"};

    void ShowUnlockReadyAnimation(bool isShowing);
    bool isAnimating() const { return _isAnimating; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Update() override;
    void OnClicked() override;

private:
    const RemoteConfig* _featuesConfig = nullptr;
    bool _isAnimating = false;
};
