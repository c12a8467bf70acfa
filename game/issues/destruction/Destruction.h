#pragma once

#include <vector>

#include "engine/events/StaticEvent.h"
#include "engine/render/Material.h"
#include "game/issues/sharpening/ChippingLayer.h"

namespace engine {
class MeshRenderer;
}
struct DestructionConfig;
class DestructionFragment;

// A broken tooth (the issue Destruction): a stump with loose pieces on it. In the destruction stage the
// whole broken tooth blinks and the tool drills the pieces away one by one; once at most
// acceptedLeftoverFragmentsAmount of them are left, the stump disappears, the rest falls at once and
// the tooth's Destruction is fixed.
class Destruction : public ChippingLayer {
public:
    // A broken tooth was cleared: raised once, before its stump goes and its issue is marked fixed.
    static inline engine::StaticEvent<> Removed{"Destruction.Removed"};

    Destruction() : ChippingLayer(ToothIssueDefinition::Destruction) {}

    // Authored: the loose pieces, and the stump.
    std::vector<DestructionFragment*> toBePeeledFragments;
    engine::MeshRenderer* rootFragment = nullptr;

    bool destroyed() const { return _destroyed; }

    // Handler: the destruction stage began; stump and pieces take the blinking material.
    void OnBlinkingStarted(const engine::MaterialPtr& material);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void Complete() override;
    const FragmentChippingConfig& chippingConfig() const override;

private:
    const DestructionConfig* _config = nullptr;
    bool _destroyed = false;
};
