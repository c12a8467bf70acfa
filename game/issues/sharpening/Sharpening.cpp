#include "game/issues/sharpening/Sharpening.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/issues/sharpening/SharpeningBlinkingMaterialController.h"
#include "game/issues/sharpening/SharpeningConfig.h"
#include "game/issues/sharpening/SharpeningFragment.h"

namespace {
const SharpeningConfig kDefaults;

template <class T>
std::vector<ChippingFragment*> AsChips(const std::vector<T*>& list) {
    return std::vector<ChippingFragment*>(list.begin(), list.end());
}
}  // namespace

void Sharpening::Inject(const engine::di::Container& container) { container.Fill(_config); }

const FragmentChippingConfig& Sharpening::chippingConfig() const { return _config ? *_config : kDefaults; }

void Sharpening::Awake() {
    SetChips(AsChips(toBePeeledFragments), AsChips(toStayFragments));
    ChippingLayer::Awake();
    SharpeningBlinkingMaterialController::BlinkingStarted.Subscribe(this, &Sharpening::OnBlinkingStarted);
}

void Sharpening::OnDestroy() {
    SharpeningBlinkingMaterialController::BlinkingStarted.Unsubscribe(this, &Sharpening::OnBlinkingStarted);
    ChippingLayer::OnDestroy();
}

// Only the pieces to grind off blink; the wanted shape keeps its own look.
void Sharpening::OnBlinkingStarted(const engine::MaterialPtr& material) {
    if (!material) return;
    for (ChippingFragment* piece : toRemove()) piece->ChangeMaterial(material);
}

// The pieces of the wanted shape take longer to chip and are harder to touch: their reach shrinks.
void Sharpening::OnReadyToClean() {
    _canBeCleaned = true;
    const SharpeningConfig& c = static_cast<const SharpeningConfig&>(chippingConfig());
    for (ChippingFragment* piece : others()) {
        auto* fragment = static_cast<SharpeningFragment*>(piece);
        fragment->SetShouldBePeeled(false);
        fragment->Prepare(c.toStayFragmentHealth);
        if (auto* sphere = dynamic_cast<engine::SphereCollider*>(fragment->colliderCached()))
            sphere->SetRadius(sphere->radius() * c.stayingFragmentsColliderSize);
    }
    for (ChippingFragment* piece : toRemove()) {
        static_cast<SharpeningFragment*>(piece)->SetShouldBePeeled(true);
        piece->Prepare(c.toBeRemovedFragmentHealth);
    }
}

void Sharpening::Complete() {
    Removed.Raise();
    _sharpened = true;
    _cleaned = true;
    MarkIssueFixed();
}

void Sharpening::AfterPeel() {
    if (!_sharpened) IslandTest();
}

// A piece that falls during the test asks for another one; rather than nesting it, the test goes round
// the list again once it is through, until a round drops nothing. The pieces that fall are the same
// (losing a supporter never holds a piece up), and each piece's fall still reaches the completion
// count at once; only the order in which a cascade's pieces go can differ.
void Sharpening::IslandTest() {
    if (_testing) {
        _testAgain = true;
        return;
    }
    _testing = true;
    engine::PhysicsWorld& world = scene().System<engine::PhysicsWorld>();
    const std::vector<ChippingFragment*>& pieces = toRemove();
    do {
        _testAgain = false;
        // One sync a round: within it only pieces come off, and their colliders leave at once.
        world.SyncTransforms();
        for (std::size_t i = 0; i < pieces.size() && !_sharpened; ++i) {
            auto* fragment = static_cast<SharpeningFragment*>(pieces[i]);
            if (!fragment->peeled() && CountSupportersAsIs(*fragment) < kSupportersNeeded) fragment->PeelOff();
        }
    } while (_testAgain && !_sharpened);
    _testing = false;
}

int Sharpening::CountSupporters(const SharpeningFragment& fragment) {
    scene().System<engine::PhysicsWorld>().SyncTransforms();
    return CountSupportersAsIs(fragment);
}

int Sharpening::CountSupportersAsIs(const SharpeningFragment& fragment) {
    const auto* sphere = dynamic_cast<const engine::SphereCollider*>(fragment.colliderCached());
    const engine::MeshRenderer* look = fragment.meshRenderer();
    if (!sphere || !look) return kSupportersNeeded;  // nothing to test it by: it stays
    const glm::vec3 centre = look->bounds().center();
    scene().System<engine::PhysicsWorld>().OverlapSphereAsIs(centre, 2.0f * sphere->radius(),
                                                             engine::LayerMask::kEverything, _overlaps);
    int supporters = 0;
    for (const engine::Collider* other : _overlaps) {
        if (other == sphere) continue;
        // Pieces meant to stay and pieces already off hold nothing up; anything else does.
        if (const auto* piece = other->gameObject().GetComponent<SharpeningFragment>())
            if (!piece->shouldBePeeled() || piece->peeled()) continue;
        ++supporters;
    }
    return supporters;
}
