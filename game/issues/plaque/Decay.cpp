#include "game/issues/plaque/Decay.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/events/Tracer.h"
#include "engine/platform/Random.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/TemplateLibrary.h"
#include "game/issues/plaque/DecayConfig.h"
#include "game/issues/plaque/DecayFragment.h"

namespace {
const DecayConfig kDefaults;
}

void engine::AppendTraceValue(std::string& out, const Material& material) {
    Tracer::AppendString(out, material.name());
}

void Decay::Inject(const engine::di::Container& container) {
    container.Fill(_config);
    container.Fill(_library);
}

const DecayConfig& Decay::config() const { return _config ? *_config : kDefaults; }

void Decay::Awake() {
    SetFragments(AsLayerFragments(frontDecayFragments), AsLayerFragments(allDecayFragments));
    FragmentLayer::Awake();
    StagesController::StageStarted.Subscribe(this, &Decay::OnStageStarted);
}

void Decay::OnDestroy() {
    StagesController::StageStarted.Unsubscribe(this, &Decay::OnStageStarted);
    FragmentLayer::OnDestroy();
}

void Decay::Start() {
    CheckEndPreshatter();
    CalculateTotalFragmentsAmount();
    _counted = true;
    if (_canBeCleaned) CompleteIfNothingToCount();
}

// Some layers start with a hole: every fragment near one counted fragment is gone. The hidden ones
// raise Peeled, which counts nothing yet because the layer has not counted its fragments.
void Decay::CheckEndPreshatter() {
    engine::Random& random = FragmentRandom(engine());
    if (random.value() >= config().preshateredProbabilty || frontDecayFragments.empty()) return;
    const int index = random.Range(0, static_cast<int>(frontDecayFragments.size()));
    const DecayFragment* centreFragment = frontDecayFragments[static_cast<std::size_t>(index)];
    if (!centreFragment) return;
    const glm::vec3 centre = centreFragment->transform().position();
    const float radius = config().preshateredDistance;
    for (DecayFragment* fragment : allDecayFragments) {
        if (!fragment) continue;
        const glm::vec3 d = fragment->transform().position() - centre;
        if (glm::dot(d, d) <= radius * radius) fragment->Hide();
    }
}

void Decay::CalculateTotalFragmentsAmount() { CountFragmentsToPeel(); }

// Only layers shown when the stage starts take a new colour; one shown later keeps its own. The
// hidden layers of the teeth without plaque stay out of it, so the particles follow a plaque in view.
void Decay::OnStageStarted(int, const StageConfig&) {
    const std::vector<std::string>& names = config().plaqueMaterials;
    if (names.empty() || !isActiveAndEnabled()) return;
    const int index = FragmentRandom(engine()).Range(0, static_cast<int>(names.size()));
    const engine::MaterialPtr material =
        _library ? _library->FindMaterial(names[static_cast<std::size_t>(index)]) : nullptr;
    if (!material) return;
    for (LayerFragment* fragment : allFragments()) fragment->ChangeMaterial(material);
    PlaqueMaterialSelected.Raise(material.get());
}

// Above 1 the layer could never complete: then every counted fragment must come off.
float Decay::requiredFraction() const { return std::min(config().requiredProcentageClean, 1.0f); }

void Decay::OnReadyToClean() {
    FragmentLayer::OnReadyToClean();
    if (_counted) CompleteIfNothingToCount();
}

// A hole that took every counted fragment leaves nothing to count: rather than a tooth that can never
// be cleaned, the rest falls off as soon as the tooth is ready.
void Decay::CompleteIfNothingToCount() {
    if (_decaysToPeel != 0 || _cleaned) return;
    for (LayerFragment* fragment : allFragments()) fragment->FinishNow();
    if (!_cleaned) Complete();
}

void Decay::Complete() {
    Removed.Raise();
    _cleaned = true;
    MarkIssueFixed();
}
