#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

struct SkinsConfig;
struct StudioUpgradesConfig;
namespace engine {
class Animator;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

// One segment of the progression screen's row: one point of the current upgrade, empty or filled; the
// newest filled one plays its fill. A present segment shows the skin it gives ("New Tooth") until that
// skin is owned, and its item flies out once the fill is done.
class BarWidget : public engine::Component {
public:
    // Until the fill animation is over and a present's item leaves the row.
    static constexpr double kItemDelay = 2.5;

    // Set in the scene.
    engine::GameObject* empty = nullptr;
    engine::GameObject* filled = nullptr;
    engine::TextLabel* text = nullptr;
    engine::Image* image = nullptr;  // present segments only
    engine::GameObject* winPart = nullptr;
    engine::GameObject* emptyPart = nullptr;

    int index = -1;  // the reward entry found for a present segment

    void Initialize(bool fill, float amount, int id);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;

private:
    engine::Routine ShowItemLater();

    const StudioUpgradesConfig* _config = nullptr;
    const SkinsConfig* skinsConfig = nullptr;
    engine::Animator* _animator = nullptr;
};
