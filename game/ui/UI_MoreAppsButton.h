#pragma once

#include <functional>
#include <string>

#include "game/ui/ScreenButton.h"

// Opens the publisher's more-apps page through the wrapper's more-apps service. Its button
// (`moreAppsButton`) is the one on its object unless set with SetButton.
class UI_MoreAppsButton : public ScreenButton {
public:
    engine::Button* moreAppsButton() const { return button(); }
    std::string location = "Main";
    std::function<void()> onClose;

protected:
    void OnClicked() override;
};
