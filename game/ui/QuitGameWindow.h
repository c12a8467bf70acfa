#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

class Window;

// The quit confirmation, opened by the device's back key. While one of the blocking popups is open the
// back key belongs to that popup (its own back button closes it) and the confirmation stays away.
class QuitGameWindow : public engine::Component {
public:
    std::vector<Window*> blockingPopUps;

    Window* window() const { return _window; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnButtonPressed(engine::Key key);

    Window* _window = nullptr;
};
