#pragma once

#include "engine/core/Component.h"

// Spins the drill's bur about its own axis while a tool works, so the player sees where it cleans.
// Every bur hears every tool; only the shown tool's bur is seen.
class BurSpinner : public engine::Component {
public:
    float turnsPerSecond = 6.0f;

    bool spinning() const { return _spinning; }
    void OnToolWorking(bool working);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _spinning = false;
    float _angle = 0.0f;  // degrees
};
