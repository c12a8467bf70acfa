/*
 * Interface for offering the privacy option and opening its settings.
 */
#pragma once

#include "engine/core/Component.h"

class INKWPrivacyService : public engine::Component {
public:
    virtual bool ShouldShowPrivacyPolicyOption() = 0;
    virtual void ShowPrivacySettings() = 0;
};
