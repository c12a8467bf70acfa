#pragma once

#include <string>
#include <vector>

namespace engine {

// Hands a web address to the system. Application::OpenURL checks the address before it gets here.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the system could not be asked (the program is missing, the spawn failed).
    virtual bool Open(const std::string& url) = 0;
};

// Headless runs and tests: remembers the addresses instead of opening them.
class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Desktop: starts `program` (xdg-open by default, looked up on PATH) with the address as its only
// argument. No shell is involved, so nothing in the address is ever interpreted as a command.
class SystemUrlOpener : public UrlOpener {
public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
    SystemUrlOpener(const SystemUrlOpener&) = delete;
    SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;
    ~SystemUrlOpener() override;

    bool Open(const std::string& url) override;
    // Waits until every program started so far has exited (at shutdown, and in tests).
    void WaitForChildren();

private:
    void ReapFinished();

    std::string _program;
    std::vector<int> _children;  // process ids started and not yet reaped
};

}  // namespace engine
