#pragma once

// Helpers shared by PhysicsWorld's sync files (PhysicsWorldSync.cpp, PhysicsWorldGroups.cpp); not for
// other code.

#include "engine/core/Transform.h"
#include "engine/physics/Pose.h"
#include "engine/physics/Rigidbody.h"

#include <cstddef>
#include <cstdint>

namespace engine::physics_sync {

inline Pose BodyPose(const Rigidbody& rb) { return {rb.transform().position(), rb.transform().rotation()}; }

// Game objects lie scattered on the heap, and the sync reads two words of each every step: its layer,
// just before its transform, and its transform's versions, at the transform's end. Asking for those two
// cache lines a few objects ahead hides most of the wait (thousands of still plaque fragments); were the
// layout to change, the hint would only miss, never read a wrong value.
constexpr std::size_t kPrefetchAhead = 8;
inline void Prefetch(const Transform* t) {
    if (!t) return;
    const char* p = reinterpret_cast<const char*>(t);
    __builtin_prefetch(p - sizeof(int));
    __builtin_prefetch(p + sizeof(Transform) - sizeof(std::uint64_t));
}

}  // namespace engine::physics_sync
