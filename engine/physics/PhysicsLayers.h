#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The named physics layers (up to 32) and which pairs of them collide. Every collider is on the layer
// of its GameObject. The matrix is symmetric: SetCollision(a, b) also sets (b, a), because a pair
// forms only when each side accepts the other.
class PhysicsLayers {
public:
    static constexpr int kMaxLayers = 32;
    static constexpr int kDefault = 0;

    PhysicsLayers();  // only layer 0, "Default", is named; every pair of layers collides

    // The game's settings, read by every physics world. Changes reach a running world at its next step.
    static PhysicsLayers& Global();
    void Reset();  // back to the state of a fresh PhysicsLayers

    // Names layer `index`; returns false (and changes nothing) for an index outside 0..31.
    bool SetName(int index, std::string name);
    // Names the first unnamed layer; returns its index, the existing index if the name is taken,
    // or -1 when all 32 are named.
    int Add(const std::string& name);
    int NameToLayer(std::string_view name) const;     // -1 when no layer has that name
    const std::string& LayerToName(int index) const;  // empty for unnamed or invalid layers

    void SetCollision(int a, int b, bool collide);
    bool GetCollision(int a, int b) const;
    // Bit i set when `layer` collides with layer i.
    std::uint32_t CollisionMask(int layer) const;
    // Bits of the named layers; unknown names add nothing.
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

    // Bumped by every change to the matrix, so worlds re-filter their objects.
    std::uint64_t version() const { return _version; }

    static bool IsValid(int index) { return index >= 0 && index < kMaxLayers; }

private:
    std::array<std::string, kMaxLayers> _names;
    std::array<std::uint32_t, kMaxLayers> _matrix;
    std::uint64_t _version = 1;
};

// Layer masks for queries, by name, from the game's layer settings.
struct LayerMask {
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names) {
        return PhysicsLayers::Global().GetMask(names);
    }
    static int NameToLayer(std::string_view name) { return PhysicsLayers::Global().NameToLayer(name); }
    static const std::string& LayerToName(int index) { return PhysicsLayers::Global().LayerToName(index); }
};

}  // namespace engine
