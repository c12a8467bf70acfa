#pragma once

#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace engine {

class PhysicsWorld;
class Rigidbody;

struct SoftJointLimit {
    float limit = 0.0f;  // degrees
};

struct SoftJointLimitSpring {
    float spring = 0.0f;
    float damper = 0.0f;
};

// A ball joint with twist and swing limits, holding this object's Rigidbody to a connected body (or to a
// fixed point in the world when there is none). Rope segments hang from each other with it.
//
// The joint is built at the next step after it is enabled or changed, from the poses at that moment:
// the twist axis is `axis`, the first swing axis `swingAxis`, both in this object's space, and the
// angles are measured from the relative rotation the two bodies have then. Anchors are in each body's
// local space (scaled by its transform). With automatic connected anchor on, the connected anchor is
// wherever this joint's anchor is when the joint is built; off, it is `connectedAnchor` as set, and
// the joint pulls the two anchors together.
//
// The swing limit spring pulls the swing back toward the rest direction with the given stiffness and
// damping (the limits themselves stay hard). Projection moves this body back whenever its anchor has
// drifted more than `projectionDistance` from the connected one, which keeps a long chain from
// stretching. Preprocessing is kept for the game's settings and changes nothing here.
class CharacterJoint : public Component {
public:
    Rigidbody* connectedBody() const { return _connectedBody; }
    void SetConnectedBody(Rigidbody* body);
    const glm::vec3& anchor() const { return _anchor; }
    void SetAnchor(const glm::vec3& anchor);
    const glm::vec3& connectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(const glm::vec3& anchor);
    bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    const glm::vec3& axis() const { return _axis; }
    void SetAxis(const glm::vec3& axis);
    const glm::vec3& swingAxis() const { return _swingAxis; }
    void SetSwingAxis(const glm::vec3& axis);

    const SoftJointLimitSpring& swingLimitSpring() const { return _swingLimitSpring; }
    void SetSwingLimitSpring(const SoftJointLimitSpring& spring);
    const SoftJointLimit& lowTwistLimit() const { return _lowTwistLimit; }
    void SetLowTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& highTwistLimit() const { return _highTwistLimit; }
    void SetHighTwistLimit(const SoftJointLimit& limit);
    const SoftJointLimit& swing1Limit() const { return _swing1Limit; }
    void SetSwing1Limit(const SoftJointLimit& limit);
    const SoftJointLimit& swing2Limit() const { return _swing2Limit; }
    void SetSwing2Limit(const SoftJointLimit& limit);

    bool enableProjection() const { return _enableProjection; }
    void SetEnableProjection(bool enable);
    float projectionDistance() const { return _projectionDistance; }
    void SetProjectionDistance(float distance);
    bool enablePreprocessing() const { return _enablePreprocessing; }
    void SetEnablePreprocessing(bool enable) { _enablePreprocessing = enable; }

    // True once the joint holds its bodies (both in the world and the joint built).
    bool isBuilt() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void Changed();

    PhysicsWorld* _world = nullptr;
    int _id = -1;  // record in _world from Awake to OnDestroy
    Rigidbody* _connectedBody = nullptr;
    glm::vec3 _anchor{0.0f};
    glm::vec3 _connectedAnchor{0.0f};
    bool _autoConfigureConnectedAnchor = true;
    glm::vec3 _axis{1.0f, 0.0f, 0.0f};
    glm::vec3 _swingAxis{0.0f, 1.0f, 0.0f};
    SoftJointLimitSpring _swingLimitSpring;
    SoftJointLimit _lowTwistLimit{-20.0f};
    SoftJointLimit _highTwistLimit{70.0f};
    SoftJointLimit _swing1Limit{40.0f};
    SoftJointLimit _swing2Limit{40.0f};
    bool _enableProjection = false;
    float _projectionDistance = 0.1f;
    bool _enablePreprocessing = true;
};

}  // namespace engine
