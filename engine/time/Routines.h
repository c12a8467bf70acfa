#pragma once

#include "engine/time/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class Time;

// Scheduler of deferred routines. A started routine runs at once up to its first wait. Waits end at
// the earliest in the frame after the one in which they began, except WaitEndOfFrame, which ends in
// the same frame once rendering is done. A routine is stopped by its handle, or when its owner is
// destroyed. Handles are never reused; 0 means "no routine".
class Routines {
public:
    explicit Routines(const Time& time) : _time(&time) {}
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines();

    std::uint64_t Start(Component* owner, Routine routine);
    void Stop(std::uint64_t handle);
    void StopOwnedBy(const Component* owner);
    void StopAll();
    bool IsRunning(std::uint64_t handle) const;
    std::size_t count() const;

    // Engine side, once a frame: after Update, and after rendering.
    void ResumeFrame();
    void ResumeEndOfFrame();

private:
    struct Entry {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        Routine::Handle handle;
        RoutineWait::Kind kind = RoutineWait::Kind::None;
        double deadline = 0.0;
        std::int64_t suspendedFrame = 0;
        bool dead = false;
    };
    void Step(std::size_t index);
    bool Ready(const Entry& e, bool endOfFrame) const;
    void Compact();
    Entry* FindEntry(std::uint64_t id);

    const Time* _time;
    std::vector<Entry> _entries;
    std::uint64_t _nextId = 1;
    int _running = 0;  // depth of resumes in progress; compaction waits for 0
};

}  // namespace engine
