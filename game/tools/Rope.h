#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"

namespace engine {
class Rigidbody;
class Transform;
class TubeRenderer;
}  // namespace engine

// The physically simulated rope: a chain of jointed segments that hangs from the current tool's cable
// point, drawn as a tube through the segments. The segments are made at the first attachment and kept
// for the rest of the run; the tube shows while a tool with a cable is in use.
//
// After every physics step the chain is pulled back together where a joint has opened (a tool swept
// across the screen in one frame would otherwise fling it apart), so the rope never grows past its
// length, and the segments' speed is capped so that it cannot blow up.
class Rope : public engine::Component {
public:
    // How far a segment's top may drift off the bottom of the one above it, as a share of that one's
    // half height, before the rope pulls it back.
    static constexpr float kMaxGapShare = 0.25f;
    static constexpr float kMaxSpeed = 25.0f;         // units per second
    static constexpr float kMaxAngularSpeed = 40.0f;  // radians per second
    // The mouth is a few units across, so the world's gravity is weak at the rope's scale: it would
    // float up behind every quick stroke. The segments get this much more pull down.
    static constexpr float kExtraGravity = 40.0f;  // units per second squared

    engine::Template RoapSegmentTemplate;
    engine::MaterialPtr CableMaterial;
    float Radius = 0.03f;
    int SegmentsCount = 10;
    float SegmentLength = 1.0f;
    float SegmentMass = 0.1f;
    float AngularDrag = 2.0f;
    float Spring = 0.5f;
    float Damper = 0.05f;
    float TwistLimit = 20.0f;
    glm::vec3 BasePosition{0.0f};

    void OnRegisterRopeToolTarget(engine::Rigidbody* target);
    void OnStageFinished(int stage, bool success, bool skipped);

    bool initialized() const { return _Initialized; }
    const std::vector<engine::Transform*>& segments() const { return _ropeSegments; }
    engine::Rigidbody* toolTarget() const { return _toolTarget; }
    engine::TubeRenderer* tube() const { return _tube; }
    // Centre to centre, the longest the rope may be: each segment hangs by its top from the bottom
    // of the one above, plus the drift it may have.
    float MaxLength() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetUp();
    void CreateSegments();
    void ConfigureSegments();
    void KeepTogether();
    void HangStraight();
    void Draw();
    float SegmentHeight(std::size_t i) const;

    engine::Rigidbody* _toolTarget = nullptr;
    engine::Transform* _toolTargetTransform = nullptr;
    engine::TubeRenderer* _tube = nullptr;
    engine::Transform* _segmentsParent = nullptr;
    std::vector<glm::vec3> _segmentsPositions;
    std::vector<engine::Transform*> _ropeSegments;
    std::vector<engine::Rigidbody*> _segmentsRb;
    bool _Initialized = false;
};
