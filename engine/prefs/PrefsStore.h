#pragma once

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

// What one key holds: an integer or a text, never both.
using PrefsValue = std::variant<int, std::string>;

// The key-value store that keeps the player's progress and settings.
//
// Every value lives in memory: reads never touch the backend (some keys are read every frame), and writes
// change memory at once and are remembered as pending until the next Commit or Save hands them to the
// backend in one go. A key holds either an int or a text; reading it as the other type gives the default,
// and writing the other type replaces it.
//
// A failed commit keeps its writes pending (they are tried again at the next commit) and leaves the reason
// in lastError(). Commit and Save never wait for another program that holds the backend: they are called
// during play, where a frame must not stall; only SaveAtExit waits, and only as long as it is told.
class PrefsStore {
public:
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    virtual ~PrefsStore() = default;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    // Commits every pending write at once and durably: it survives a power loss, not only a crash.
    void Save();
    // Commits the pending writes. The engine calls it at the end of every frame that wrote something, and
    // when the game pauses or quits. Survives a crash of the game; a power cut may lose the last few.
    void Commit();
    // The last save before the game ends: a Save that waits up to `patience` for another program to let
    // go of the backend. True when everything is saved.
    bool SaveAtExit(std::chrono::milliseconds patience);

    // Writes are pending (set, replaced or deleted since the last successful commit).
    bool dirty() const { return !_changed.empty(); }
    // When the oldest pending write was made: everything written before it is saved. Meaningless when
    // nothing is pending.
    std::chrono::system_clock::time_point pendingSince() const { return _pendingSince; }
    // Why the last commit failed; empty once a commit succeeds.
    const std::string& lastError() const { return _lastError; }

protected:
    PrefsStore() = default;

    // One pending write: the key's value now, or null when the key was deleted.
    struct Change {
        std::string_view key;
        const PrefsValue* value;
    };
    // Hands pending writes to the backend, all or nothing. `changes` is empty for a Save with nothing
    // pending, which must still make earlier commits durable. `patience` is how long it may wait for
    // another program that holds the backend (zero: fail at once). On failure returns false and fills
    // `error`; nothing of the batch may then have been kept.
    virtual bool WriteChanges(const std::vector<Change>& changes, bool durable, std::chrono::milliseconds patience,
                              std::string& error) = 0;

    // Fills the store with a value the backend already holds (not a pending write).
    void Load(std::string key, PrefsValue value);

private:
    void Assign(const std::string& key, PrefsValue value);
    void MarkChanged(const std::string& key);
    bool Flush(bool durable, std::chrono::milliseconds patience);
    template <class T>
    const T* Find(const std::string& key) const;

    std::unordered_map<std::string, PrefsValue> _values;
    std::set<std::string> _changed;  // ordered, so a commit writes its keys in a stable order
    std::string _lastError;
    std::chrono::system_clock::time_point _pendingSince;
    bool _saveOwed = false;  // a Save failed: the writes it left pending are made durable when they go
};

}  // namespace engine
