/*
 * Stores layer names and a collision matrix with one 32-bit row per layer, where bit b of row a
 * says whether the two collide. SetCollision writes both halves, so the matrix stays symmetric and
 * one row serves as a layer's full mask. Changes to the matrix raise _version; renaming a layer
 * does not.
 */
#include "engine/physics/PhysicsLayers.h"

namespace engine {

PhysicsLayers::PhysicsLayers() {
    _names[kDefault] = "Default";
    _matrix.fill(0xFFFFFFFFu);
}

PhysicsLayers& PhysicsLayers::Global() {
    static PhysicsLayers layers;
    return layers;
}

void PhysicsLayers::Reset() {
    // Saved first because the assignment overwrites _version with that of a new object.
    const std::uint64_t version = _version;
    *this = PhysicsLayers();
    _version = version + 1;  // stays monotonic so that worlds notice
}

bool PhysicsLayers::SetName(int index, std::string name) {
    if (!IsValid(index)) return false;
    _names[static_cast<std::size_t>(index)] = std::move(name);
    return true;
}

int PhysicsLayers::Add(const std::string& name) {
    // A known name returns its existing index, so adding it twice uses one slot.
    if (const int existing = NameToLayer(name); existing >= 0) return existing;
    for (int i = 0; i < kMaxLayers; ++i)
        if (_names[static_cast<std::size_t>(i)].empty()) {
            _names[static_cast<std::size_t>(i)] = name;
            return i;
        }
    return -1;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // An empty name marks a free slot, so it must not match one.
    if (name.empty()) return -1;
    for (int i = 0; i < kMaxLayers; ++i)
        if (_names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int index) const {
    // The function returns a reference, so the empty result needs a string that outlives the call.
    static const std::string kNone;
    return IsValid(index) ? _names[static_cast<std::size_t>(index)] : kNone;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (!IsValid(a) || !IsValid(b)) return;
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    if (collide) {
        // For layers 3 and 5 this sets bit 5 in row 3 and bit 3 in row 5.
        _matrix[ua] |= 1u << b;
        _matrix[ub] |= 1u << a;
    } else {
        _matrix[ua] &= ~(1u << b);
        _matrix[ub] &= ~(1u << a);
    }
    ++_version;
}

bool PhysicsLayers::GetCollision(int a, int b) const {
    return IsValid(a) && IsValid(b) && (_matrix[static_cast<std::size_t>(a)] & (1u << b)) != 0;
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) const {
    return IsValid(layer) ? _matrix[static_cast<std::size_t>(layer)] : 0u;
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    // Unknown names add nothing to the mask; names on layers 3 and 5 give 0x28.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace engine
