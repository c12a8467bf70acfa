#pragma once

#include "game/wrapper/INKWMoreAppsService.h"

// The publisher's cross-promotion screen; while offline (or with none ready) the no-internet window
// opens instead and the close callback is not called.
class NKWMoreAppsService : public INKWMoreAppsService {
public:
    void Show(const std::string& moreAppsLocation, std::function<void()> onClose) override;
};
