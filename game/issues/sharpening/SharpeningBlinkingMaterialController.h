#pragma once

#include "engine/events/StaticEvent.h"
#include "game/issues/sharpening/BlinkingMaterialController.h"

struct SharpeningConfig;

// The blink of the pieces to grind off, while the shape-change stage is on.
class SharpeningBlinkingMaterialController : public BlinkingMaterialController {
public:
    // The shape-change stage began: the blinking material copy for every sharpening layer.
    static inline engine::StaticEvent<const engine::MaterialPtr&> BlinkingStarted{
        "SharpeningBlinkingMaterialController.BlinkingStarted"};

    SharpeningBlinkingMaterialController() : BlinkingMaterialController(ToothIssueDefinition::ShapeChange) {}

protected:
    void Inject(const engine::di::Container& container) override;
    const FragmentChippingConfig* chippingConfig() const override;
    void RaiseBlinkingStarted(const engine::MaterialPtr& material) override { BlinkingStarted.Raise(material); }

private:
    const SharpeningConfig* _config = nullptr;
};
