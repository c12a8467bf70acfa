#pragma once

#include <cstdint>

namespace engine {

// Clock of the running game. Game time runs at timeScale; real time ignores it. Game code takes every
// timing from here (the frame), never from the wall clock.
class Time {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // a long stall is not replayed as many steps

    // Seconds of game time this frame (the fixed step while inside FixedUpdate).
    float deltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    double time() const { return _time; }                    // game seconds since start
    double unscaledTime() const { return _unscaledTime; }    // real seconds since start
    double realtimeSinceStartup() const { return _unscaledTime; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    float fixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float dt) { _fixedDeltaTime = dt; }
    std::int64_t frameCount() const { return _frameCount; }
    bool inFixedStep() const { return _inFixedStep; }

    // Engine side: start a frame that lasted `realSeconds`; returns how many fixed steps it runs.
    int BeginFrame(double realSeconds);
    void SetInFixedStep(bool inside) { _inFixedStep = inside; }
    void AdvanceFixedTime() { _fixedTime += _fixedDeltaTime; }
    double fixedTime() const { return _fixedTime; }

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _fixedTime = 0.0;
    double _fixedAccumulator = 0.0;
    float _timeScale = 1.0f;
    float _fixedDeltaTime = kDefaultFixedDeltaTime;
    std::int64_t _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace engine
