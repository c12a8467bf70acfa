#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

struct GoldConfig;
struct StageConfig;
namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

// One "$n" label that pops up where gold was earned: it drifts a little way out, waits there, then
// shrinks away toward the counter. It stays until the next stage is spawned. Needs a RectTransform
// and a TextLabel on its object.
class GoldFloatingLabel : public engine::Component {
public:
    void SetUp(glm::vec2 startingPosition, int amount);
    // Where the label ends, in its parent's units from the parent's centre: set by the screen that puts
    // the labels where its gold counter is.
    void SetFinalAnchoredPosition(glm::vec2 position) { _finalAnchoredPosition = position; }

    float floatTimer() const { return _floatTimer; }
    glm::vec2 floatAnchoredPosition() const { return _floatAnchoredPosition; }
    glm::vec2 finalAnchoredPosition() const { return _finalAnchoredPosition; }

    void OnSpawnStageRequested(int stage, const StageConfig& config);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    const GoldConfig* _config = nullptr;
    engine::RectTransform* _rect = nullptr;
    engine::TextLabel* _label = nullptr;
    float _floatTimer = 0.0f;
    glm::vec2 _floatAnchoredPosition{0.0f};
    // Where the labels end, near the counter (canvas units from the canvas's centre).
    glm::vec2 _finalAnchoredPosition{-500.0f, 1600.0f};
};
