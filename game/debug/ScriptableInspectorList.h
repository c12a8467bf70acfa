#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/di/FieldTree.h"
#include "game/debug/ScriptableInspectorFieldWidget.h"
#include "game/debug/ScriptableInspectorNameWidget.h"

struct ScriptableInspectorConfig;

// Builds the inspector's rows once, before its first frame: for each asset of the config, in order, a
// heading row with the asset's name, then a field row for every value of the asset (the fields of its
// records and lists, depth first, in declaration order). The assets come from the run's asset store, so
// an edit changes the very records the game reads. The rows are plain widgets rather than scene objects:
// a stage list holds thousands of values, and scene objects would each cost something every frame.
class ScriptableInspectorList : public engine::Component {
public:
    // One asset: its heading, its tree and its field rows.
    struct Section {
        ScriptableInspectorNameWidget name;
        engine::di::FieldNode tree;
        std::vector<ScriptableInspectorFieldWidget> fields;
    };

    const ScriptableInspectorConfig* scriptableInspectorConfig = nullptr;

    // Builds the rows, once per life of the list (Start calls it; so may whoever needs them sooner).
    void Build();
    bool built() const { return _built; }
    std::deque<Section>& sections() { return _container; }
    ScriptableInspectorFieldWidget* FindField(const std::string& asset, const std::string& path);

protected:
    void Inject(const engine::di::Container& container) override;
    void Start() override { Build(); }

private:
    std::deque<Section> _container;  // a deque: the rows point into the trees, which must not move
    bool _built = false;
};
