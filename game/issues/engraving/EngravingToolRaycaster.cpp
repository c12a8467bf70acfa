#include "game/issues/engraving/EngravingToolRaycaster.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/events/Tracer.h"
#include "engine/physics/Collider.h"
#include "game/core/TemplateLibrary.h"
#include "game/economy/SkinsController.h"
#include "game/issues/engraving/EngravingConfig.h"
#include "game/issues/engraving/EngravingLayers.h"
#include "game/tools/ToolsController.h"

namespace {
const EngravingConfig kDefaults;
constexpr float kGemBehindTolerance = 0.01f;  // a gem's centre sits on the surface, give or take
}  // namespace

void engine::AppendTraceValue(std::string& out, const Transform& transform) {
    const glm::vec3 p = transform.position();
    Tracer::Append(out, std::vector<float>{p.x, p.y, p.z});
}

void EngravingToolRaycaster::Inject(const engine::di::Container& container) {
    container.Fill(_config);
    container.Fill(_library);
}

void EngravingToolRaycaster::Awake() {
    _transformCached = aimTransform ? aimTransform : &transform();
    _layerMaskCanvas = 1u << EngravingLayers::CanvasLayer();
    _layerMaskGems = 1u << EngravingLayers::GemsLayer();
    ToolsController::Activated.Subscribe(this, &EngravingToolRaycaster::OnToolActivated);
}

void EngravingToolRaycaster::OnDestroy() {
    ToolsController::Activated.Unsubscribe(this, &EngravingToolRaycaster::OnToolActivated);
}

void EngravingToolRaycaster::OnToolActivated(bool activated) {
    _canEngrave = activated;
    const SkinsController* skins = SkinsController::instance();
    if (skins && _library) gemTemplate = _library->FindTemplate(skins->GetCurrentGemGameobject());
}

bool EngravingToolRaycaster::Cast(std::uint32_t mask, engine::RaycastHit& hit) {
    const EngravingConfig& config = _config ? *_config : kDefaults;
    ++_raysCast;
    return scene().System<engine::PhysicsWorld>().Raycast(_transformCached->position(), _transformCached->forward(),
                                                          config.raycastDistance, mask, hit);
}

void EngravingToolRaycaster::Update() {
    const EngravingConfig& config = _config ? *_config : kDefaults;
    _placeGemDelayTimer -= engine().time().deltaTime();
    if (_placeGemDelayTimer >= 0.0f || !_canEngrave) return;
    engine::RaycastHit gemHit;
    const bool onGem = Cast(_layerMaskGems, gemHit);
    if (!Cast(_layerMaskCanvas, _hitInfo) || !_hitInfo.collider || !gemTemplate) return;
    // A gem on or in front of the surface the ray meets blocks it; one the ray only reaches through the
    // crown (on its back, or on a tooth behind) does not.
    if (onGem && gemHit.distance <= _hitInfo.distance + kGemBehindTolerance) return;

    engine::GameObject* gem = scene().Instantiate(gemTemplate, &_hitInfo.collider->transform());
    if (!gem) return;
    // Forward along the surface's normal, rolled so that up stays as near world up as it can.
    const glm::vec3 forward = glm::normalize(_hitInfo.normal);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 hint = std::abs(glm::dot(forward, up)) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : up;
    gem->transform().SetPositionAndRotation(_hitInfo.point, glm::quatLookAtLH(forward, hint));
    _placeGemDelayTimer = config.gemPlaceDelayTimer;
    GemPlaced.Raise(&gem->transform());
}
