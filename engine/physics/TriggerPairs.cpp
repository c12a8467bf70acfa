/*
 * Turns overlaps into enter, stay and exit changes by merging last step's sorted keys with this
 * step's in one pass.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>

namespace engine {

void TriggerPairs::Update(std::vector<std::uint64_t>& touching, std::vector<Change>& changes) {
    // A key left twice in the list would report Stay and then Enter for one pair.
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    auto now = touching.begin();
    auto before = _pairs.begin();
    while (now != touching.end() || before != _pairs.end()) {
        // Stored {3, 5} against new {5, 8} gives Exit 3, Stay 5, Enter 8.
        if (before == _pairs.end() || (now != touching.end() && *now < *before)) {
            changes.push_back({*now++, TriggerPhase::Enter});
        } else if (now == touching.end() || *before < *now) {
            changes.push_back({*before++, TriggerPhase::Exit});
        } else {
            changes.push_back({*now, TriggerPhase::Stay});
            ++now;
            ++before;
        }
    }
    _pairs.swap(touching);
}

void TriggerPairs::Forget(int id) {
    std::erase_if(_pairs, [id](std::uint64_t key) { return Low(key) == id || High(key) == id; });
}

}  // namespace engine
