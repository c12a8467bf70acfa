#pragma once

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace engine::prefs_test {

// A fresh folder per test (ctest runs tests in parallel processes), removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        _path = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A plain SQLite connection of the test's own, playing another program on the same file (a backup tool,
// the sqlite3 shell).
class RawDb {
public:
    explicit RawDb(const std::string& path) {
        if (sqlite3_open(path.c_str(), &_db) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(_db);
    }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    ~RawDb() { sqlite3_close(_db); }
    void Exec(const std::string& sql) {
        char* message = nullptr;
        if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) ADD_FAILURE() << message;
        sqlite3_free(message);
    }
    // The stored value of `key` as text, or nothing when the key is absent.
    std::optional<std::string> Value(const std::string& key) {
        sqlite3_stmt* s = nullptr;
        std::optional<std::string> value;
        if (sqlite3_prepare_v2(_db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(_db);
            return value;
        }
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        return value;
    }

private:
    sqlite3* _db = nullptr;
};

// Opens a store that must open; the test fails with the store's message otherwise.
inline std::unique_ptr<SqlitePrefs> OpenOrFail(const std::string& path) {
    std::string error;
    auto store = SqlitePrefs::Open(path, error);
    EXPECT_TRUE(store) << error;
    return store;
}

}  // namespace engine::prefs_test
