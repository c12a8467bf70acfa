/*
 * Interface for opening a more-apps view for a given location text.
 */
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

class INKWMoreAppsService : public engine::Component {
public:
    virtual void Show(const std::string& moreAppsLocation, std::function<void()> onClose) = 0;
};
