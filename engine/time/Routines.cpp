/*
 * Runs coroutines step by step: Start takes a routine to its first wait, and ResumeFrame and
 * ResumeEndOfFrame continue those whose wait is over. A co_await leaves its wait in the promise,
 * Step copies the kind and deadline into the entry, and Ready tests them on later passes. Entries
 * own their coroutine frames. While _running is above zero, stopping only marks entries dead;
 * Compact erases them once nothing runs, so indices stay valid during a step.
 */
#include "engine/time/Routines.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
detail::WaitAwaiter Make(RoutineWait::Kind kind, double seconds = 0.0, std::function<bool()> cond = {}) {
    detail::WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.seconds = seconds;
    a.wait.condition = std::move(cond);
    return a;
}
}  // namespace

detail::WaitAwaiter WaitSeconds(double s) { return Make(RoutineWait::Kind::GameSeconds, s); }
detail::WaitAwaiter WaitRealSeconds(double s) { return Make(RoutineWait::Kind::RealSeconds, s); }
detail::WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::NextFrame); }
detail::WaitAwaiter WaitEndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame); }
detail::WaitAwaiter WaitUntil(std::function<bool()> c) { return Make(RoutineWait::Kind::Until, 0.0, std::move(c)); }
detail::WaitAwaiter WaitWhile(std::function<bool()> c) { return Make(RoutineWait::Kind::While, 0.0, std::move(c)); }

Routines::~Routines() {
    for (Entry& e : _entries)
        if (e.handle) e.handle.destroy();
}

// Gives 0 for an empty routine. The id is read before Step, because the body may start others and
// so change back(). It is returned even when the routine finishes in its first step; IsRunning
// then says false.
std::uint64_t Routines::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return 0;
    Entry e;
    e.id = _nextId++;
    e.owner = owner;
    e.handle = routine.Release();
    _entries.push_back(std::move(e));
    const std::uint64_t id = _entries.back().id;
    Step(_entries.size() - 1);
    return id;
}

void Routines::Step(std::size_t index) {
    ++_running;
    // Copied out because the body may call Start, and a growing vector would invalidate a
    // reference to this entry. _running is a count, not a flag, since a Start inside a body nests
    // another Step.
    Routine::Handle h = _entries[index].handle;
    h.resume();
    --_running;
    // The body may have started other routines (the vector may have grown) or stopped this one.
    Entry& e = _entries[index];
    if (e.dead) return;
    if (h.done()) {
        h.destroy();
        e.handle = {};
        e.dead = true;
        return;
    }
    RoutineWait& w = h.promise().wait;
    e.kind = w.kind;
    e.suspendedFrame = _time->frameCount();
    if (w.kind == RoutineWait::Kind::GameSeconds) e.deadline = _time->time() + w.seconds;
    if (w.kind == RoutineWait::Kind::RealSeconds) e.deadline = _time->unscaledTime() + w.seconds;
}

bool Routines::Ready(const Entry& e, bool endOfFrame) const {
    if (e.dead || !e.handle) return false;
    if (endOfFrame) return e.kind == RoutineWait::Kind::EndOfFrame;
    if (e.kind == RoutineWait::Kind::EndOfFrame) return false;
    // Suspended in frame 10, a routine is not tested before frame 11, so a wait of 0 seconds acts
    // like NextFrame.
    if (_time->frameCount() <= e.suspendedFrame) return false;
    auto& w = e.handle.promise().wait;
    switch (e.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: return true;
        // The tolerance absorbs rounding in summed times: ten steps of 0.1 add up to
        // 0.9999999999999999, which still meets a deadline of 1.0.
        case RoutineWait::Kind::GameSeconds: return _time->time() + 1e-9 >= e.deadline;
        case RoutineWait::Kind::RealSeconds: return _time->unscaledTime() + 1e-9 >= e.deadline;
        // An empty condition counts as fulfilled, here and for While, so the routine resumes
        // instead of waiting forever.
        case RoutineWait::Kind::Until: return !w.condition || w.condition();
        case RoutineWait::Kind::While: return !w.condition || !w.condition();
        case RoutineWait::Kind::EndOfFrame: return false;
    }
    return false;
}

void Routines::ResumeFrame() {
    // Routines started during the pass land at n or beyond and are skipped, as Start has already
    // run their first step.
    const std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Ready(_entries[i], false)) Step(i);
    Compact();
}

void Routines::ResumeEndOfFrame() {
    const std::size_t n = _entries.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Ready(_entries[i], true)) Step(i);
    Compact();
}

Routines::Entry* Routines::FindEntry(std::uint64_t id) {
    for (Entry& e : _entries)
        if (e.id == id && !e.dead) return &e;
    return nullptr;
}

void Routines::Stop(std::uint64_t handle) {
    Entry* e = FindEntry(handle);
    if (!e) return;
    e->dead = true;
    // A routine that stops itself is still on the stack: its frame is freed once it suspends.
    if (_running == 0 && e->handle) {
        e->handle.destroy();
        e->handle = {};
    }
    Compact();
}

void Routines::StopOwnedBy(const Component* owner) {
    for (Entry& e : _entries)
        if (!e.dead && e.owner == owner) {
            e.dead = true;
            if (_running == 0 && e.handle) {
                e.handle.destroy();
                e.handle = {};
            }
        }
    Compact();
}

void Routines::StopAll() {
    for (Entry& e : _entries) e.dead = true;
    Compact();
}

bool Routines::IsRunning(std::uint64_t handle) const {
    for (const Entry& e : _entries)
        if (e.id == handle) return !e.dead;
    return false;
}

std::size_t Routines::count() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.dead; }));
}

// Erasing would shift the indices that Step and the resume loops hold, so this does nothing until
// the outermost Step has ended. Frames of routines stopped while something ran are destroyed here.
void Routines::Compact() {
    if (_running != 0) return;
    auto it = std::remove_if(_entries.begin(), _entries.end(), [](Entry& e) {
        if (!e.dead) return false;
        if (e.handle) e.handle.destroy();
        return true;
    });
    _entries.erase(it, _entries.end());
}

}  // namespace engine
