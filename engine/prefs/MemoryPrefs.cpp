/*
 * Applies each batch of pending writes to a plain map and counts it, or refuses the whole batch
 * while a failure text is set.
 */
#include "engine/prefs/MemoryPrefs.h"

#include <algorithm>

namespace engine {

MemoryPrefs::MemoryPrefs(Values stored) : _stored(std::move(stored)) {
    // Load, unlike SetInt or SetString, marks nothing as changed, so the store starts clean.
    for (const auto& [key, value] : _stored) Load(key, value);
}

bool MemoryPrefs::WriteChanges(const std::vector<Change>& changes, bool durable, std::chrono::milliseconds patience,
                               std::string& error) {
    _longestPatience = std::max(_longestPatience, patience);
    if (!_failure.empty()) {
        ++_failures;
        error = _failure;
        return false;
    }
    for (const Change& c : changes) {
        std::string key(c.key);
        if (c.value) _stored.insert_or_assign(std::move(key), *c.value);
        else _stored.erase(key);
    }
    ++_commits;
    if (durable) ++_saves;
    return true;
}

}  // namespace engine
