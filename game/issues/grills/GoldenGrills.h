#pragma once

#include <vector>

#include "engine/events/StaticEvent.h"
#include "engine/render/Material.h"
#include "game/issues/plaque/FragmentLayer.h"

namespace engine {
class MeshRenderer;
}
struct GoldenGrillsConfig;
class GoldenGrillsFragment;
class TemplateLibrary;

// The golden grill of one tooth (the issue GoldenGrill): a plating of invisible pieces over the
// healthy model, which stays in view beneath it. While its stage is on the tooth blinks between white
// and blue; every piece the goldener touches flies in, in the selected tooth skin. Once the configured
// share of the pieces is in, the rest follows at once and the tooth's grill is fixed; a moment later
// the pieces give way to the whole tooth in the skin it had when the grill was first shown.
//
// A layer whose pieces were all switched off when it was first shown has nothing to count: it is
// plated as soon as its tooth is ready.
class GoldenGrills : public FragmentLayer {
public:
    // A piece came in and the tooth is not done yet (haptics).
    static inline engine::StaticEvent<> ProgressChanged{"GoldenGrills.ProgressChanged"};
    // One tooth is plated: raised once, just after its tooth's GoldenGrill is marked fixed (gold).
    static inline engine::StaticEvent<> Removed{"GoldenGrills.Removed"};

    GoldenGrills() : FragmentLayer(ToothIssueDefinition::GoldenGrill) {}

    // Authored: the grill pieces.
    std::vector<GoldenGrillsFragment*> grillFragments;

    engine::MeshRenderer* healthyTooth() const { return _healthyTooth; }
    const engine::MaterialPtr& paintedMaterial() const { return _paintedMaterial; }
    float replaceTimer() const { return _replaceTimer; }
    bool replaced() const { return _replaced; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnReadyToClean() override;
    float requiredFraction() const override;
    void OnProgress() override { ProgressChanged.Raise(); }
    void Complete() override;

private:
    const GoldenGrillsConfig& config() const;
    void SetHealthyColor(const engine::Color& color);

    const GoldenGrillsConfig* _config = nullptr;
    const TemplateLibrary* _library = nullptr;
    engine::MeshRenderer* _healthyTooth = nullptr;
    engine::MaterialPtr _paintedMaterial;
    float _replaceTimer = 0.0f;
    bool _replaced = false;
    bool _counted = false;  // the first activation has counted the pieces
};
