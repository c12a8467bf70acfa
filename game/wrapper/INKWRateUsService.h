/*
 * Interface for a rating prompt with a callback, optionally given a level.
 */
#pragma once

#include "engine/core/Component.h"

#include <functional>

class INKWRateUsService : public engine::Component {
public:
    virtual void Show(int level, std::function<void()> callback) = 0;
    virtual void Show(std::function<void()> callback) = 0;
};
