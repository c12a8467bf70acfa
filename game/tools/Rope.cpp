/*
 * Simulates a hanging rope as a chain of rigid bodies and draws it as one tube. The first tool
 * target builds the chain; later ones join its first segment to the new tool and hang it straight
 * again. Physics steps add extra downward pull, and late in each frame the first segment is put on
 * the tool, the others are pulled back within limits and the tube is redrawn. The lists of
 * segments, bodies and points run in parallel, and an empty segment list means there is no rope.
 */
#include "game/tools/Rope.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TubeRenderer.h"
#include "game/core/StagesController.h"
#include "game/tools/RopeToolTargetController.h"

namespace {

// Scales the whole vector, so its direction is kept.
glm::vec3 Capped(const glm::vec3& v, float most) {
    const float length = glm::length(v);
    return length > most ? v * (most / length) : v;
}

// A segment's ends in its own space (the template's capsule is 2 high).
constexpr glm::vec3 kTop{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kBottom{0.0f, -1.0f, 0.0f};

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void Rope::Awake() {
    RopeToolTargetController::RegisterRopeToolTarget.Subscribe(this, &Rope::OnRegisterRopeToolTarget);
    StagesController::StageFinished.Subscribe(this, &Rope::OnStageFinished);
}

void Rope::OnDestroy() {
    RopeToolTargetController::RegisterRopeToolTarget.Unsubscribe(this, &Rope::OnRegisterRopeToolTarget);
    StagesController::StageFinished.Unsubscribe(this, &Rope::OnStageFinished);
}

void Rope::OnRegisterRopeToolTarget(engine::Rigidbody* target) {
    _toolTarget = target;
    if (!target) {
        if (_tube) _tube->SetEnabled(false);
        return;
    }
    // Must be set before SetUp and HangStraight, which read it to place the segments.
    _toolTargetTransform = &target->transform();
    if (!_Initialized) {
        SetUp();
    } else {
        ConfigureSegments();
        // The new tool may be far from the old one: the rope starts again hanging from it.
        if (!_ropeSegments.empty()) HangStraight();
    }
    // Empty when the set-up failed. Past this point the tube exists, as segments are made only
    // once it has been found.
    if (_ropeSegments.empty()) return;
    // The points are renewed before the tube is shown, so it does not appear where the last tool
    // left it.
    Draw();
    _tube->SetEnabled(true);
}

void Rope::OnStageFinished(int, bool, bool) {
    if (_tube) _tube->SetEnabled(false);
}

void Rope::SetUp() {
    // Set before anything can fail, so a rope with missing parts is reported once and not built
    // again for the next tool.
    _Initialized = true;
    _tube = gameObject().GetComponentInChildren<engine::TubeRenderer>(true);
    if (!_tube) {
        std::fprintf(stderr, "Rope:: '%s' has no tube renderer among its children; the rope is not drawn\n",
                     gameObject().name().c_str());
        return;
    }
    _tube->SetCrossSegments(8);
    _tube->SetMaterial(CableMaterial);
    _tube->SetEnabled(false);
    _segmentsParent = &_tube->transform();
    CreateSegments();
    ConfigureSegments();
    // Draw writes by index and does not grow this list, so it is sized once the number of segments
    // made is known.
    _segmentsPositions.assign(_ropeSegments.size(), glm::vec3(0.0f));
}

void Rope::CreateSegments() {
    _ropeSegments.clear();
    _segmentsRb.clear();
    if (!RoapSegmentTemplate || SegmentsCount <= 0) {
        std::fprintf(stderr, "Rope:: %s; the rope is not drawn\n",
                     RoapSegmentTemplate ? "the segment count must be at least 1" : "no segment template");
        return;
    }
    const glm::vec3 top = _toolTargetTransform->position();
    for (int i = 0; i < SegmentsCount; ++i) {
        engine::GameObject* segment = scene().Instantiate(RoapSegmentTemplate, _segmentsParent);
        auto* rb = segment ? segment->GetComponent<engine::Rigidbody>() : nullptr;
        if (!rb) {
            std::fprintf(stderr, "Rope:: the segment template makes no object with a rigid body\n");
            if (segment) scene().Destroy(*segment);
            // The segments made so far are kept: the rope is shorter than asked for, or empty if
            // the first one fails.
            break;
        }
        engine::Transform& t = segment->transform();
        glm::vec3 scale = t.localScale();
        scale.y *= SegmentLength;
        t.SetLocalScale(scale);
        // Middles lie two half heights apart, so each bottom meets the next top. With a y scale of
        // 0.25 under an unscaled parent they are 0, 0.5 and 1 below the tool.
        t.SetPosition(top - glm::vec3(0.0f, 2.0f * scale.y * static_cast<float>(i), 0.0f));
        _ropeSegments.push_back(&t);
        _segmentsRb.push_back(rb);
    }
}

// Later attachments set the joints already there again (segment 0's now holds the new tool), rather
// than adding joints next to them.
void Rope::ConfigureSegments() {
    for (std::size_t i = 0; i < _ropeSegments.size(); ++i) {
        engine::Rigidbody& rb = *_segmentsRb[i];
        rb.SetMass(SegmentMass);
        rb.SetAngularDrag(AngularDrag);
        engine::GameObject& go = _ropeSegments[i]->gameObject();
        auto* joint = go.GetComponent<engine::CharacterJoint>();
        if (!joint) joint = &go.AddComponent<engine::CharacterJoint>();
        joint->SetSwingLimitSpring({Spring, Damper});
        joint->SetAutoConfigureConnectedAnchor(false);
        // This is the lower end of the segment above; segment 0 replaces it further down, as it is
        // joined to the tool's origin.
        joint->SetConnectedAnchor(kBottom);
        joint->SetLowTwistLimit({-TwistLimit});
        joint->SetHighTwistLimit({TwistLimit});
        joint->SetEnablePreprocessing(true);
        joint->SetEnableProjection(true);
        if (i > 0) {
            // Each segment hangs by its top from the bottom of the one above, its weight below the
            // pivot, as they were placed.
            joint->SetAnchor(kTop);
            joint->SetConnectedBody(_segmentsRb[i - 1]);
            continue;
        }
        joint->SetAnchor({0.0f, 0.0f, 0.0f});
        joint->SetConnectedAnchor({0.0f, 0.0f, 0.0f});
        // Placed on the tool before the two are joined, so that the joint starts with both anchors
        // at the same point.
        _ropeSegments[0]->SetPosition(_toolTargetTransform->position());
        joint->SetConnectedBody(_toolTarget);
        // LateUpdate places this segment by hand, so forces from the simulation must not move it
        // as well.
        rb.SetIsKinematic(true);
    }
}

// The distance from a segment's middle to either end, which is half its full height: the ends lie
// 1 from the middle before scaling.
float Rope::SegmentHeight(std::size_t i) const { return _ropeSegments[i]->lossyScale().y; }

// The longest way from the first segment's middle to the last one's, with the rope straight and
// each gap at its limit. Three segments of half height 0.5 and a gap share of 0.1 would give 2 ×
// (0.55 + 0.5) = 2.1; a single segment gives 0.
float Rope::MaxLength() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < _ropeSegments.size(); ++i)
        length += SegmentHeight(i - 1) * (1.0f + kMaxGapShare) + SegmentHeight(i);
    return length;
}

