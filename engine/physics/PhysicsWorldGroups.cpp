// The trigger colliders riding on a body, held by one group object in the backend (see BodyRecord).
// A member keeps its pose in the body's frame; the group follows the body, and a member is posed again
// only when something between it and the body moved.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSync.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletWorld.h"

#include <optional>

namespace engine {

using physics_sync::BodyPose;

bool PhysicsWorld::CanJoinGroup(const ColliderRecord& r) const {
    const BodyRecord& br = _bodies[static_cast<std::size_t>(r.owner)];
    if (br.pending || !r.collider->isTrigger() || r.collider->shape().kind == ColliderShape::Kind::Mesh) return false;
    // One group per body, on one layer; a rider on another layer keeps an object of its own.
    return br.group < 0 || br.groupLayer == r.layer;
}

std::uint64_t PhysicsWorld::ChainVersion(const ColliderRecord& r, const Transform& body) const {
    // Which transforms lie in between, and their own versions: any of them set, or the chain changed.
    std::uint64_t h = 0;
    for (const Transform* t = r.transform; t && t != &body; t = t->parent())
        h = (h ^ (t->localVersion() + reinterpret_cast<std::uintptr_t>(t))) * 0x100000001b3ull;
    return h;
}

void PhysicsWorld::JoinGroup(int body, int id) {
    BodyRecord& br = _bodies[static_cast<std::size_t>(body)];
    ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
    const Pose bodyPose = BodyPose(*br.rigidbody);
    if (br.group < 0) {
        ObjectDesc d;
        d.isGroup = true;
        d.trigger = true;
        d.pose = bodyPose;
        d.group = GroupOf(r.layer);
        d.mask = _layers->CollisionMask(r.layer);
        d.ownerId = body;
        br.group = _backend->Add(d);
        br.groupLayer = r.layer;
        br.groupVersion = br.transform->version();
        br.groupScale = br.transform->lossyScale();
    }
    r.child = _backend->AddChild(br.group, r.collider->shape(), r.scale, bodyPose.Inverse() * ColliderPose(*r.collider),
                                 id);
    r.chain = ChainVersion(r, *br.transform);
    br.members.push_back(id);
}

void PhysicsWorld::LeaveGroup(int id) {
    ColliderRecord& r = _colliders[static_cast<std::size_t>(id)];
    BodyRecord& br = _bodies[static_cast<std::size_t>(r.owner)];
    const auto index = static_cast<std::size_t>(r.child);
    // The backend moves the last child into the gap; the member list does the same.
    const int moved = _backend->RemoveChild(br.group, r.child);
    br.members[index] = br.members.back();
    br.members.pop_back();
    if (moved >= 0) _colliders[static_cast<std::size_t>(moved)].child = r.child;
    r.child = -1;
    if (br.members.empty()) {
        _backend->Remove(br.group);
        br.group = -1;
    }
}

void PhysicsWorld::SyncGroup(BodyRecord& br) {
    const Transform& t = *br.transform;
    bool resized = false;
    if (const std::uint64_t version = t.version(); version != br.groupVersion) {
        br.groupVersion = version;
        _backend->SetPose(br.group, BodyPose(*br.rigidbody));
        if (const glm::vec3 scale = t.lossyScale(); scale != br.groupScale) {
            br.groupScale = scale;
            resized = true;
        }
    }
    std::optional<Pose> toBody;
    _regroup.clear();
    const std::size_t count = br.members.size();
    for (std::size_t i = 0; i < count; ++i) {
        using physics_sync::kPrefetchAhead;
        if (i + kPrefetchAhead < count)
            physics_sync::Prefetch(_colliders[static_cast<std::size_t>(br.members[i + kPrefetchAhead])].transform);
        ColliderRecord& r = _colliders[static_cast<std::size_t>(br.members[i])];
        const std::uint64_t chain = ChainVersion(r, t);
        const bool refit = r.dirty || resized || LayerOf(r) != r.layer;
        if (!refit && chain == r.chain) continue;
        if (!refit && r.transform->lossyScale() == r.scale) {
            // Moved on the body: posed again in its frame.
            if (!toBody) toBody = BodyPose(*br.rigidbody).Inverse();
            r.chain = chain;
            _backend->SetChildPose(br.group, r.child, *toBody * ColliderPose(*r.collider));
            continue;
        }
        _regroup.push_back(br.members[i]);
    }
    // Resized or moved to another layer: each takes its place again, in this group or out of it.
    for (std::size_t i = 0; i < _regroup.size(); ++i) {
        Detach(_regroup[i]);
        Attach(_regroup[i]);
    }
}

}  // namespace engine
