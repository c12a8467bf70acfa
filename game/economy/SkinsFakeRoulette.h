#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/economy/SkinType.h"

namespace engine {
class GameObject;
}

// While a gold unlock of its family is pending, a highlight jumps over the skins still locked, 14 times
// in 1.5 s, and goes out: it only suggests a draw, the skin was picked when the unlock was asked for.
class SkinsFakeRoulette : public engine::Component {
public:
    static constexpr int kSteps = 15;
    static constexpr double kStepSeconds = 0.1;

    SkinType type = SkinType::None;
    // Indexed by skin id; ids without one are skipped.
    std::vector<engine::GameObject*> rouletteHighlights;

    const std::vector<int>& toBeUnlockedSkins() const { return _toBeUnlockedSkins; }
    // The highlight on now, or -1.
    int currentHighlight() const { return _shown; }

    // Handlers.
    void OnUnlockedSkinsChanged(SkinType skinType, const std::vector<int>& ids);
    void OnSkinUnlockingStarted(SkinType skinType);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
    void Show(int id, bool on);

    // The skins a gold unlock can still draw (the video skin never is).
    std::vector<int> _toBeUnlockedSkins{0, 1, 2, 3, 4, 5, 6, 7};
    int _shown = -1;
    std::uint64_t _routine = 0;
};
