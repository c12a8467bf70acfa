/*
 * Ties a row of toggles to stored feature overrides by index. Start first loads stored values into
 * the toggles and only then listens for changes; from then on one handler writes the state of the
 * whole row back. The preferences service and the feature list may both be absent, in which case
 * the window does nothing with storage.
 */
#include "game/debug/DebugFeaturesToggleWindow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Toggle.h"
#include "game/services/FeaturesListConfig.h"

void DebugFeaturesToggleWindow::Inject(const engine::di::Container& container) { container.Fill(_config); }

engine::PrefsStore* DebugFeaturesToggleWindow::prefs() const { return engine().service<engine::PrefsStore>(); }

// The shorter of the two lists sets the count, and a missing list gives zero. The loops that index
// _config rely on this instead of checking it themselves.
std::size_t DebugFeaturesToggleWindow::pairs() const {
    return _config ? std::min(featureToggles.size(), _config->featuresList.size()) : 0;
}

void DebugFeaturesToggleWindow::Start() {
    engine::PrefsStore* store = prefs();
    if (!store) return;
    for (std::size_t i = 0; i < pairs(); ++i) {
        const std::string& id = _config->featuresList[i].FeatureId;
        // Only a stored 1 acts here; a stored 0 or a missing key leaves the toggle as the scene
        // set it.
        if (featureToggles[i] && store->HasKey(id) && store->GetInt(id, 0) == 1) featureToggles[i]->SetIsOn(true);
    }
    // Subscribing comes after the loading loop, so that loading cannot trigger the handler, which
    // would write an override for every entry, even those that had none.
    for (std::size_t i = 0; i < pairs(); ++i)
        if (featureToggles[i])
            featureToggles[i]->onValueChanged.Subscribe(this, &DebugFeaturesToggleWindow::OnToggleChanged);
    _listening = true;
}

void DebugFeaturesToggleWindow::OnDestroy() {
    if (!_listening) return;
    for (std::size_t i = 0; i < pairs(); ++i)
        if (featureToggles[i])
            featureToggles[i]->onValueChanged.Unsubscribe(this, &DebugFeaturesToggleWindow::OnToggleChanged);
}

void DebugFeaturesToggleWindow::OnToggleChanged(bool) {
    engine::PrefsStore* store = prefs();
    if (!store) return;
    for (std::size_t i = 0; i < pairs(); ++i)
        if (featureToggles[i]) store->SetInt(_config->featuresList[i].FeatureId, featureToggles[i]->isOn() ? 1 : 0);
}

void DebugFeaturesToggleWindow::ResetAllValues() {
    // The toggles go off before the keys are deleted, because a toggle change makes the handler
    // store zeros. In the reverse order those zeros would remain as overrides.
    for (engine::Toggle* toggle : featureToggles)
        if (toggle) toggle->SetIsOn(false);
    engine::PrefsStore* store = prefs();
    if (!store || !_config) return;
    // Covers the whole list, including entries that have no toggle.
    for (const FeaturesDefinitions& entry : _config->featuresList) store->DeleteKey(entry.FeatureId);
}
