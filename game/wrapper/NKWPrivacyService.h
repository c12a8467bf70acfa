#pragma once

#include "game/wrapper/INKWPrivacyService.h"

// The publisher's consent settings: offered when the player's consent is of a kind that can be changed.
class NKWPrivacyService : public INKWPrivacyService {
public:
    bool ShouldShowPrivacyPolicyOption() override;
    void ShowPrivacySettings() override;
};
