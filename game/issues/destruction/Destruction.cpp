/*
 * Runs a chipping layer whose pieces and root share the material announced when blinking starts.
 * On completion the root stops being drawn and the issue is marked fixed.
 */
#include "game/issues/destruction/Destruction.h"

#include "engine/di/Container.h"
#include "engine/render/MeshRenderer.h"
#include "game/issues/destruction/DestructionBlinkMaterialController.h"
#include "game/issues/destruction/DestructionConfig.h"
#include "game/issues/destruction/DestructionFragment.h"

namespace {
const DestructionConfig kDefaults;
}

void Destruction::Inject(const engine::di::Container& container) { container.Fill(_config); }

const FragmentChippingConfig& Destruction::chippingConfig() const { return _config ? *_config : kDefaults; }

void Destruction::Awake() {
    // A vector of derived pointers does not convert to one of base pointers, so the list is
    // rebuilt element by element.
    SetChips(std::vector<ChippingFragment*>(toBePeeledFragments.begin(), toBePeeledFragments.end()), {});
    ChippingLayer::Awake();
    DestructionBlinkMaterialController::BlinkingStarted.Subscribe(this, &Destruction::OnBlinkingStarted);
}

void Destruction::OnDestroy() {
    // The event is static and outlives this object, so a subscription left behind would call into
    // a destroyed layer.
    DestructionBlinkMaterialController::BlinkingStarted.Unsubscribe(this, &Destruction::OnBlinkingStarted);
    ChippingLayer::OnDestroy();
}

void Destruction::OnBlinkingStarted(const engine::MaterialPtr& material) {
    // Without a material the pieces and the root keep their current look.
    if (!material) return;
    for (LayerFragment* piece : allFragments()) piece->ChangeMaterial(material);
    if (rootFragment) rootFragment->SetSharedMaterial(material);
}

void Destruction::Complete() {
    // Handlers of Removed run while the root is still enabled and _destroyed is not yet set by
    // this call.
    Removed.Raise();
    if (rootFragment) rootFragment->SetEnabled(false);
    _destroyed = true;
    _cleaned = true;
    MarkIssueFixed();
}
