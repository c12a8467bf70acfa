#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/economy/SkinType.h"

namespace engine {
class TextLabel;
}

// The price of the family's next gold unlock ("UNLOCK $150"), or "More coming Soon" once nothing is
// left for sale (a price of 0). Needs a TextLabel on its object.
class SkinCostLabel : public engine::Component {
public:
    SkinType type = SkinType::None;

    static std::string TextFor(int price);

    // Handler.
    void OnSkinPriceChanged(SkinType skinType, int price);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::TextLabel* _label = nullptr;
};
