#pragma once

#include "engine/core/EnumNames.h"

#include <functional>

// The consent the player gave for advertising, and the SDK's own consent screen.
class NKPPrivacySettings {
public:
    // UA: the player is under the age limit; NPA: non-personalised adverts only; PA: personalised
    // adverts allowed; NE: no consent needed where the player is; UNKNOWN: not asked yet.
    enum class ConsentType { UA = 0, NPA = 1, PA = 2, NE = 3, UNKNOWN = 4 };

    static ConsentType CustomConsentGetConsent();
    // Opens the consent screen; `action` (may be empty) runs once the screen has closed.
    static void ShowPrivacySettings(std::function<void()> action = {});
};

template <>
struct engine::EnumNames<NKPPrivacySettings::ConsentType> {
    using C = NKPPrivacySettings::ConsentType;
    static constexpr std::pair<C, std::string_view> values[] = {
        {C::UA, "UA"}, {C::NPA, "NPA"}, {C::PA, "PA"}, {C::NE, "NE"}, {C::UNKNOWN, "UNKNOWN"}};
};
