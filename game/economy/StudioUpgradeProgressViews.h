#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

// The bar of the points toward the current upgrade: 80 units wide at none to 475 at the cost, 76 high.
// Once every upgrade is bought it takes its parent (the bar with its label) away.
class StudioUpgradeProgressBarController : public engine::Component {
public:
    static constexpr float _minSize = 80.0f;
    static constexpr float _maxSize = 475.0f;
    static constexpr float kHeight = 76.0f;

    static float Width(int current, int total);
    void OnProgressChanged(int current, int total);
    void OnRequestProgressHide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::RectTransform* _rect = nullptr;
};

// The same progress in whole per cent: 3 of 4 reads "75%"; a total of 0 reads "0%".
class StudioUpgradeProgressLabelController : public engine::Component {
public:
    static std::string Text(int current, int total);
    void OnProgressChanged(int current, int total);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::TextLabel* _label = nullptr;
};
