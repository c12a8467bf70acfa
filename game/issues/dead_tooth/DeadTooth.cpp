#include "game/issues/dead_tooth/DeadTooth.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/TemplateLibrary.h"
#include "game/core/Tooth.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/economy/SkinsController.h"
#include "game/economy/SkipLevelButton.h"
#include "game/issues/dead_tooth/DeadToothConfig.h"
#include "game/stress/StressController.h"

namespace {
const DeadToothConfig kDefaults;
constexpr auto kDecay = ToothIssueDefinition::Decay;

glm::quat AboutX(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f)); }
}  // namespace

void DeadTooth::Inject(const engine::di::Container& container) {
    container.Fill(_config);
    container.Fill(_templates);
}

const DeadToothConfig& DeadTooth::config() const { return _config ? *_config : kDefaults; }

void DeadTooth::Awake() {
    _transformCached = &transform();
    _renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    // The views of a tooth start hidden, so the tooth is looked for among inactive objects too.
    _parentTooth = gameObject().GetComponentInParent<Tooth>(true);
    // The touch area comes on in the tooth's cleaning stage: before it, the other tools rubbing past a
    // dead tooth are not working on anything.
    _touchArea = gameObject().GetComponent<engine::Collider>();
    if (_touchArea) _touchArea->SetEnabled(false);
    Tooth::ReadyToClean.Subscribe(this, &DeadTooth::OnToothReadyToClean);
    SkipLevelButton::SkipLevelRequested.Subscribe(this, &DeadTooth::OnSkipLevelRequested);
    SkipLevelButtonDebug::SkipLevelRequested.Subscribe(this, &DeadTooth::OnSkipLevelRequested);
    StressController::LimitReached.Subscribe(this, &DeadTooth::OnStressLimitReached);
    if (extractorView) extractorView->SetActive(false);
}

void DeadTooth::OnDestroy() {
    Tooth::ReadyToClean.Unsubscribe(this, &DeadTooth::OnToothReadyToClean);
    SkipLevelButton::SkipLevelRequested.Unsubscribe(this, &DeadTooth::OnSkipLevelRequested);
    SkipLevelButtonDebug::SkipLevelRequested.Unsubscribe(this, &DeadTooth::OnSkipLevelRequested);
    StressController::LimitReached.Unsubscribe(this, &DeadTooth::OnStressLimitReached);
}

void DeadTooth::OnToothReadyToClean(Tooth* tooth, ToothIssueDefinition issue) {
    if (issue != kDecay || !tooth || tooth != _parentTooth || !tooth->CheckIfAffectedByIssue(kDecay)) return;
    _canBeCleaned = true;
    if (_touchArea && !_isFixed) _touchArea->SetEnabled(true);
}

void DeadTooth::OnSkipLevelRequested() { _isSkipped = true; }
void DeadTooth::OnStressLimitReached() { _isSkipped = true; }

// Every entry grips again (and is heard again), as long as the tooth is not back in.
void DeadTooth::OnTriggerEnter(engine::Collider&) {
    if (!_canBeCleaned || _isFixed) return;
    if (extractorView) extractorView->SetActive(true);
    _removingStarted = true;
    RemovingStarted.Raise();
}

void DeadTooth::Update() {
    if (!_canBeCleaned || _isFixed) return;
    if (_removingStarted) Extract();
    ApplyPose();
}

// While held, the pointer's travel since the last frame as a share of the screen width; a release
// forgets where the finger was, so the next touch starts from scratch.
void DeadTooth::ReadPointer() {
    const engine::Input& input = engine().input();
    if (input.GetMouseButton(0)) {
        const glm::vec2 p = input.mousePosition();
        const glm::vec3 current(p.x, p.y, 0.0f);
        const engine::Screen* screen = engine().service<engine::Screen>();
        const float width = screen ? static_cast<float>(screen->width()) : 0.0f;
        if (_hasMousePosition && width > 0.0f) _dragDelta = glm::length(_previousMousePosition - current) / width;
        _previousMousePosition = current;
        _hasMousePosition = true;
    } else if (input.GetMouseButtonUp(0)) {
        _hasMousePosition = false;
        _dragDelta = 0.0f;
    }
}

