#pragma once

#include "engine/core/Component.h"

struct ClientConfig;
class Window;

// The popup that celebrates a newly met client. It opens when the unlock asks for a popup, and the
// main menu stays hidden while it is open: closed when the popup opens, opened again when it closes.
class ClientUnlockedWindow : public engine::Component {
public:
    Window* mainMenuWindow = nullptr;  // set in the scene

    Window* window() const { return _window; }
    void OnClientUnlocked(const ClientConfig& client, bool popUpRequest);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnWindowOpened();
    void OnWindowClosed();

    Window* _window = nullptr;
};
