#pragma once

#include <string>

namespace engine {

// An exclusive lock on a file, held while the object lives. One holder at a time, whether the others are
// other processes or the same one; the system lets go of it when the process ends however it ends (a kill
// included), so a crashed game never leaves it behind. The file is only a name to lock: it stays empty.
class FileLock {
public:
    enum class Result { kLocked, kHeldElsewhere, kFailed };

    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // Locks `path` without waiting, creating the file when it is missing. kFailed leaves the reason in
    // `error`.
    Result Lock(const std::string& path, std::string& error);

private:
    int _fd = -1;
};

}  // namespace engine
