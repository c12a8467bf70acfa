/*
 * Waits for the wrapper's ready event and then loads the scene named in MainSceneName. It
 * subscribes in Awake, and a failure is logged without ending the wait.
 */
#include "game/core/Loader.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "game/wrapper/NKWrapper.h"

void Loader::Awake() {
    engine::Log("Loader Awake Setup finished");
    NKWrapper::NKWrapperReady.Subscribe(this, &Loader::OnNKCoreInitialized);
}

void Loader::OnDestroy() { NKWrapper::NKWrapperReady.Unsubscribe(this, &Loader::OnNKCoreInitialized); }

void Loader::OnNKCoreInitialized() {
    engine::Log("OnNKCoreInitialized: NKPCore Entering");
    if (MainSceneName.empty()) {
        // Stays subscribed: a later ready event with a name set still loads the scene.
        engine::LogError("Loader::OnNKPCoreInitialize:: Missing Main Scene Name in Loader");
    } else if (!engine().LoadScene(MainSceneName)) {
        engine::LogError("Loader::OnNKPCoreInitialize:: No scene named " + MainSceneName);
    } else {
        // Only a successful load ends the subscription, so a repeated ready event can't load the
        // scene twice, while an unknown name can still be tried again.
        NKWrapper::NKWrapperReady.Unsubscribe(this, &Loader::OnNKCoreInitialized);
    }
    engine::Log("OnNKCoreInitialized: NKPCore Exiting");
}
