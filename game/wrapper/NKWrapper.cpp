/*
 * Finds the service components on its own game object, registers them in static pointers, starts
 * them and announces when the SDK can be used. Awake does the lookups before it starts the first
 * service, then leaves a routine waiting for readiness. The static getters read the registered
 * pointers without needing the wrapper object, so they can return a service before NKWrapperReady
 * has been raised.
 */
#include "game/wrapper/NKWrapper.h"

#include "game/services/RemoteConfigHelper.h"
#include "game/wrapper/INKWAnalyticsServices.h"
#include "game/wrapper/INKWBannersService.h"
#include "game/wrapper/INKWCoreService.h"
#include "game/wrapper/INKWInterstitialsService.h"
#include "game/wrapper/INKWMoreAppsService.h"
#include "game/wrapper/INKWPrivacyService.h"
#include "game/wrapper/INKWRateUsService.h"
#include "game/wrapper/INKWRewardedAdsService.h"

namespace {
void LogMissing(std::string_view name) {
    engine::LogError("NKWrapper::SetupServices:: " + std::string(name) + "is not active");
    engine::LogError("If this service should be active please setup NKWrapper correctly");
}
}  // namespace

// A miss is logged on each call, not just the first, so a getter polled every frame would fill the
// log.
template <class S>
S* NKWrapper::Get(S* service, std::string_view name) {
    if (!service) LogMissing(name);
    return service;
}

INKWAnalyticsServices* NKWrapper::Analytics() { return Get(analyticsServices, "Analytics Service"); }
INKWBannersService* NKWrapper::Banners() { return Get(bannersService, "Banners Service"); }
INKWRewardedAdsService* NKWrapper::RewardedAds() { return Get(rewardedAdsService, "Rewarded Ads Service"); }
INKWInterstitialsService* NKWrapper::Interstitials() { return Get(interstitialsService, "Interstitials Service"); }
INKWPrivacyService* NKWrapper::Privacy() { return Get(privacyService, "Privacy Service"); }
INKWRateUsService* NKWrapper::RateUs() { return Get(rateUsService, "Rate us Service"); }
INKWMoreAppsService* NKWrapper::MoreAppsService() { return Get(moreAppsService, "Promotion Services"); }

void NKWrapper::Awake() {
    if (!SingletonAwake()) return;  // a second wrapper: the first one's services stay registered
    engine::GameObject& self = gameObject();
    // The lookups go by interface, so a component of whatever class serves if it implements the
    // interface. A service not found leaves null, which also replaces a pointer set earlier
    // through a setter.
    coreService = self.GetComponent<INKWCoreService>();
    privacyService = self.GetComponent<INKWPrivacyService>();
    analyticsServices = self.GetComponent<INKWAnalyticsServices>();
    bannersService = self.GetComponent<INKWBannersService>();
    interstitialsService = self.GetComponent<INKWInterstitialsService>();
    rewardedAdsService = self.GetComponent<INKWRewardedAdsService>();
    rateUsService = self.GetComponent<INKWRateUsService>();
    moreAppsService = self.GetComponent<INKWMoreAppsService>();

    if (!coreService) {
        LogMissing("Core Service");
    } else {
        // The core is set up before the services that call the SDK. Without a core none of these
        // is initialized, yet their pointers stay registered and the getters still return them.
        coreService->Initialize();
        if (analyticsServices) analyticsServices->Initialize();
        if (bannersService) bannersService->Initialize();
        if (rewardedAdsService) rewardedAdsService->Initialize();
    }
    StartRoutine(WaitUntilReady());
}

// Checks once a frame. Without a core service the first wait never ends.
engine::Routine NKWrapper::WaitUntilReady() {
    // The waits run one after the other: remote configuration is not polled until the core is up.
    co_await engine::WaitUntil([this] { return coreService && coreService->IsCoreServiceReady(); });
    co_await engine::WaitUntil([] { return RemoteConfigHelper::IsRemoteReady(); });
    NKWrapperReady.Raise();
}

void NKWrapper::OnDestroy() {
    // A second wrapper destroyed by SingletonAwake comes through here too, and must not clear the
    // pointers the first one registered.
    if (instanceOrNull() == this) {
        // The services are components of this object: nothing may reach them once it is gone.
        analyticsServices = nullptr;
        privacyService = nullptr;
        bannersService = nullptr;
        interstitialsService = nullptr;
        rewardedAdsService = nullptr;
        rateUsService = nullptr;
        moreAppsService = nullptr;
    }
    // Comes last because it clears the instance pointer that the test above compares against.
    SingletonCreate<NKWrapper>::OnDestroy();
}
