#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/core/ToothIssue.h"

struct FragmentChippingConfig;
class TemplateLibrary;

// The one blink of a kind's marked pieces, for the whole scene (sharpening, destruction). When made
// it makes a private copy of the configured blinking material; every frame it sets that copy's
// colour to the blend of the two blink colours at sin(game time x frequency) x 0.5 + 0.5. When the
// kind's cleaning stage begins it hands the copy out through the mechanic's BlinkingStarted, and every
// layer of the kind dresses its marked pieces in it.
class BlinkingMaterialController : public engine::Component {
public:
    const engine::MaterialPtr& materialInstance() const { return _materialInstance; }
    bool isBlinking() const { return _isBlinking; }

    // Handler.
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);

protected:
    explicit BlinkingMaterialController(ToothIssueDefinition kind) : _kind(kind) {}

    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Null outside the composition: then nothing blinks.
    virtual const FragmentChippingConfig* chippingConfig() const = 0;
    virtual void RaiseBlinkingStarted(const engine::MaterialPtr& material) = 0;

private:
    ToothIssueDefinition _kind;
    const TemplateLibrary* _library = nullptr;
    engine::MaterialPtr _materialInstance;
    bool _isBlinking = false;
};

namespace engine {
// A material handed out in an event shows in the trace as its name.
void AppendTraceValue(std::string& out, const MaterialPtr& material);
}  // namespace engine
