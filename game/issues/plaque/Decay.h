#pragma once

#include <string>
#include <vector>

#include "engine/events/StaticEvent.h"
#include "engine/render/Material.h"
#include "game/issues/plaque/FragmentLayer.h"

struct DecayConfig;
struct StageConfig;
class DecayFragment;
class TemplateLibrary;

// The plaque layer of one tooth (the issue Plaque): a shell of fragments the drill rubs off. The
// counted fragments are the visible front of the shell; once the configured share of them is off, the
// rest falls at once and the tooth's plaque is fixed.
//
// On its first frame a layer may start with a hole (every fragment near one counted fragment hidden)
// and then counts the counted fragments still attached. When the stage starts it takes one of the
// plaque colours at random.
class Decay : public FragmentLayer {
public:
    // Each layer's colour when the stage starts, after its fragments took it (particles follow it).
    static inline engine::StaticEvent<engine::Material*> PlaqueMaterialSelected{"Decay.PlaqueMaterialSelected"};
    // One layer is clean: raised once, just before its tooth's Plaque is marked fixed (gold).
    static inline engine::StaticEvent<> Removed{"Decay.Removed"};

    Decay() : FragmentLayer(ToothIssueDefinition::Plaque) {}

    // Authored: the counted fragments (the front of the shell), and every fragment, the counted ones too.
    std::vector<DecayFragment*> frontDecayFragments;
    std::vector<DecayFragment*> allDecayFragments;

    // Handler.
    void OnStageStarted(int stageId, const StageConfig& config);

    // The first activation's two steps, in this order.
    void CheckEndPreshatter();
    void CalculateTotalFragmentsAmount();

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnReadyToClean() override;
    float requiredFraction() const override;
    void Complete() override;

private:
    const DecayConfig& config() const;
    void CompleteIfNothingToCount();

    const DecayConfig* _config = nullptr;
    const TemplateLibrary* _library = nullptr;
    bool _counted = false;  // the first activation has counted the fragments
};

namespace engine {
// A material in the event trace is its name.
void AppendTraceValue(std::string& out, const Material& material);
}  // namespace engine
