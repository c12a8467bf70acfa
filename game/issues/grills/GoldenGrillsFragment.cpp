/*
 * Brings one grill piece from hidden to settled in its place. Awake hides the renderer and makes
 * the collider a trigger; SprayIn, called by a touch or by FinishNow, stores the resting position,
 * displaces the piece and switches the collider off. Update then blends position, size and turn
 * towards rest while _arriving is set. The disabled collider is the lasting record that the piece
 * is done.
 */
#include "game/issues/grills/GoldenGrillsFragment.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/TemplateLibrary.h"
#include "game/economy/SkinsController.h"
#include "game/issues/grills/GoldenGrillsConfig.h"

namespace {
const GoldenGrillsConfig kDefaults;
// Closer than this to its place (position, size and turn alike) a piece is put there and rests.
constexpr float kArrived = 1e-4f;
}  // namespace

engine::MaterialPtr CurrentToothSkinMaterial(const TemplateLibrary* library) {
    const SkinsController* skins = SkinsController::instance();
    if (!skins || !library) return nullptr;
    return library->FindMaterial(skins->GetCurrentToothMaterial());
}

void GoldenGrillsFragment::Inject(const engine::di::Container& container) {
    container.Fill(_config);
    container.Fill(_library);
}

const GoldenGrillsConfig& GoldenGrillsFragment::config() const { return _config ? *_config : kDefaults; }

void GoldenGrillsFragment::Awake() {
    LayerFragment::Awake();
    if (_meshRenderer) _meshRenderer->SetEnabled(false);  // invisible until sprayed
    if (_colliderCached) _colliderCached->SetIsTrigger(true);
}

// A piece without a collider counts as done, which is why SprayIn can use the collider without a
// null check once this returns false.
bool GoldenGrillsFragment::IsPeeledOff() const { return !_colliderCached || !_colliderCached->enabled(); }

void GoldenGrillsFragment::OnTriggerEnter(engine::Collider&) {
    // The gate applies to touches only: FinishNow calls SprayIn directly and passes it by.
    if (_canBePeeled) SprayIn();
}

void GoldenGrillsFragment::SprayIn() {
    if (IsPeeledOff()) return;
    engine::Transform& t = *_transformCached;
    // Must be read before the piece is displaced, since Update flies back to this position.
    _startingPosition = t.localPosition();
    t.SetLocalPosition(_startingPosition + glm::vec3(0.0f, 0.0f, -1.0f) * config().flyInDistance);
    t.SetLocalScale(glm::vec3(0.0f));
    t.SetLocalRotation(random().rotationUniform());
    // Goes off before the events are raised, so their handlers already see the piece as peeled and
    // a repeated SprayIn returns at once.
    _colliderCached->SetEnabled(false);
    if (_meshRenderer) {
        // Without a skin material the piece shows in the material it already has.
        if (engine::MaterialPtr skin = CurrentToothSkinMaterial(_library)) _meshRenderer->SetSharedMaterial(skin);
        _meshRenderer->SetEnabled(true);
    }
    _arriving = true;
    Removed.Raise();
    Peeled.Raise();
}

void GoldenGrillsFragment::Update() {
    if (!_arriving) return;
    const GoldenGrillsConfig& c = config();
    const float dt = engine().time().deltaTime();
    engine::Transform& t = *_transformCached;
    // Each blend covers a share of the remaining gap, capped at 1 against overshooting: speed 8
    // and a frame of 0.05 s close 40 percent of it.
    const glm::vec3 position = glm::mix(t.localPosition(), _startingPosition, std::min(dt * c.flySpeed, 1.0f));
    const glm::vec3 scale = glm::mix(t.localScale(), glm::vec3(1.0f), std::min(dt * c.growSpeed, 1.0f));
    // A plain blend of the rotation's numbers, renormalised: the turn slows down as it ends. Taken on
    // the side of the identity, so that the blend never passes through nothing.
    glm::quat from = t.localRotation();
    // A quaternion and its negative are the same rotation, so the flip changes the path of the
    // blend but not the turn.
    if (from.w < 0.0f) from = -from;
    const glm::quat rotation =
        glm::normalize(glm::lerp(from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), std::min(dt * c.rotateSpeed, 1.0f)));
    // The blends only approach their targets, hence the tolerance. With the default speeds size
    // arrives last: at 60 frames per second its gap shrinks by 5 percent a frame and passes 1e-4
    // after about 180 frames, or 3 seconds.
    const bool there = glm::all(glm::lessThan(glm::abs(position - _startingPosition), glm::vec3(kArrived))) &&
                       glm::all(glm::lessThan(glm::abs(scale - glm::vec3(1.0f)), glm::vec3(kArrived))) &&
                       1.0f - std::abs(rotation.w) < kArrived;
    if (there) {
        t.SetLocalPosition(_startingPosition);
        t.SetLocalScale(glm::vec3(1.0f));
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        _arriving = false;
        return;
    }
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    t.SetLocalRotation(rotation);
}

void GoldenGrillsFragment::Hide() {
    // The collider is left alone, so a hidden piece still counts as sprayed.
    if (_meshRenderer) _meshRenderer->SetEnabled(false);
    _arriving = false;
}
