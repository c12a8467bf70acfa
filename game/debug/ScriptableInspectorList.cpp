/*
 * Fills the inspector from the configured asset names. Each name is looked up in the asset store,
 * its tree is kept in a section, and each leaf of that tree gets a bound row.
 */
#include "game/debug/ScriptableInspectorList.h"

#include "engine/core/Engine.h"
#include "engine/di/AssetStore.h"
#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "game/debug/ScriptableInspectorConfig.h"

void ScriptableInspectorList::Inject(const engine::di::Container& container) {
    container.Fill(scriptableInspectorConfig);
}

void ScriptableInspectorList::Build() {
    if (_built) return;
    // Set before the checks, so a call without a config or store leaves the list empty for good.
    _built = true;
    auto* store = engine().service<engine::di::AssetStore>();
    if (!scriptableInspectorConfig || !store) return;
    for (const std::string& name : scriptableInspectorConfig->configs) {
        std::optional<engine::di::FieldNode> tree = store->Inspect(name);
        if (!tree) {
            engine::LogWarning("ScriptableInspectorList:: no configuration asset named " + name);
            continue;
        }
        Section& section = _container.emplace_back();
        section.name.SetLabel(name);
        // The tree moves into its section before the rows are bound, because they keep the
        // addresses of its leaves.
        section.tree = std::move(*tree);
        section.tree.ForEachLeaf([&](const std::string& path, engine::di::FieldNode& leaf) {
            section.fields.emplace_back().Bind(name, path, leaf);
        });
    }
}

ScriptableInspectorFieldWidget* ScriptableInspectorList::FindField(const std::string& asset, const std::string& path) {
    for (Section& section : _container) {
        if (section.name.label() != asset) continue;
        for (ScriptableInspectorFieldWidget& field : section.fields)
            if (field.label() == path) return &field;
    }
    return nullptr;
}
