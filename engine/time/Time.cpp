#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

int Time::BeginFrame(double realSeconds) {
    const double real = std::clamp(realSeconds, 0.0, static_cast<double>(kMaximumDeltaTime));
    ++_frameCount;
    _unscaledDeltaTime = static_cast<float>(real);
    _deltaTime = static_cast<float>(real * _timeScale);
    _unscaledTime += real;
    // Totals add in double precision, so long runs keep exact frame times.
    _time += real * _timeScale;
    _fixedAccumulator += real * _timeScale;
    int steps = 0;
    // A small tolerance keeps 0.02 s frames from skipping a step through rounding.
    const double step = _fixedDeltaTime;
    while (_fixedAccumulator + 1e-9 >= step && steps < 8) {
        _fixedAccumulator -= step;
        ++steps;
    }
    if (steps == 8) _fixedAccumulator = 0.0;
    return steps;
}

}  // namespace engine
