#include "game/issues/engraving/Engraving.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/TemplateLibrary.h"
#include "game/core/Tooth.h"
#include "game/economy/SkinsController.h"
#include "game/issues/engraving/EngravingButtonAccept.h"
#include "game/issues/engraving/EngravingButtonReset.h"
#include "game/issues/engraving/EngravingConfig.h"
#include "game/issues/engraving/EngravingView.h"

namespace {
using Kind = ToothIssueDefinition;
}

void Engraving::Inject(const engine::di::Container& container) {
    container.Fill(_config);
    container.Fill(_library);
}

void Engraving::Awake() {
    // The views of a tooth start hidden, so the tooth is looked for among inactive objects too.
    _parentTooth = gameObject().GetComponentInParent<Tooth>(true);
    if (gemCanvasTransform) {
        _baseMeshRenderer = gemCanvasTransform->gameObject().GetComponent<engine::MeshRenderer>();
        _canvasCollider = gemCanvasTransform->gameObject().GetComponent<engine::Collider>();
    }
    // The canvas takes gems, and the tool counts as working on the tooth, only once its pattern shows.
    for (engine::Collider* c : {_canvasCollider, touchArea})
        if (c) c->SetEnabled(false);
    Tooth::ReadyToClean.Subscribe(this, &Engraving::OnToothReadyToClean);
    EngravingButtonAccept::EngravingAcceptRequested.Subscribe(this, &Engraving::OnAcceptRequested);
    EngravingButtonReset::EngravingResetRequested.Subscribe(this, &Engraving::OnResetRequested);
    SkinsController::ToothMaterialChanged.Subscribe(this, &Engraving::OnToothMaterialChanged);
}

void Engraving::OnDestroy() {
    Tooth::ReadyToClean.Unsubscribe(this, &Engraving::OnToothReadyToClean);
    EngravingButtonAccept::EngravingAcceptRequested.Unsubscribe(this, &Engraving::OnAcceptRequested);
    EngravingButtonReset::EngravingResetRequested.Unsubscribe(this, &Engraving::OnResetRequested);
    SkinsController::ToothMaterialChanged.Unsubscribe(this, &Engraving::OnToothMaterialChanged);
}

void Engraving::Start() {
    if (const SkinsController* skins = SkinsController::instance())
        ApplyToothMaterial(skins->GetCurrentToothMaterial());
}

void Engraving::OnToothMaterialChanged(const std::string& material) { ApplyToothMaterial(material); }

// A name the library does not know keeps the look the canvas has.
void Engraving::ApplyToothMaterial(const std::string& name) {
    if (!_baseMeshRenderer || !_library) return;
    if (engine::MaterialPtr material = _library->FindMaterial(name)) _baseMeshRenderer->SetSharedMaterial(material);
}

void Engraving::OnToothReadyToClean(Tooth* tooth, Kind issue) {
    if (issue != Kind::Engravings || !tooth || tooth != _parentTooth || _spawnedView ||
        !tooth->CheckIfAffectedByIssue(Kind::Engravings) || !_config || !patternTemplate)
        return;
    // A name that matches no pattern was reported when the stages were loaded: the tooth then shows no
    // pattern and is fixed by accept like the others, with accuracy 0.
    const EngravingPatternDesign* design = _config->GetView(tooth->GetArgsForIssue(Kind::Engravings));
    for (engine::Collider* c : {_canvasCollider, touchArea})
        if (c) c->SetEnabled(true);
    if (!design) return;
    engine::GameObject* view = scene().Instantiate(
        [this, design](engine::Scene& s, engine::Transform* parent) { return patternTemplate(s, parent, *design); },
        viewSpawnTramsform ? viewSpawnTramsform : &transform());
    if (!view) return;
    _spawnedView = view->GetComponent<EngravingView>();
    if (!Tooth::IsUpperJaw(tooth->toothId))
        view->transform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
}

// Only a tooth still waiting for its engraving takes part: a second press changes nothing.
void Engraving::OnAcceptRequested() {
    if (!_parentTooth || !_parentTooth->IsReadyToClean() || !_parentTooth->CheckIfAffectedByIssue(Kind::Engravings))
        return;
    float accuracy = 0.0f;
    if (_spawnedView) {
        _spawnedView->HideGemSpots();
        accuracy = _spawnedView->GetTotalAccuracy();
    }
    Fixed.Raise(accuracy);
    _parentTooth->MarkIssueAsFixed(Kind::Engravings);
}

void Engraving::OnResetRequested() {
    if (!_spawnedView || !gemCanvasTransform) return;
    for (engine::Transform* gem : gemCanvasTransform->children()) scene().Destroy(gem->gameObject());
}
