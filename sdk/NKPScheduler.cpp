/*
 * Keeps a clock and a list of timed actions, and runs those that a tick has made due.
 */
#include "sdk/NKPScheduler.h"

#include <algorithm>

namespace {
// Frame times are floats summed in doubles: 90 frames of 1/60 s must count as 1.5 s.
constexpr double kTolerance = 1e-6;
}  // namespace

void NKPScheduler::After(double delay, std::function<void()> action) {
    _actions.push_back({_now + std::max(delay, 0.0), _nextOrder++, std::move(action)});
}

void NKPScheduler::Tick(double seconds) {
    _now += std::max(seconds, 0.0);
    std::vector<Action> due;
    auto notDue = std::stable_partition(_actions.begin(), _actions.end(),
                                        [&](const Action& a) { return a.at <= _now + kTolerance; });
    // Moved out before anything runs, because an action may call After and so change _actions.
    due.assign(std::make_move_iterator(_actions.begin()), std::make_move_iterator(notDue));
    _actions.erase(_actions.begin(), notDue);
    std::sort(due.begin(), due.end(),
              [](const Action& a, const Action& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    const std::uint64_t epoch = _epoch;
    for (Action& a : due) {
        // An action that calls Reset raises _epoch, which drops the rest of this batch.
        if (_epoch != epoch) return;
        a.run();
    }
}
