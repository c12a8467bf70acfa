#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

enum class TriggerPhase : std::uint8_t { Enter, Stay, Exit };

// Which pairs of colliders overlap, from one step to the next. A pair is the two collider ids, low
// first; the key sorts pairs by their low id, then by their high id.
class TriggerPairs {
public:
    struct Change {
        std::uint64_t key;
        TriggerPhase phase;
    };

    static std::uint64_t Key(int a, int b) {
        if (a > b) std::swap(a, b);
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b);
    }
    static int Low(std::uint64_t key) { return static_cast<int>(key >> 32); }
    static int High(std::uint64_t key) { return static_cast<int>(key & 0xFFFFFFFFu); }

    // `touching` holds this step's overlapping pairs in any order, repeats allowed. Appends one change
    // per pair to `changes`, in key order: Enter for a new pair, Stay for one that goes on, Exit for
    // one that ended. Afterwards `touching` holds the previous step's pairs: the two vectors swap their
    // storage, so that a caller clearing and refilling `touching` each step never allocates.
    void Update(std::vector<std::uint64_t>& touching, std::vector<Change>& changes);

    // Drops the pairs of collider `id` without reporting them.
    void Forget(int id);
    void Clear() { _pairs.clear(); }
    // Room for `pairs` pairs on both sides of the swap in Update (give `touching` the same).
    void Reserve(std::size_t pairs) { _pairs.reserve(pairs); }
    const std::vector<std::uint64_t>& pairs() const { return _pairs; }

private:
    std::vector<std::uint64_t> _pairs;  // sorted, unique
};

}  // namespace engine
