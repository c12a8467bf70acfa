#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"

extern char** environ;

static_assert(sizeof(pid_t) == sizeof(int));

namespace engine {

SystemUrlOpener::~SystemUrlOpener() { ReapFinished(); }

bool SystemUrlOpener::Open(const std::string& url) {
    ReapFinished();
    std::string program = _program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        LogError("Application:: OpenURL could not start " + _program + ": " + std::strerror(rc));
        return false;
    }
    _children.push_back(pid);
    return true;
}

void SystemUrlOpener::ReapFinished() {
    // The opener exits as soon as it has handed the address to the browser; collect it so that no
    // zombie process stays behind.
    std::erase_if(_children, [](int pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

void SystemUrlOpener::WaitForChildren() {
    for (int pid : _children) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    _children.clear();
}

}  // namespace engine
