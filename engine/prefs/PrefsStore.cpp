/*
 * Keeps the live values in one map and the names of changed keys in a set. Setters and DeleteKey
 * change memory and mark the key. Save, Commit and SaveAtExit all go through Flush, which looks up
 * the current value of each marked key, passes the batch to WriteChanges and empties the set only
 * on success.
 */
#include "engine/prefs/PrefsStore.h"

namespace engine {

template <class T>
const T* PrefsStore::Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : defaultValue;
}

bool PrefsStore::HasKey(const std::string& key) const { return _values.count(key) != 0; }

void PrefsStore::SetInt(const std::string& key, int value) { Assign(key, value); }

void PrefsStore::SetString(const std::string& key, const std::string& value) { Assign(key, value); }

void PrefsStore::Assign(const std::string& key, PrefsValue value) {
    // try_emplace leaves its argument unmoved when the key exists, so value can still be compared
    // and moved below.
    auto [it, inserted] = _values.try_emplace(key, std::move(value));
    if (!inserted) {
        // Rewriting the value a key already holds (a setting stored every frame) leaves nothing to commit.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    MarkChanged(key);
}

void PrefsStore::DeleteKey(const std::string& key) {
    if (_values.erase(key) != 0) MarkChanged(key);
}

void PrefsStore::MarkChanged(const std::string& key) {
    // Only the first write after a successful commit sets the time; a failed commit keeps the set,
    // and so the older time.
    if (_changed.empty()) _pendingSince = std::chrono::system_clock::now();
    _changed.insert(key);
}

void PrefsStore::Load(std::string key, PrefsValue value) { _values.insert_or_assign(std::move(key), std::move(value)); }

void PrefsStore::Save() { Flush(true, {}); }

void PrefsStore::Commit() { Flush(false, {}); }

bool PrefsStore::SaveAtExit(std::chrono::milliseconds patience) { return Flush(true, patience); }

bool PrefsStore::Flush(bool durable, std::chrono::milliseconds patience) {
    if (_changed.empty() && !durable) return true;
    durable = durable || _saveOwed;
    std::vector<Change> changes;
    changes.reserve(_changed.size());
    for (const std::string& key : _changed) {
        auto it = _values.find(key);
        // Repeated writes to a key collapse: set to 1, then 2, then deleted sends one null. The
        // entries point into _changed and _values, so neither may be altered until WriteChanges
        // returns.
        changes.push_back({key, it == _values.end() ? nullptr : &it->second});
    }
    std::string error;
    if (!WriteChanges(changes, durable, patience, error)) {
        _lastError = error.empty() ? "the preferences could not be saved" : std::move(error);
        _saveOwed = durable;
        return false;
    }
    _changed.clear();
    _lastError.clear();
    _saveOwed = false;
    return true;
}

}  // namespace engine
