// Groups: one static object holding many small shapes in its own frame. A face full of trigger pieces
// riding on one body then moves as one object per body: Bullet re-poses, re-bounds and re-pairs the
// group, never each piece.
#include "engine/physics/bullet/BulletImpl.h"

namespace engine {

int BulletWorld::Impl::ReportedId(const btCollisionObject& co, int child) const {
    if (co.getUserIndex() != kGroupUserId) return co.getUserIndex();
    const BulletObject& o = Get(co.getUserIndex3());
    return child >= 0 && static_cast<std::size_t>(child) < o.children.size()
               ? o.children[static_cast<std::size_t>(child)].userId
               : -1;
}

void BulletWorld::Impl::MarkGroupStale(int handle) {
    BulletObject& o = Get(handle);
    if (o.groupStale) return;
    o.groupStale = true;
    staleGroups.push_back(handle);
}

void BulletWorld::Impl::RefreshGroups() {
    for (int handle : staleGroups) {
        BulletObject& o = Get(handle);
        o.groupStale = false;
        o.compound->recalculateLocalAabb();
        world.updateSingleAabb(o.object.get());
        // Its pairs are tested in the next step even though nothing moved the group itself.
        MarkMoved(handle);
    }
    staleGroups.clear();
}

int BulletWorld::AddChild(int group, const ColliderShape& shape, const glm::vec3& scale, const Pose& local,
                          int userId) {
    Impl& w = *_impl;
    BulletObject& o = w.Get(group);
    if (!o.compound || shape.kind == ColliderShape::Kind::Mesh) return -1;
    GroupChild& child = o.children.emplace_back();
    child.userId = userId;
    child.shape = w.MakeShape(child, shape);
    w.ResizeShape(child, shape, scale);
    o.compound->addChildShape(ToBt(local), child.shape.get());
    w.MarkGroupStale(group);
    return static_cast<int>(o.children.size()) - 1;
}

int BulletWorld::RemoveChild(int group, int index) {
    Impl& w = *_impl;
    BulletObject& o = w.Get(group);
    const auto i = static_cast<std::size_t>(index);
    // Bullet moves the last child into the gap; the list follows it.
    o.compound->removeChildShapeByIndex(index);
    if (i + 1 < o.children.size()) o.children[i] = std::move(o.children.back());
    o.children.pop_back();
    // The pairs' contact points name children by index, and the indices moved: the pairs start afresh.
    if (btBroadphaseProxy* proxy = o.object->getBroadphaseHandle())
        w.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &w.dispatcher);
    w.MarkGroupStale(group);
    return i < o.children.size() ? o.children[i].userId : -1;
}

void BulletWorld::SetChildPose(int group, int index, const Pose& local) {
    Impl& w = *_impl;
    w.Get(group).compound->updateChildTransform(index, ToBt(local), false);
    w.MarkGroupStale(group);
}

Bounds BulletWorld::GetChildBounds(int group, int index) const {
    const BulletObject& o = _impl->Get(group);
    const btTransform t = o.object->getWorldTransform() * o.compound->getChildTransform(index);
    btVector3 lo, hi;
    o.compound->getChildShape(index)->getAabb(t, lo, hi);
    return {ToGlm(lo), ToGlm(hi)};
}

}  // namespace engine
