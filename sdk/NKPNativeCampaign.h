#pragma once

#include "engine/events/StaticEvent.h"

#include <string>

// A cross-promotion campaign drawn inside one of the game's own screens.
class NKPNativeCampaign {
public:
    // Raised just before the campaign appears and just before it goes.
    static inline engine::StaticEvent<> OnWillShow{"NKPNativeCampaign.OnWillShow"};
    static inline engine::StaticEvent<> OnWillHide{"NKPNativeCampaign.OnWillHide"};

    // True when the campaign is shown afterwards (OnWillShow is raised only when it was hidden).
    static bool Show(const std::string& location);
    // True when a shown campaign was hidden; false when there was none to hide.
    static bool Hide();
};
