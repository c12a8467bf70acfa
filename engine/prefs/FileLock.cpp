#include "engine/prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileLock::~FileLock() {
    if (_fd >= 0) close(_fd);  // closing the last descriptor lets go of the lock
}

FileLock::Result FileLock::Lock(const std::string& path, std::string& error) {
    if (_fd >= 0) return Result::kLocked;
    // Not inherited by programs the game starts (a browser opened for a link would keep it otherwise).
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create '" + path + "': " + std::strerror(errno);
        return Result::kFailed;
    }
    // flock, not fcntl: its lock belongs to this descriptor, so a second lock in the same process is
    // refused too, and closing some other descriptor of the file does not drop it.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) return Result::kHeldElsewhere;
        error = "cannot lock '" + path + "': " + std::strerror(why);
        return Result::kFailed;
    }
    _fd = fd;
    return Result::kLocked;
}

}  // namespace engine
