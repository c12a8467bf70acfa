/*
 * Puts together the start-up scene from two objects: one carries the service components and the
 * banner canvas, the other the loader, which is told which scene to open. Configuration reaches
 * the components as addresses inside the assets, set right after each component is added.
 */
#include "content/scenes/LoadingScene.h"

#include "engine/core/Scene.h"
#include "content/GameAssets.h"
#include "content/screens/BannerStrip.h"
#include "content/screens/ScreenBuilder.h"
#include "game/core/Loader.h"
#include "game/services/RemoteConfig.h"
#include "game/services/RemoteConfigHelper.h"
#include "game/wrapper/ABTestWithParameters.h"
#include "game/wrapper/AbTestService.h"
#include "game/wrapper/NKWAnalyticsServices.h"
#include "game/wrapper/NKWBannersService.h"
#include "game/wrapper/NKWInterstitialsService.h"
#include "game/wrapper/NKWMoreAppsService.h"
#include "game/wrapper/NKWPrivacyService.h"
#include "game/wrapper/NKWRateUsService.h"
#include "game/wrapper/NKWRewardedAdsService.h"
#include "game/wrapper/NKWCoreService.h"
#include "game/wrapper/NKWrapper.h"
#include "game/wrapper/NetworkCheck.h"

void BuildLoadingScene(engine::Scene& scene, GameAssets& assets, const std::string& mainSceneName) {
    engine::GameObject& wrapper = scene.CreateObject("NKWrapper");
    wrapper.SetTag("NKWrapper");
    // The wrapper is also the canvas the banner's strip goes on, under the screens.
    screens::ScreenBuilder::MakeCanvas(wrapper, screens::kBannerLayer);
    wrapper.AddComponent<NKWCoreService>();
    wrapper.AddComponent<NKWAnalyticsServices>();
    wrapper.AddComponent<NKWInterstitialsService>();
    wrapper.AddComponent<NKWRewardedAdsService>();
    // Only the builder's address is stored, so no strip exists yet when this scene has been built.
    wrapper.AddComponent<NKWBannersService>().bannersBackgroundTemplate = &screens::BuildBannerStrip;
    wrapper.AddComponent<NKWRateUsService>();
    wrapper.AddComponent<NKWMoreAppsService>();
    wrapper.AddComponent<NKWPrivacyService>();
    wrapper.AddComponent<AbTestService>();
    auto& abTests = wrapper.AddComponent<ABTestWithParameters>();
    // These point into the caller's assets rather than at copies, as remoteFeatures does below, so
    // the assets must outlive the components that read them.
    abTests.testData = &assets.abTestData;
    abTests.featuresConfig = &assets.featuresList;
    wrapper.AddComponent<NKWrapper>();
    wrapper.AddComponent<RemoteConfigHelper>().remoteFeatures = &assets.remoteConfig;
    wrapper.AddComponent<NetworkCheck>();

    scene.CreateObject("Loader").AddComponent<Loader>().MainSceneName = mainSceneName;
}
