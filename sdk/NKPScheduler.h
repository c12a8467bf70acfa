#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// The SDK's own clock and the actions it runs at given times. The clock moves only when ticked, so
// everything the SDK does later (fetch, answers, adverts closing) happens inside a frame, never
// inside the call that asked for it.
class NKPScheduler {
public:
    double now() const { return _now; }

    // Runs `action` on the first tick that reaches now + `delay`; a delay of 0 means the next tick.
    void After(double delay, std::function<void()> action);
    // Moves the clock by `seconds` and runs every action that was due, earliest first (in the order
    // they were scheduled when due together). Actions scheduled while ticking wait for a later tick.
    void Tick(double seconds);
    std::size_t pending() const { return _actions.size(); }
    // Back to time 0 with nothing to run; the rest of a tick in progress is dropped too.
    void Reset() {
        _actions.clear();
        _now = 0.0;
        ++_epoch;
    }

private:
    struct Action {
        double at;
        std::uint64_t order;
        std::function<void()> run;
    };
    double _now = 0.0;
    std::uint64_t _nextOrder = 0;
    std::uint64_t _epoch = 0;
    std::vector<Action> _actions;
};
