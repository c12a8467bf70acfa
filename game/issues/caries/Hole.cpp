#include "game/issues/caries/Hole.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Tooth.h"
#include "game/issues/caries/HoleConfig.h"
#include "game/issues/caries/HoleFill.h"

namespace {
const HoleConfig kDefaults;
constexpr std::size_t kInsideMaterial = 1;
}  // namespace

void Hole::Inject(const engine::di::Container& container) { container.Fill(_config); }

const HoleConfig& Hole::config() const { return _config ? *_config : kDefaults; }

void Hole::Awake() {
    _collider = gameObject().GetComponent<engine::Collider>();
    // The spots switched off when the hole is made are not part of it.
    _holeFills = gameObject().GetComponentsInChildren<HoleFill>();
    const std::vector<LayerFragment*> spots = AsLayerFragments(_holeFills);
    SetFragments(spots, spots);
    FragmentLayer::Awake();
    CountFragmentsToPeel();
}

void Hole::Start() {
    if (brokenToothRenderer && brokenToothRenderer->materialCount() > kInsideMaterial) PaintInside();
}

// The inside is this hole's own copy of the material, so each tooth shows its own progress.
void Hole::PaintInside() const {
    if (!brokenToothRenderer || brokenToothRenderer->materialCount() <= kInsideMaterial) return;
    const HoleConfig& c = config();
    brokenToothRenderer->materials()[kInsideMaterial]->SetColor(
        glm::mix(c.insideBrokenColor, c.insideCleanedColor, _cleanAmount));
}

float Hole::progress() const {
    const float spots = static_cast<float>(_holeFills.size());
    const float filled = spots > 0.0f ? static_cast<float>(_decaysPeeled) / spots : 0.0f;
    return (_cleanAmount + filled) * 0.5f;
}

// Only the cleaning opens the hole to the tool; its spots wait for the inside to be clean.
void Hole::OnReadyToClean() { _canBeCleaned = true; }

void Hole::OnTriggerStay(engine::Collider&) {
    if (!_canBeCleaned) return;
    FillingUp.Raise();
    if (_isCleaned) return;
    _cleanAmount = std::clamp(_cleanAmount + engine().time().deltaTime() * config().cleanSpeed, 0.0f, 1.0f);
    ProgressChanged.Raise(progress());
    PaintInside();
    if (_cleanAmount < 1.0f) return;
    _isCleaned = true;
    for (HoleFill* spot : _holeFills) spot->MarkAsReady();
    // A hole without spots has nothing more to do once it is clean.
    if (_holeFills.empty()) Complete();
}

void Hole::OnProgress() { ProgressChanged.Raise(progress()); }

void Hole::Complete() {
    if (!_holeFills.empty()) ProgressChanged.Raise(progress());
    _cleaned = true;
    if (_collider) _collider->SetEnabled(false);
    Removed.Raise();
    MarkIssueFixed();
    if (brokenToothRenderer) brokenToothRenderer->gameObject().SetActive(false);
    for (HoleFill* spot : _holeFills) spot->Hide();
    if (Tooth* tooth = parentTooth()) tooth->RequestHealthToothView();
    _canBeCleaned = false;
}
