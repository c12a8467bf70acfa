/*
 * Fills the developer panel with entries that act on the current scene's debug tools. Inject
 * gathers the configuration, Start clears the panel and runs the four Fill methods, and OnDestroy
 * clears it again. The entries are mostly closures that read or change live objects when the panel
 * calls them, so they hold pointers into the scene and the configuration. Tools not set in the
 * scene are left out.
 */
#include "game/debug/DevPanelFeed.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/debug/DevPanel.h"
#include "engine/di/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Toggle.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/StoredKeys.h"
#include "game/debug/DebugFeaturesToggleWindow.h"
#include "game/debug/DebugLevel.h"
#include "game/debug/ScriptableInspectorList.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/services/FeaturesListConfig.h"
#include "game/services/RemoteConfig.h"
#include "game/ui/Window.h"

void DevPanelFeed::Inject(const engine::di::Container& container) {
    container.Fill(_remote);
    _stages = container.ResolveList<StageConfig>();
    _featuresList = container.Resolve<FeaturesListConfig>();
}

void DevPanelFeed::Start() {
    _panel = engine().service<engine::DevPanel>();
    if (!_panel) return;
    // The panel is an engine service that outlives the scene, so entries are cleared before new
    // ones are appended.
    _panel->Clear();
    // Building comes before FillAssets, which hands the panel pointers into the inspector's
    // sections.
    if (inspector) inspector->Build();
    FillAssets(*_panel);
    FillSwitches(*_panel);
    FillStages(*_panel);
    FillActions(*_panel);
    _panel->onOpenChanged = [this](bool open) {
        if (!window) return;
        if (open)
            window->Open();
        else
            window->Close();
    };
    // A panel already open (a scene loaded again under it) shows the screen at once.
    if (_panel->open() && window) window->Open();
}

void DevPanelFeed::OnDestroy() {
    // The entries capture this component and scene objects, so they must not stay in the panel
    // once these are gone.
    if (_panel) _panel->Clear();
}

void DevPanelFeed::FillAssets(engine::DevPanel& panel) {
    if (!inspector) return;
    auto* store = engine().service<engine::di::AssetStore>();
    for (ScriptableInspectorList::Section& section : inspector->sections()) {
        const std::string name = section.name.label();
        // The panel keeps the address of the section's tree, so the sections must stay in place
        // while the entry exists. The name and store are captured by value, since both are locals
        // here. A missing store is reported through the error text when a save is tried, so the
        // asset can still be browsed.
        panel.assets.push_back({name, &section.tree, [store, name](const std::string& path, std::string& error) {
                                    if (!store) {
                                        error = "no asset store";
                                        return false;
                                    }
                                    return store->Save(name, path, error);
                                }});
    }
}

void DevPanelFeed::FillSwitches(engine::DevPanel& panel) {
    if (features && _featuresList) {
        engine::DevPanel::SwitchGroup group{"feature", "A/B features (stored overrides)", {}};
        // The same pairing by index as in DebugFeaturesToggleWindow: with 6 toggles and 4
        // features, only the first 4 get a switch. An empty toggle slot is skipped without
        // shifting the pairs after it.
        const std::size_t n = std::min(features->featureToggles.size(), _featuresList->featuresList.size());
        for (std::size_t i = 0; i < n; ++i) {
            engine::Toggle* toggle = features->featureToggles[i];
            if (!toggle) continue;
            // The switch works through the on-screen toggle instead of the store, so the screen
            // and the panel show one state and the window's own handler does the storing.
            group.switches.push_back({_featuresList->featuresList[i].FeatureId, [toggle] { return toggle->isOn(); },
                                      [toggle](bool on) { toggle->SetIsOn(on); }});
        }
        panel.switchGroups.push_back(std::move(group));
    }
    if (_remote) {
        // The remote values of this run: what is asked at the moment of use changes at once, what the
        // installers chose when the scene was composed stays for the run.
        engine::DevPanel::SwitchGroup group{"remote", "Remote features (this run)", {}};
        // The closures hold references to the list's elements, so configurableFeatures must not
        // grow or be replaced while the panel has these entries.
        for (ConfigurableFeature& feature : _remote->configurableFeatures)
            group.switches.push_back({feature.featureId, [&feature] { return feature.featureState; },
                                      [&feature](bool on) { feature.featureState = on; }});
        panel.switchGroups.push_back(std::move(group));
    }
}

void DevPanelFeed::FillStages(engine::DevPanel& panel) {
    auto* prefs = engine().service<engine::PrefsStore>();
    // These are functions, not values, so the panel gets the state at the time it asks. The stage
    // controller is looked up on each call, while the preferences pointer is fetched once and
    // checked inside each closure.
    panel.stages.count = [this] { return _stages ? static_cast<int>(_stages->size()) : 0; };
    panel.stages.current = [] {
        const StagesController* stages = StagesController::Instance();
        return stages ? stages->currentStageId() : 0;
    };
    panel.stages.chosen = [prefs] { return prefs ? StoredKeys::Read(*prefs, StoredKeys::DebugStage) : -1; };
    // Saved at once, as the stored stage is: a chosen stage survives a crash of the build under test.
    panel.stages.choose = [prefs](int stage) {
        if (!prefs) return;
        // A negative stage means no choice and removes the key; 0 is a real stage and is stored.
        // So choose(-1) deletes the entry and choose(7) stores 7.
        if (stage < 0)
            prefs->DeleteKey(StoredKeys::DebugStage.name);
        else
            prefs->SetInt(StoredKeys::DebugStage.name, stage);
        prefs->Save();
    };
}

// Each action returns the text that tells the user what happened, including why nothing did. Only
// the spawn action needs no scene tool, so it is always listed.
void DevPanelFeed::FillActions(engine::DevPanel& panel) {
    if (skipButton)
        panel.actions.push_back({"skip", "Skip stage (free)", [this]() -> std::string {
                                     // Checked when the action runs, because the button may have
                                     // been hidden since the panel was filled.
                                     if (!skipButton->shown())
                                         return "the free skip shows again when the debug screen next opens";
                                     skipButton->Press();
                                     return "stage skipped";
                                 }});
    panel.actions.push_back({"spawn", "Spawn next stage now", []() -> std::string {
                                 StagesController* stages = StagesController::Instance();
                                 if (!stages) return "no stage flow in this scene";
                                 stages->OnNextStageRequested();
                                 // The id is read after the request, so the message names the
                                 // stage that is current by then.
                                 return "spawned stage " + std::to_string(stages->currentStageId());
                             }});
    if (features)
        panel.actions.push_back({"reset-features", "Reset A/B overrides", [this]() -> std::string {
                                     features->ResetAllValues();
                                     return "A/B overrides deleted";
                                 }});
    if (debugLevel)
        panel.actions.push_back({"store-stage", "Store chosen stage as next", [this]() -> std::string {
                                     const engine::DevPanel* p = _panel;
                                     // Goes through the panel's own getter, so it uses the same
                                     // choice the stage chooser shows. A missing panel or getter
                                     // counts as -1, the value for no choice.
                                     const int chosen = p && p->stages.chosen ? p->stages.chosen() : -1;
                                     if (chosen < 0) return "choose a stage first";
                                     // The level must be set before Perform, which stores whatever
                                     // the field holds. Choosing 12 leaves level at 12 and writes
                                     // 12 as the next stage.
                                     debugLevel->level = chosen;
                                     debugLevel->Perform();
                                     return "stored stage " + std::to_string(chosen) +
                                            " as the next (read when the main scene loads)";
                                 }});
}
