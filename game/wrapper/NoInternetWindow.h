#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}
class NetworkCheck;
class Window;

// Tells the player there is no internet connection, when a service asks for it through the network
// check (the more-apps page cannot be shown offline, say). Its close button closes it.
class NoInternetWindow : public engine::Component {
public:
    engine::Button* closeButton = nullptr;  // set in the scene

    Window* window() const { return _window; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowNoInternetMessage();
    void OnCloseClicked();

    Window* _window = nullptr;
    NetworkCheck* _networkCheck = nullptr;  // the instance subscribed to
};
