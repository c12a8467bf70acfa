#include "content/scenes/LoadingScene.h"

#include "engine/core/Scene.h"
#include "content/GameAssets.h"
#include "game/core/Loader.h"
#include "game/services/RemoteConfig.h"
#include "game/services/RemoteConfigHelper.h"
#include "game/wrapper/NKWAnalyticsServices.h"
#include "game/wrapper/NKWCoreService.h"
#include "game/wrapper/NKWrapper.h"
#include "game/wrapper/NetworkCheck.h"

void BuildLoadingScene(engine::Scene& scene, GameAssets& assets, const std::string& mainSceneName) {
    engine::GameObject& wrapper = scene.CreateObject("NKWrapper");
    wrapper.SetTag("NKWrapper");
    wrapper.AddComponent<NKWCoreService>();
    wrapper.AddComponent<NKWAnalyticsServices>();
    wrapper.AddComponent<NKWrapper>();
    wrapper.AddComponent<RemoteConfigHelper>().remoteFeatures = &assets.remoteConfig;
    wrapper.AddComponent<NetworkCheck>();

    scene.CreateObject("Loader").AddComponent<Loader>().MainSceneName = mainSceneName;
}
