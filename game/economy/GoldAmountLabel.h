#pragma once

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}

// The gold counter. Its first value appears at once; every later change shows a moment later with a
// bump of the label's scale that settles back to 1. Needs a TextLabel on its object.
class GoldAmountLabel : public engine::Component {
public:
    static constexpr float kBumpScale = 1.5f;
    static constexpr float kBumpDelay = 0.01f;
    static constexpr float kSettleRate = 2.0f;

    void OnGoldAmountChanged(int amount);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::TextLabel* _label = nullptr;
    bool _hasValue = false;
    int _amount = 0;
    float _bumpTimer = 0.0f;
};
