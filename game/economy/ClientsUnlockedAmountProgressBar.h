#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

// The bar under the collection that counts the met clients: the rectangle on its object grows from
// 50 to 575 units wide with the share met, and `amountLabel` reads "4 / 12".
class ClientsUnlockedAmountProgressBar : public engine::Component {
public:
    static constexpr float _minSize = 50.0f;
    static constexpr float _maxSize = 575.0f;

    engine::TextLabel* amountLabel = nullptr;

    void OnUnlockedClientsAmountChanged(int amount, int total);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::RectTransform* _rect = nullptr;
};
