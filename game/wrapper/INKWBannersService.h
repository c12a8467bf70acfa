/*
 * Interface for a component that starts, shows and hides banners.
 */
#pragma once

#include "engine/core/Component.h"

class INKWBannersService : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void ShowBanners() = 0;
    virtual void HideBanners() = 0;
};
