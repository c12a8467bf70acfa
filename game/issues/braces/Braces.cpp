#include "game/issues/braces/Braces.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"
#include "game/issues/braces/BracesConfig.h"

namespace {
const BracesConfig kDefaults;

void Show(engine::GameObject* go, bool visible) {
    if (go) go->SetActive(visible);
}

// Turns `wire` (which reaches along its +Z) toward `target` and stretches it halfway there, where the
// neighbour's wire, turned back toward this one, meets it.
void PointWire(engine::Transform& wire, const engine::Transform& target) {
    const glm::vec3 from = wire.position();
    const glm::vec3 to = target.position();
    const glm::vec3 d = to - from;
    const float distance = glm::length(d);
    if (distance < 1e-5f) return;
    const glm::vec3 forward = d / distance;
    const glm::vec3 up = wire.parent() ? wire.parent()->up() : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 hint = std::abs(glm::dot(forward, up)) > 0.99f ? glm::vec3(1.0f, 0.0f, 0.0f) : up;
    wire.SetRotation(glm::quatLookAtLH(forward, hint));
    const float parentScale = wire.parent() ? wire.parent()->lossyScale().z : 1.0f;
    glm::vec3 scale = wire.localScale();
    scale.z = 0.5f * distance / (parentScale != 0.0f ? parentScale : 1.0f);
    wire.SetLocalScale(scale);
}
}  // namespace

Braces::Side Braces::NeighbourSide(int own, int other) {
    if ((other == 11 && own == 21) || (other == 41 && own == 31)) return Side::Left;
    if ((other == 21 && own == 11) || (other == 31 && own == 41)) return Side::Right;
    // Quadrants 2 and 3 count toward the viewer's right, 1 and 4 toward the left.
    const bool countsRight = own >= 21 && own <= 39;
    if (other == own + 1) return countsRight ? Side::Right : Side::Left;
    if (other == own - 1) return countsRight ? Side::Left : Side::Right;
    return Side::None;
}

void Braces::Inject(const engine::di::Container& container) { container.Fill(_config); }

const BracesConfig& Braces::config() const { return _config ? *_config : kDefaults; }

int Braces::toothId() const { return _parentTooth ? _parentTooth->toothId : 0; }

void Braces::Awake() {
    Tooth::ReadyToClean.Subscribe(this, &Braces::OnToothReadyToClean);
    RegisterAsNeighbour.Subscribe(this, &Braces::OnRegisterAsNeighbour);
    TeethController::CleaningStageChanged.Subscribe(this, &Braces::OnCleaningStageChanged);
    // The views of a tooth start hidden, so the tooth is looked for among inactive objects too.
    _parentTooth = gameObject().GetComponentInParent<Tooth>(true);
    _touchArea = gameObject().GetComponent<engine::Collider>();
    if (placeholderObject)
        _placeholderMeshRenderer = placeholderObject->GetComponentInChildren<engine::MeshRenderer>(true);
    // Its own copy: each ghost blinks on its own.
    _placeholderMaterial = _placeholderMeshRenderer ? _placeholderMeshRenderer->material() : nullptr;
    if (_placeholderMaterial) {
        _normalPlaceholderColor = _placeholderMaterial->color();
        _blinkPlaceholderColor = _normalPlaceholderColor;
        _blinkPlaceholderColor.a = 0.0f;
    }
    if (_touchArea) _touchArea->SetEnabled(false);
    SetTouchable(false);
    Show(baseObject, false);
    Show(leftWireObject, false);
    Show(rightWireObject, false);
    if (_parentTooth && !Tooth::IsUpperJaw(_parentTooth->toothId)) std::swap(leftWireObject, rightWireObject);
    _leftWireTransform = leftWireObject ? &leftWireObject->transform() : nullptr;
    _rightWireTransform = rightWireObject ? &rightWireObject->transform() : nullptr;
}

void Braces::OnDestroy() {
    Tooth::ReadyToClean.Unsubscribe(this, &Braces::OnToothReadyToClean);
    RegisterAsNeighbour.Unsubscribe(this, &Braces::OnRegisterAsNeighbour);
    TeethController::CleaningStageChanged.Unsubscribe(this, &Braces::OnCleaningStageChanged);
}

// The touch area comes on with the ghost and stays on once the bracket is in: only the ghost's flag
// places a bracket, and a collider taken out of the physics world costs allocations a few steps later.
void Braces::SetTouchable(bool touchable) {
    _canBeCleaned = touchable;
    Show(placeholderObject, touchable);
    if (_touchArea && touchable) _touchArea->SetEnabled(true);
}

void Braces::OnToothReadyToClean(Tooth* tooth, ToothIssueDefinition issue) {
    if (issue != ToothIssueDefinition::Braces || !tooth || tooth != _parentTooth || _attached ||
        !tooth->CheckIfAffectedByIssue(ToothIssueDefinition::Braces))
        return;
    SetTouchable(true);
}

void Braces::Update() {
    const float dt = engine().time().deltaTime();
    if (_fixParentTooth && _parentTooth) {
        _parentTooth->RepairPositionAndRotation(config().lerpBackSpeed);
        AdjustWires();
    }
    if (_canBeCleaned && _placeholderMaterial) {
        _blinkTimer += dt * config().blinkingFrequency;
        const float t = std::sin(_blinkTimer) * 0.5f + 0.5f;
        _placeholderMaterial->SetColor(glm::mix(_normalPlaceholderColor, _blinkPlaceholderColor, t));
    }
}

void Braces::OnTriggerEnter(engine::Collider&) {
    if (_canBeCleaned) Place();
}

// The inserter hears Attached before the tooth's fix may move the stage on, so it is locked and its tip
// off before the next cleaning stage begins.
void Braces::Place() {
    _attached = true;
    _canBeCleaned = false;
    Attached.Raise();
    RegisterAsNeighbour.Raise(this, toothId());
    if (_parentTooth) _parentTooth->MarkIssueAsFixed(ToothIssueDefinition::Braces);
    SetTouchable(false);
    Show(baseObject, true);
}

// Recorded whether or not this brace is placed itself, so that one placed later knows its placed
// neighbours already.
void Braces::OnRegisterAsNeighbour(Braces* other, int otherId) {
    switch (NeighbourSide(toothId(), otherId)) {
        case Side::Left:
            _leftNeighbour = other;
            break;
        case Side::Right:
            _rightNeigbour = other;
            break;
        case Side::None:
            break;
    }
    AdjustWires();
}

// Wires once shown stay shown.
void Braces::AdjustWires() {
    if (!_attached) return;
    if (_rightNeigbour && _rightNeigbour->attached() && rightWireObject && _rightNeigbour->leftWireTransform()) {
        Show(rightWireObject, true);
        PointWire(*_rightWireTransform, *_rightNeigbour->leftWireTransform());
    }
    if (_leftNeighbour && _leftNeighbour->attached() && leftWireObject && _leftNeighbour->rightWireTransform()) {
        Show(leftWireObject, true);
        PointWire(*_leftWireTransform, *_leftNeighbour->rightWireTransform());
    }
}

void Braces::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition, int) {
    if (current == ToothIssueDefinition::None) _fixParentTooth = true;
}
