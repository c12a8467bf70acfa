/*
 * Recolours one shared material so that all the pieces wearing it blink in step. Inject has to
 * fill the library before Awake, which clones the material from it; Update then recolours the
 * clone in every stage, and the start of this kind's stage hands it out.
 */
#include "game/issues/sharpening/BlinkingMaterialController.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/Tracer.h"
#include "game/core/TeethController.h"
#include "game/core/TemplateLibrary.h"
#include "game/issues/sharpening/FragmentChippingConfig.h"

void BlinkingMaterialController::Inject(const engine::di::Container& container) { container.Fill(_library); }

// The copy is made when the controller is made: the very first stage can start before any first frame.
void BlinkingMaterialController::Awake() {
    TeethController::CleaningStageChanged.Subscribe(this, &BlinkingMaterialController::OnCleaningStageChanged);
    const FragmentChippingConfig* config = chippingConfig();
    if (!config || !_library) return;
    // Cloned so that the recolouring leaves the library's own material alone.
    if (const engine::MaterialPtr authored = _library->FindMaterial(config->fragmentBlinkingMaterial))
        _materialInstance = authored->Clone();
}

void BlinkingMaterialController::OnDestroy() {
    TeethController::CleaningStageChanged.Unsubscribe(this, &BlinkingMaterialController::OnCleaningStageChanged);
}

void BlinkingMaterialController::Update() {
    const FragmentChippingConfig* config = chippingConfig();
    if (!_materialInstance || !config) return;
    // Maps the sine from -1..1 to 0..1: -1 gives the first colour, 0 the even mix, 1 the second.
    // The frequency is in radians per second, so 2 repeats about every 3.14 s.
    const float t = std::sin(static_cast<float>(engine().time().time()) * config->blinkingFrequency) * 0.5f + 0.5f;
    _materialInstance->SetColor(glm::mix(config->materialBlinkColor1, config->materialBlinkColor2, t));
}

void BlinkingMaterialController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    _isBlinking = current == _kind;
    if (_isBlinking && _materialInstance) RaiseBlinkingStarted(_materialInstance);
}

void engine::AppendTraceValue(std::string& out, const MaterialPtr& material) {
    if (material)
        Tracer::AppendString(out, material->name());
    else
        out += "null";
}
