#pragma once

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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

// Opens a store that must open; the test fails with the store's message otherwise.
inline std::unique_ptr<SqlitePrefs> OpenOrFail(const std::string& path) {
    std::string error;
    auto store = SqlitePrefs::Open(path, error);
    EXPECT_TRUE(store) << error;
    return store;
}

}  // namespace engine::prefs_test
