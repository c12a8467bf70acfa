/*
 * Answers ray and sphere queries against the Bullet world and reports what they touch by user id.
 * Both refresh the groups, then run a Bullet test with a callback that filters objects by layer
 * and trigger state before any exact testing. A ray passes through groups inside Bullet and
 * remembers which child it hit, while a sphere skips them there and tests their children by plain
 * geometry afterwards. The sphere query reuses one shape, one object and one table of marks kept
 * in the world, so although it is const, two must not run on the same world at once.
 */
#include "engine/physics/bullet/BulletImpl.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keeps the ray's end finite when the caller passes infinity: a direction component of 0 times
// infinity would be NaN.
constexpr float kLongestRay = 1e5f;

// One-sided, as game code expects: only the tested object's layer has to be in the mask.
bool Accepts(const btBroadphaseProxy* proxy, std::uint32_t mask, bool includeTriggers) {
    if (!(static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & mask)) return false;
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return BulletWorld::Impl::Reported(*o) && (includeTriggers || o->hasContactResponse());
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, std::uint32_t mask, bool triggers)
        : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Accepts(proxy, mask, triggers); }
    // Bullet calls this only for a hit no farther than the closest so far, and the base class then
    // stores that hit's object, so child and object stay in step. On a mesh the number is a
    // triangle's instead.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // A group's hit names the child it is on.
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // Returns the new closest fraction, which Bullet uses to cut off the rest of the ray.
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    std::uint32_t mask;
    bool triggers;
    int child = -1;  // of the closest hit so far
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const BulletWorld::Impl& world, const btCollisionObject* query, std::uint32_t mask,
                    bool triggers, std::vector<std::uint32_t>& marks, std::uint32_t mark, std::vector<int>& out)
        : world(world), query(query), mask(mask), triggers(triggers), marks(marks), mark(mark), out(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Groups are looked through by OverlapGroups.
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex() !=
                   BulletWorld::Impl::kGroupUserId &&
               Accepts(proxy, mask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports points that are near but still apart; those have a positive
        // distance.
        if (point.getDistance() > 0) return 0;
        // Bullet may pass the query sphere as either side, so the id and the child index have to
        // come from the other one.
        const bool queryFirst = a->getCollisionObject() == query;
        const int reported = queryFirst ? world.ReportedId(*b->getCollisionObject(), indexB)
                                        : world.ReportedId(*a->getCollisionObject(), indexA);
        if (reported < 0) return 0;
        const auto id = static_cast<std::size_t>(reported);
        // New entries start at 0, which is never a current mark because OverlapSphere skips 0 when
        // the counter wraps.
        if (id >= marks.size()) marks.resize(id + 1, 0);
        if (marks[id] != mark) {  // a mesh reports one point per triangle
            marks[id] = mark;
            out.push_back(static_cast<int>(id));
        }
        return 0;
    }

    const BulletWorld::Impl& world;
    const btCollisionObject* query;
    std::uint32_t mask;
    bool triggers;
    std::vector<std::uint32_t>& marks;
    std::uint32_t mark;
    std::vector<int>& out;
};

// How far `p`, in a child's own frame, lies outside the child's shape (0 or less: inside it).
btScalar DistanceOutside(const GroupChild& child, const btVector3& p) {
    switch (child.kind) {
        case ColliderShape::Kind::Sphere:
            // Centre distance minus radius: a point 3 away from a ball of radius 1 gives 2.
            return p.length() - static_cast<const btSphereShape*>(child.shape.get())->getRadius();
        case ColliderShape::Kind::Box: {
            const btVector3 half = static_cast<const btBoxShape*>(child.shape.get())->getHalfExtentsWithMargin();
            const btVector3 q = p.absolute() - half;
            const btScalar zero = 0;
            const btVector3 out(std::max(q.x(), zero), std::max(q.y(), zero), std::max(q.z(), zero));
            // The first term counts outside the box, the second inside. With half sizes of 1, the
            // point (3, 0, 0) gives q = (2, -1, -1) and the result 2; the point (0.5, 0, 0) gives
            // q = (-0.5, -1, -1) and the result -0.5, the depth below the nearest face.
            return out.length() + std::min(std::max(q.x(), std::max(q.y(), q.z())), zero);
        }
        case ColliderShape::Kind::Capsule: {
            const auto* capsule = static_cast<const btCapsuleShape*>(child.shape.get());
            const int axis = capsule->getUpAxis();
            btVector3 onAxis(0, 0, 0);
            // The nearest point on the capsule's straight middle line; from there it is measured
            // like a sphere.
            onAxis[axis] = std::clamp(p[axis], -capsule->getHalfHeight(), capsule->getHalfHeight());
            return (p - onAxis).length() - capsule->getRadius();
        }
        case ColliderShape::Kind::Mesh:
            break;  // never in a group
    }
    return BT_LARGE_FLOAT;
}

