#pragma once

#include "engine/events/StaticEvent.h"
#include "engine/time/Routine.h"
#include "game/wrapper/SingletonCreate.h"

#include <string_view>

class INKWCoreService;
class INKWAnalyticsServices;
class INKWPrivacyService;
class INKWBannersService;
class INKWInterstitialsService;
class INKWRewardedAdsService;
class INKWRateUsService;
class INKWMoreAppsService;

// The persistent object through which the game reaches the publisher's services. It starts them in a
// fixed order, waits for the SDK core and for remote configuration, then reports ready once.
class NKWrapper : public SingletonCreate<NKWrapper> {
public:
    static inline engine::StaticEvent<> NKWrapperReady{"NKWrapper.NKWrapperReady"};

    INKWCoreService* coreService = nullptr;

    // The registry. A getter that finds no service logs why and returns null; callers skip their action.
    static INKWAnalyticsServices* Analytics();
    static INKWBannersService* Banners();
    static INKWRewardedAdsService* RewardedAds();
    static INKWInterstitialsService* Interstitials();
    static INKWPrivacyService* Privacy();
    static INKWRateUsService* RateUs();
    static INKWMoreAppsService* MoreAppsService();
    static void SetAnalytics(INKWAnalyticsServices* s) { analyticsServices = s; }
    static void SetBanners(INKWBannersService* s) { bannersService = s; }
    static void SetRewardedAds(INKWRewardedAdsService* s) { rewardedAdsService = s; }
    static void SetInterstitials(INKWInterstitialsService* s) { interstitialsService = s; }
    static void SetPrivacy(INKWPrivacyService* s) { privacyService = s; }
    static void SetRateUs(INKWRateUsService* s) { rateUsService = s; }
    static void SetMoreAppsService(INKWMoreAppsService* s) { moreAppsService = s; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class S>
    static S* Get(S* service, std::string_view name);
    engine::Routine WaitUntilReady();

    static inline INKWAnalyticsServices* analyticsServices = nullptr;
    static inline INKWPrivacyService* privacyService = nullptr;
    static inline INKWBannersService* bannersService = nullptr;
    static inline INKWInterstitialsService* interstitialsService = nullptr;
    static inline INKWRewardedAdsService* rewardedAdsService = nullptr;
    static inline INKWRateUsService* rateUsService = nullptr;
    static inline INKWMoreAppsService* moreAppsService = nullptr;
};
