#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for; filled in by the awaitables below.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, While };
    Kind kind = Kind::None;
    double seconds = 0.0;  // for the timed waits, counted from the moment of suspension
    std::function<bool()> condition;
};

// A deferred routine: a C++ coroutine that waits with `co_await` and is resumed by the Routines
// scheduler. It starts running at once when started and runs on the main thread only.
//
//     Routine Fader::FadeIn() {
//         co_await WaitSeconds(0.5f);            // game time
//         while (alpha < 1) { alpha += ...; co_await NextFrame(); }
//     }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds are relative to the moment of the co_await; the scheduler turns them into a deadline.
detail::WaitAwaiter WaitSeconds(double gameSeconds);
detail::WaitAwaiter WaitRealSeconds(double realSeconds);
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitEndOfFrame();
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

}  // namespace engine
