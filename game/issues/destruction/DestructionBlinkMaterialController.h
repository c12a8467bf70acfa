#pragma once

#include "engine/events/StaticEvent.h"
#include "game/issues/sharpening/BlinkingMaterialController.h"

struct DestructionConfig;

// The blink of the broken teeth, stump and pieces alike, while the destruction stage is on.
class DestructionBlinkMaterialController : public BlinkingMaterialController {
public:
    // The destruction stage began: the blinking material copy for every broken tooth.
    static inline engine::StaticEvent<const engine::MaterialPtr&> BlinkingStarted{
        "DestructionBlinkMaterialController.BlinkingStarted"};

    DestructionBlinkMaterialController() : BlinkingMaterialController(ToothIssueDefinition::Destruction) {}

protected:
    void Inject(const engine::di::Container& container) override;
    const FragmentChippingConfig* chippingConfig() const override;
    void RaiseBlinkingStarted(const engine::MaterialPtr& material) override { BlinkingStarted.Raise(material); }

private:
    const DestructionConfig* _config = nullptr;
};
