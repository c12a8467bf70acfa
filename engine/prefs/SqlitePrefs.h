#pragma once

#include "engine/prefs/PrefsStore.h"

#include <memory>
#include <string>

namespace engine {

// The shipped preference store: one SQLite file in write-ahead-log mode.
//
// The whole file is read into memory when it is opened; each Commit writes the pending keys in one
// transaction, so a game killed at any moment leaves a file that opens and holds every commit that
// returned. Commit syncs lazily (a power cut may lose the last few), Save syncs to disk before it returns.
// A file that cannot be opened as a store is reported and left exactly as it is: it may hold progress.
// Destroying the store saves what is still pending (without waiting: call SaveAtExit first).
//
// One store at a time has the file: the store holds a lock on PATH.lock, beside it, while it is open, and
// a second Open of the same file (from this process or another) is refused until it is closed. The system
// drops the lock when the process ends, however it ends. Other programs may still read the file.
class SqlitePrefs final : public PrefsStore {
public:
    // $XDG_DATA_HOME/dentist/prefs.sqlite3, else ~/.local/share/dentist/prefs.sqlite3; empty when there is
    // no home folder to put it in.
    static std::string DefaultPath();

    // Opens the store at `path`, creating the file and its missing folders. Returns null and fills `error`
    // with a message for the player when the file cannot be used (not a database, a folder, a store written
    // by a newer game, a folder that cannot be made, a file another copy of the game has open...).
    static std::unique_ptr<SqlitePrefs> Open(const std::string& path, std::string& error);

    ~SqlitePrefs() override;

    const std::string& path() const;
    // SQLite's own check of the file: "ok" when it is sound, else what is wrong.
    std::string IntegrityCheck() const;
    // How many times the store has paused for another program holding the file. Only Open and SaveAtExit
    // ever do: commits during play fail at once instead.
    int busyWaits() const;

protected:
    bool WriteChanges(const std::vector<Change>& changes, bool durable, std::chrono::milliseconds patience,
                      std::string& error) override;

private:
    struct Impl;
    explicit SqlitePrefs(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
