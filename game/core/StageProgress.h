#pragma once

#include <algorithm>

// How far the player is through a stage, from 0 to 1: each cleaning stage is an equal share, filled
// by the teeth fixed in it.
class StageProgress {
public:
    void Begin(int cleaningStages) {
        _stages = cleaningStages;
        _done = 0;
        _toFix = 0;
        _fixed = 0;
    }
    // A cleaning stage of `count` teeth begins; `afterAnother` when one ended with it.
    void NextCleaningStage(bool afterAnother, int count) {
        if (afterAnother) ++_done;
        _toFix = count;
        _fixed = 0;
    }
    void ToothFixed() { _fixed = std::min(_fixed + 1, _toFix); }

    float value() const {
        if (_stages <= 0) return 0.0f;
        const float inStage = _toFix > 0 ? static_cast<float>(_fixed) / static_cast<float>(_toFix) : 0.0f;
        return std::clamp((static_cast<float>(_done) + inStage) / static_cast<float>(_stages), 0.0f, 1.0f);
    }

private:
    int _stages = 0;
    int _done = 0;
    int _toFix = 0;
    int _fixed = 0;
};