void DeadTooth::RaiseProgress(float total) {
    _totalProgress = total;
    ProgressChanged.Raise(total);
}

void DeadTooth::Extract() {
    const DeadToothConfig& c = config();
    ReadPointer();
    if (_isSkipped) _dragDelta = kSkippedDragDelta;

    if (!_isPulled) {
        _pullingProgress = std::clamp(_pullingProgress + _dragDelta * c.pullingSpeed, 0.0f, 1.0f);
        RaiseProgress(_pullingProgress * 0.5f);
        if (_pullingProgress == 1.0f) {
            _isPulled = true;
            if (_parentTooth) _parentTooth->RepairPositionAndRotationInstant();
            Pulled.Raise();
        }
    }
    if (_isPulled && !_isReplaced) {
        const float speed = c.replaceAnimationSpeed * (_isSkipped ? 2.0f : 1.0f);
        _animationProgress += engine().time().deltaTime() * speed;
        if (_animationProgress >= 1.0f) {
            _isReplaced = true;
            _animationProgress = 1.0f;
        }
    }
    // From the far point of the swing on, the tooth that comes back is the healthy one.
    if (_animationProgress >= 0.5f) ApplyHealthyMaterial();
    if (_isReplaced && _pullingProgress > 0.0f) {
        _pullingProgress = std::clamp(_pullingProgress - _dragDelta * c.pullingSpeed, 0.0f, 1.0f);
        RaiseProgress(1.0f - _pullingProgress * 0.5f);
        if (_pullingProgress == 0.0f) {
            _isFixed = true;
            if (extractorView) extractorView->SetActive(false);
            // Back in place, the tooth is an ordinary one: the tools of the stages after this one rub
            // past it without working on anything.
            if (_touchArea) _touchArea->SetEnabled(false);
            Removed.Raise();
            if (_parentTooth) _parentTooth->MarkIssueAsFixed(kDecay);
        }
    }
}

// Waiting, the tooth rocks gently in time; pulled, it rocks with the progress, less the further out it
// is, and moves out along its local -Y, swinging out of the mouth (local -Z) during the swap.
void DeadTooth::ApplyPose() {
    const DeadToothConfig& c = config();
    if (_pullingProgress == 0.0f) {
        const float t = static_cast<float>(engine().time().time());
        _transformCached->SetLocalRotation(AboutX(std::sin(t * c.idleShakeFrequency) * c.idleShakeAmplitude));
        return;
    }
    const float p = _pullingProgress;
    _transformCached->SetLocalRotation(
        AboutX(std::sin(p * c.pullingShakeFrequency) * c.pullingShakeAmplitude * (1.0f - p)));
    const float swing = std::sin(_animationProgress * glm::pi<float>()) * _animationAmount;
    _transformCached->SetLocalPosition(glm::vec3(0.0f, -1.0f, 0.0f) * p * c.pullingHeight +
                                       glm::vec3(0.0f, 0.0f, -1.0f) * swing);
}

// The player's current tooth skin; without a skin controller or its material, the tooth's own healthy
// look.
void DeadTooth::ApplyHealthyMaterial() {
    if (!_renderer) return;
    engine::MaterialPtr material;
    if (const SkinsController* skins = SkinsController::instance(); skins && _templates)
        material = _templates->FindMaterial(skins->GetCurrentToothMaterial());
    if (!material && _parentTooth)
        if (const engine::GameObject* healthy = _parentTooth->GetHealthToothObject())
            if (const auto* renderer = healthy->GetComponent<engine::MeshRenderer>())
                material = renderer->sharedMaterial();
    if (material && material != _renderer->sharedMaterial()) _renderer->SetSharedMaterial(std::move(material));
}