// The children of every group on the masked layers that the sphere overlaps: a sphere against a
// group's primitive children needs no contact algorithm, which Bullet's contact test would make and
// drop for every child near the sphere.
void OverlapGroups(const BulletWorld::Impl& w, const btVector3& centre, btScalar radius, std::uint32_t mask,
                   std::vector<int>& out) {
    const btVector3 reach(radius, radius, radius);
    for (int handle : w.groups) {
        const BulletObject& o = w.Get(handle);
        if (!(static_cast<std::uint32_t>(o.group) & mask) || o.children.empty()) continue;
        const btTransform& pose = o.object->getWorldTransform();
        btVector3 lo, hi;
        o.compound->getAabb(pose, lo, hi);
        // A cheap box test first, so that a group far from the sphere costs no loop over its
        // children.
        if (!TestAabbAgainstAabb2(lo, hi, centre - reach, centre + reach)) continue;
        // The centre goes into the group's frame once, then into each child's frame below. These
        // transforms only turn and move, so the radius holds in every frame.
        const btVector3 local = pose.invXform(centre);
        for (std::size_t i = 0; i < o.children.size(); ++i) {
            const btTransform& t = o.compound->getChildTransform(static_cast<int>(i));
            if (DistanceOutside(o.children[i], t.invXform(local)) <= radius) out.push_back(o.children[i].userId);
        }
    }
}

}  // namespace

bool BulletWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, std::uint32_t mask,
                          bool includeTriggers, RayResult& hit) const {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN fails them too. Whenever this method returns
    // false, the caller's hit is left as it was.
    if (!(length > 1e-12f) || !(maxDistance > 0) || !std::isfinite(length)) return false;
    const float distance = std::min(maxDistance, kLongestRay);
    const glm::vec3 dir = direction / length;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * distance);
    RayCallback callback(from, to, mask, includeTriggers);
    _impl->RefreshGroups();
    _impl->world.rayTest(from, to, callback);
    if (!callback.hasHit()) return false;
    const int userId = _impl->ReportedId(*callback.m_collisionObject, callback.child);
    if (userId < 0) return false;
    hit.point = ToGlm(callback.m_hitPointWorld);
    const btVector3 n = callback.m_hitNormalWorld;
    // Without a usable normal the hit faces straight back along the ray, so the caller still gets
    // a unit vector.
    hit.normal = n.length2() > 0 ? ToGlm(n.normalized()) : -dir;
    // The fraction is of the clipped ray, not of maxDistance: a fraction of 0.25 on a ray cut to
    // 100000 is 25000.
    hit.distance = callback.m_closestHitFraction * distance;
    hit.userId = userId;
    return true;
}

void BulletWorld::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t mask, bool includeTriggers,
                                std::vector<int>& out) const {
    // A zero, negative, NaN or infinite radius finds nothing. Results are appended to out, which
    // is not cleared here.
    if (!(radius > 0) || !std::isfinite(radius)) return;
    Impl& w = *_impl;
    w.querySphere.setUnscaledRadius(radius);
    w.queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    // A new mark per query makes all old entries stale at once, without clearing the table each
    // time.
    if (++w.queryMark == 0) {  // wrapped: old marks could collide with the new one
        std::fill(w.queryMarks.begin(), w.queryMarks.end(), 0u);
        w.queryMark = 1;
    }
    w.RefreshGroups();
    OverlapCallback callback(w, &w.queryObject, mask, includeTriggers, w.queryMarks, w.queryMark, out);
    w.world.contactTest(&w.queryObject, callback);
    if (includeTriggers) OverlapGroups(w, ToBt(center), radius, mask, out);  // groups hold only triggers
}

}  // namespace engine
