#pragma once

#include <string>

#include "engine/core/Component.h"

struct GoldConfig;
namespace engine {
class TextLabel;
}

// The studio's profit bonus: empty at level 0, "Profit +30%" at level 3 with a step of 0.1.
class StudioUpgradeGoldMultiplierLabel : public engine::Component {
public:
    static std::string Text(int level, float perLevel);
    void OnStudioLevelChanged(int level);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    const GoldConfig* _config = nullptr;
    engine::TextLabel* _label = nullptr;
};
