#include "engine/prefs/SqlitePrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/prefs/FileLock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The file holds one table:
//
//   CREATE TABLE prefs (
//       key   TEXT NOT NULL PRIMARY KEY,
//       value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))
//   ) WITHOUT ROWID;
//
// `value` has no declared type, so SQLite keeps each value as it was bound: a text "42" stays a text and
// reads back as one. PRAGMA user_version holds the format number (a later format migrates from it) and
// PRAGMA application_id marks the file as this game's, so a stranger's database is never taken for ours.
constexpr int kFormat = 1;
constexpr int kApplicationId = 0x44656e74;  // "Dent"
constexpr const char* kCreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT NOT NULL PRIMARY KEY,"
    " value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))"
    ") WITHOUT ROWID";

// How long opening the file waits for another program that holds it (commits wait only as long as their
// caller allows: during play, not at all), and how long each wait sleeps before trying again.
constexpr std::chrono::milliseconds kOpenPatience{2000};
constexpr int kBusyStepMs = 10;

using Clock = std::chrono::steady_clock;

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

Stmt Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return Stmt(s);
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The first column of the first row of a query that gives one value (a count, a pragma).
bool QueryInt(sqlite3* db, const char* sql, long long& out) {
    Stmt s = Prepare(db, sql);
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) return false;
    out = sqlite3_column_int64(s.get(), 0);
    return true;
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_STATIC: the text outlives the step that follows.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

struct SqlitePrefs::Impl {
    std::string path;  // as the caller gave it, for messages
    FileLock lock;     // first: let go of only once the connection is closed
    Db db;
    Stmt load, put, erase;
    bool unsynced = false;  // commits made since the file was last synced to disk
    Clock::time_point waitUntil;  // when another program holds the file, SQLite retries until then
    int busyWaits = 0;

    std::string Reason() const {
        if ((sqlite3_extended_errcode(db.get()) & 0xff) == SQLITE_BUSY) return "the file is locked by another program";
        return sqlite3_errmsg(db.get());
    }
    std::string SaveError() const { return "cannot save the preferences to '" + path + "': " + Reason(); }

    void AllowWaiting(std::chrono::milliseconds patience) { waitUntil = Clock::now() + patience; }
    // SQLite's busy handler: nonzero to try again. Past the deadline (at once during play) it gives up
    // without sleeping, so a frame's commit never stalls.
    static int OnBusy(void* self, int) {
        auto* impl = static_cast<Impl*>(self);
        if (Clock::now() >= impl->waitUntil) return 0;
        ++impl->busyWaits;
        sqlite3_sleep(kBusyStepMs);
        return 1;
    }

    bool PrepareStatements() {
        load = Prepare(db.get(), "SELECT key, value FROM prefs");
        put = Prepare(db.get(), "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
        erase = Prepare(db.get(), "DELETE FROM prefs WHERE key = ?1");
        return load && put && erase;
    }

    bool WriteOne(const Change& c) {
        sqlite3_stmt* s = c.value ? put.get() : erase.get();
        BindText(s, 1, c.key);
        if (c.value) {
            if (const int* i = std::get_if<int>(c.value)) sqlite3_bind_int(s, 2, *i);
            else BindText(s, 2, std::get<std::string>(*c.value));
        }
        const bool ok = sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return ok;
    }

    bool Write(const std::vector<Change>& changes, bool durable, std::chrono::milliseconds patience,
               std::string& error) {
        AllowWaiting(patience);
        sqlite3* d = db.get();
        if (changes.empty()) {
            // A Save with nothing pending still has to sync the earlier commits: a checkpoint syncs the log.
            if (!durable || !unsynced) return true;
            int logged = 0, copied = 0;
            if (sqlite3_wal_checkpoint_v2(d, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) != SQLITE_OK) {
                error = SaveError();
                return false;
            }
            unsynced = copied < logged;
            return true;
        }
        if (durable) Exec(d, "PRAGMA synchronous = FULL");
        bool ok = Exec(d, "BEGIN IMMEDIATE");
        for (std::size_t i = 0; ok && i < changes.size(); ++i) ok = WriteOne(changes[i]);
        ok = ok && Exec(d, "COMMIT");
        if (!ok) {
            error = SaveError();
            if (!sqlite3_get_autocommit(d)) Exec(d, "ROLLBACK");
        }
        if (durable) Exec(d, "PRAGMA synchronous = NORMAL");
        if (ok) unsynced = !durable;
        return ok;
    }

    // Reads every row into the store. Integers outside the int range (only an outside edit makes them)
    // are clamped; rows of another type cannot be written past the table's check and are skipped.
    bool LoadInto(SqlitePrefs& store) {
        int rc;
        while ((rc = sqlite3_step(load.get())) == SQLITE_ROW) {
            std::string key = ColumnText(load.get(), 0);
            switch (sqlite3_column_type(load.get(), 1)) {
                case SQLITE_INTEGER: {
                    const long long v = sqlite3_column_int64(load.get(), 1);
                    store.Load(std::move(key), static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v));
                    break;
                }
                case SQLITE_TEXT: store.Load(std::move(key), ColumnText(load.get(), 1)); break;
                default: break;
            }
        }
        sqlite3_reset(load.get());
        load.reset();  // read once
        return rc == SQLITE_DONE;
    }
};

