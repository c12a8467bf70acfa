#include "game/issues/grills/GoldenGrills.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/TemplateLibrary.h"
#include "game/core/Tooth.h"
#include "game/issues/grills/GoldenGrillsConfig.h"
#include "game/issues/grills/GoldenGrillsFragment.h"

namespace {
const GoldenGrillsConfig kDefaults;
}

void GoldenGrills::Inject(const engine::di::Container& container) {
    container.Fill(_config);
    container.Fill(_library);
}

const GoldenGrillsConfig& GoldenGrills::config() const { return _config ? *_config : kDefaults; }

void GoldenGrills::Awake() {
    const std::vector<LayerFragment*> pieces = AsLayerFragments(grillFragments);
    SetFragments(pieces, pieces);
    FragmentLayer::Awake();
}

// The first time the grill is shown: the tooth turns white, the pieces still on are counted, and the
// skin selected now is the one the whole tooth takes at the end.
void GoldenGrills::Start() {
    engine::GameObject* healthy = parentTooth() ? parentTooth()->GetHealthToothObject() : nullptr;
    _healthyTooth = healthy ? healthy->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    _replaceTimer = config().replaceToothTimer;
    // Without a skin to take (a bare scene), the tooth goes back to what it wore.
    _paintedMaterial = CurrentToothSkinMaterial(_library);
    if (!_paintedMaterial && _healthyTooth) _paintedMaterial = _healthyTooth->sharedMaterial();
    SetHealthyColor(config().blinkWhiteColor);
    CountFragmentsToPeel();
    _counted = true;
    if (_canBeCleaned && _decaysToPeel == 0 && !_cleaned) Complete();
}

void GoldenGrills::OnReadyToClean() {
    FragmentLayer::OnReadyToClean();
    // Nothing left to spray would hold the stage for good: such a tooth is plated at once.
    if (_counted && _decaysToPeel == 0 && !_cleaned) Complete();
}

// Above 1 the layer could never complete: then every piece must be sprayed.
float GoldenGrills::requiredFraction() const { return std::min(config().requiredProcentagePainted, 1.0f); }

void GoldenGrills::Complete() {
    _cleaned = true;
    MarkIssueFixed();
    Removed.Raise();
}

// The tooth's own copy of its material takes the blink, so the other teeth keep theirs.
void GoldenGrills::SetHealthyColor(const engine::Color& color) {
    if (engine::Material* material = _healthyTooth ? _healthyTooth->material() : nullptr) material->SetColor(color);
}

void GoldenGrills::Update() {
    if (_replaced) return;
    const GoldenGrillsConfig& c = config();
    if (_canBeCleaned) {
        const float t = std::sin(static_cast<float>(engine().time().time()) * c.blinkFrequency) * 0.5f + 0.5f;
        SetHealthyColor(glm::mix(c.blinkWhiteColor, c.blinkBlueColor, t));
    }
    if (!_cleaned) return;
    _replaceTimer -= engine().time().deltaTime();
    if (_replaceTimer > 0.0f) return;
    for (GoldenGrillsFragment* piece : grillFragments)
        if (piece) piece->Hide();
    if (_healthyTooth && _paintedMaterial) _healthyTooth->SetSharedMaterial(_paintedMaterial);
    _replaced = true;
}
