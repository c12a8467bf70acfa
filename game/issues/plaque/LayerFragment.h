#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/render/Material.h"

namespace engine {
class Collider;
class Engine;
class MeshRenderer;
class Random;
class Rigidbody;
class Transform;
}  // namespace engine

// The game's random source, or a fixed-seed stand-in in a bare scene without the platform's.
engine::Random& FragmentRandom(const engine::Engine& engine);

// One small piece of a fragment layer (plaque, sharpening, destruction, golden grills): the piece the
// tool finishes by touching it. This base holds what every such piece does alike; each mechanic says
// how long the touch must last, what "finished" looks like and when the piece counts as attached.
//
// The piece's components sit on its own object: a renderer, a trigger collider and (for the pieces
// that fly off) a rigid body, which may be switched off while the piece rides on a body of its tooth's
// and is switched on when it flies. They are looked up once, when the piece is created, never per contact.
class LayerFragment : public engine::Component {
public:
    // Loose pieces that fall below this world height are frozen, so that physics stops simulating
    // the many pieces a stage throws out of view.
    static constexpr float kFreezeHeight = -20.0f;
    static constexpr const char* kContactLayerName = "Fragments";

    // The physics layer of every piece: it meets the Default layer (where the tools' tips are) and no
    // other, so pieces never touch one another or the other mechanics' volumes. Named on first use.
    static int ContactLayer();

    // This piece is finished (it came off, was hidden, or was sprayed in). Its layer listens to the
    // pieces that count.
    engine::Event<> Peeled;

    // True once the piece no longer counts as attached.
    virtual bool IsPeeledOff() const = 0;
    // Lets the tool work on the piece from now on.
    virtual void EnablePeeling() = 0;
    // Finishes the piece at once, as the layer's final sweep does; nothing when it is already done.
    virtual void FinishNow() = 0;

    void ChangeMaterial(const engine::MaterialPtr& newMaterial);

    engine::Transform* GetTransformCached() const { return _transformCached; }
    engine::Rigidbody* rigidbodyCached() const { return _rigidbodyCached; }
    engine::Collider* colliderCached() const { return _colliderCached; }
    engine::MeshRenderer* meshRenderer() const { return _meshRenderer; }
    bool canBePeeled() const { return _canBePeeled; }
    float currentHealthPoints() const { return _currentHealthPoints; }
    // Launched and not yet frozen.
    bool falling() const { return _falling; }

protected:
    // How a piece flies off: the largest push backward (along -forward), the bound of the sideways and
    // up-down pushes, and the scale of the spin (none when `spin` is false).
    struct JumpAway {
        float forward = 1.0f;
        float sides = 0.5f;
        float rotation = 5.0f;
        bool spin = true;
    };

    // Caches the components; the renderer casts no shadow, the body is kinematic without gravity.
    void Awake() override;
    void Update() override;
    // Every physics step, once per collider in contact: a piece that is enabled takes the step.
    void OnTriggerStay(engine::Collider& other) override;

    // One physics step of contact with one collider; `dt` is the step's length.
    virtual void OnContactStep(float dt) = 0;

    // The body turns dynamic with gravity, the collider goes off, and the piece gets its push and spin.
    void Launch(const JumpAway& jump);
    // Kinematic again, without gravity or velocity: where it is, it stays.
    void Freeze();
    engine::Random& random() const;

    engine::Rigidbody* _rigidbodyCached = nullptr;
    engine::Transform* _transformCached = nullptr;
    engine::Collider* _colliderCached = nullptr;
    engine::MeshRenderer* _meshRenderer = nullptr;
    bool _canBePeeled = false;
    float _currentHealthPoints = 0.0f;

private:
    engine::Random* _random = nullptr;
    bool _falling = false;
};