SqlitePrefs::SqlitePrefs(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SqlitePrefs::~SqlitePrefs() {
    if (dirty()) Save();
}

const std::string& SqlitePrefs::path() const { return _impl->path; }

int SqlitePrefs::busyWaits() const { return _impl->busyWaits; }

std::string SqlitePrefs::DefaultPath() {
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is to be ignored, as if it were unset.
    if (xdg && fs::path(xdg).is_absolute()) base = xdg;
    else if (home && *home) base = fs::path(home) / ".local" / "share";
    else return {};
    return (base / "dentist" / "prefs.sqlite3").string();
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::string& path, std::string& error) {
    const auto fail = [&](const std::string& why) {
        error = "cannot open the preference file '" + path + "': " + why;
        return nullptr;
    };
    const char* const untouched = "; the file is left as it is";
    if (path.empty()) return fail("no file name was given (and there is no home folder to put one in)");

    const fs::path file(path);
    std::error_code ec;
    if (const fs::path folder = file.parent_path(); !folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) return fail("cannot create the folder '" + folder.string() + "': " + ec.message());
    }
    if (fs::is_directory(file, ec)) return fail("it is a folder, not a file");

    auto impl = std::make_unique<Impl>();
    impl->path = path;
    // An absolute name: SQLite never takes it for a URI (nor an empty one for a temporary database).
    const fs::path absolute = fs::absolute(file, ec);
    if (ec) return fail(ec.message());
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(absolute.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    impl->db.reset(raw);
    if (rc != SQLITE_OK) return fail(raw ? impl->Reason() : sqlite3_errstr(rc));
    sqlite3* db = raw;
    // SQLite falls back to reading only; progress that cannot be saved is better refused at once.
    if (sqlite3_db_readonly(db, "main") == 1) return fail(std::string("it is read-only") + untouched);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, &Impl::OnBusy, impl.get());
    impl->AllowWaiting(kOpenPatience);

    // Only reads until the file is known to be ours (or new): anything else is left byte for byte.
    long long objects = 0, format = 0, application = 0;
    if (!QueryInt(db, "SELECT count(*) FROM sqlite_master", objects) ||
        !QueryInt(db, "PRAGMA user_version", format) || !QueryInt(db, "PRAGMA application_id", application))
        return fail(impl->Reason() + untouched);
    const bool fresh = objects == 0 && format == 0 && application == 0;
    if (!fresh) {
        if (application != kApplicationId || format < 1)
            return fail(std::string("it is a database, but not this game's preference file") + untouched);
        if (format > kFormat)
            return fail("it was written by a newer version of the game (format " + std::to_string(format) +
                        ", this version reads format " + std::to_string(kFormat) + ")" + untouched);
        if (!impl->PrepareStatements())
            return fail("its table of values is not as expected (" + impl->Reason() + ")" + untouched);
    }

    // Taken once the file is known to be ours, before the first write: a refused file gets no lock file
    // beside it, and a second copy of the game (which would overwrite this one's progress with its own)
    // stops here. A plain reader such as the sqlite3 shell takes no part in it.
    std::string lockError;
    switch (impl->lock.Lock(absolute.string() + ".lock", lockError)) {
        case FileLock::Result::kLocked: break;
        case FileLock::Result::kHeldElsewhere:
            error = "the preference file '" + path + "' is in use by another copy of the game";
            return nullptr;
        case FileLock::Result::kFailed: return fail(lockError);
    }

    {
        Stmt mode = Prepare(db, "PRAGMA journal_mode = WAL");
        if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW || ColumnText(mode.get(), 0) != "wal")
            return fail("cannot switch it to write-ahead logging (" + impl->Reason() + ")");
    }
    // With the log, NORMAL never corrupts the file; only Save pays for a sync.
    Exec(db, "PRAGMA synchronous = NORMAL");

    if (fresh) {
        if (!Exec(db, "BEGIN IMMEDIATE")) return fail("cannot set it up (" + impl->Reason() + ")");
        const std::string create = std::string(kCreateTableSql) + "; PRAGMA user_version = " +
                                   std::to_string(kFormat) + "; PRAGMA application_id = " +
                                   std::to_string(kApplicationId);
        if (!Exec(db, create.c_str()) || !Exec(db, "COMMIT")) {
            const std::string reason = impl->Reason();
            Exec(db, "ROLLBACK");
            return fail("cannot set it up (" + reason + ")");
        }
        if (!impl->PrepareStatements()) return fail("cannot set it up (" + impl->Reason() + ")");
    }

    std::unique_ptr<SqlitePrefs> store(new SqlitePrefs(std::move(impl)));
    if (!store->_impl->LoadInto(*store)) return fail("cannot read it (" + store->_impl->Reason() + ")" + untouched);
    return store;
}

bool SqlitePrefs::WriteChanges(const std::vector<Change>& changes, bool durable, std::chrono::milliseconds patience,
                               std::string& error) {
    return _impl->Write(changes, durable, patience, error);
}

std::string SqlitePrefs::IntegrityCheck() const {
    sqlite3* db = _impl->db.get();
    Stmt s = Prepare(db, "PRAGMA integrity_check");
    if (!s) return _impl->Reason();
    std::string out;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        if (!out.empty()) out += '\n';
        out += ColumnText(s.get(), 0);
    }
    if (rc != SQLITE_DONE) out += (out.empty() ? "" : "\n") + _impl->Reason();
    return out;
}

}  // namespace engine