void Rope::FixedUpdate() {
    if (!_toolTarget) return;
    // Starts at 1 because segment 0 is kinematic. The pull is given as an acceleration, so it does
    // not depend on SegmentMass.
    for (std::size_t i = 1; i < _segmentsRb.size(); ++i)
        _segmentsRb[i]->AddForce({0.0f, -kExtraGravity, 0.0f}, engine::ForceMode::Acceleration);
}

void Rope::LateUpdate() {
    if (!_toolTarget || _ropeSegments.empty()) return;
    // Comes first because KeepTogether measures the chain from this segment down, and Draw needs
    // the corrected positions.
    _ropeSegments[0]->SetPosition(_toolTargetTransform->position());
    KeepTogether();
    Draw();
}

void Rope::KeepTogether() {
    // Goes from the top down, so each segment is measured against a neighbour already corrected.
    // In the other order, moving the upper one would open a gap just closed.
    for (std::size_t i = 1; i < _ropeSegments.size(); ++i) {
        engine::Transform& t = *_ropeSegments[i];
        engine::Rigidbody& rb = *_segmentsRb[i];
        const glm::vec3 position = t.position();
        // One bad segment resets the whole chain, since the positions below it are worked out from
        // its own.
        if (!Finite(position) || !Finite(rb.velocity())) {
            HangStraight();  // the simulation went wrong: start again from rest
            return;
        }
        const glm::vec3 end = _ropeSegments[i - 1]->TransformPoint(kBottom);
        const glm::vec3 top = t.TransformPoint(kTop);
        const glm::vec3 off = top - end;
        const float most = kMaxGapShare * SegmentHeight(i - 1);
        // Moves the segment along the gap until just the allowed part is left: a gap of 0.5 with
        // 0.1 allowed moves it by 1 - 0.1 / 0.5 = 0.8 of the gap, or 0.4. Its rotation stays as it
        // was.
        if (glm::length(off) > most) t.SetPosition(position - off * (1.0f - most / glm::length(off)));
        const glm::vec3 v = rb.velocity(), w = rb.angularVelocity();
        // Velocities are written back only when over the limit, which leaves the simulation's own
        // values alone the rest of the time.
        if (glm::length(v) > kMaxSpeed) rb.SetVelocity(Capped(v, kMaxSpeed));
        if (glm::length(w) > kMaxAngularSpeed) rb.SetAngularVelocity(Capped(w, kMaxAngularSpeed));
    }
}

void Rope::HangStraight() {
    glm::vec3 at = _toolTargetTransform->position();
    for (std::size_t i = 0; i < _ropeSegments.size(); ++i) {
        // From middle to middle: half of the segment above plus half of this one.
        if (i > 0) at.y -= SegmentHeight(i - 1) + SegmentHeight(i);
        _ropeSegments[i]->SetPosition(at);
        // The identity rotation, with w first. The spacing above holds only while the segments
        // stand upright.
        _ropeSegments[i]->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (i > 0) {
            // Speed left from before would pull the rope out of its straight pose at the next
            // physics step. Segment 0 is kinematic and needs no such reset.
            _segmentsRb[i]->SetVelocity(glm::vec3(0.0f));
            _segmentsRb[i]->SetAngularVelocity(glm::vec3(0.0f));
        }
    }
}

void Rope::Draw() {
    // The points are given relative to the tube's object; only its position is taken off, not its
    // rotation or scale.
    const glm::vec3 origin = _segmentsParent->position();
    for (std::size_t i = 0; i < _ropeSegments.size(); ++i)
        _segmentsPositions[i] = _ropeSegments[i]->position() - origin;
    _tube->SetPoints(_segmentsPositions, Radius, engine::colors::white);
}
