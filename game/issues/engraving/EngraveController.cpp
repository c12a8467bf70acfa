/*
 * Gathers one accuracy per fixed engraving and, when the engravings stage gives way to another,
 * raises their mean and empties the list. Everything is driven by static events, so the
 * subscriptions made in Awake are undone in OnDestroy.
 */
#include "game/issues/engraving/EngraveController.h"

#include "game/core/TeethController.h"
#include "game/issues/engraving/Engraving.h"

namespace {
// The most teeth a mouth has: the list never allocates while a stage is played.
constexpr std::size_t kTeeth = 32;
}  // namespace

float EngraveController::Mean(const std::vector<float>& values) {
    if (values.empty()) return 0.0f;
    float sum = 0.0f;
    for (float v : values) sum += v;
    return sum / static_cast<float>(values.size());
}

void EngraveController::Awake() {
    _allTeethValues.reserve(kTeeth);
    Engraving::Fixed.Subscribe(this, &EngraveController::OnEngravingFixed);
    TeethController::CleaningStageChanged.Subscribe(this, &EngraveController::OnCleaningStageChanged);
}

void EngraveController::OnDestroy() {
    Engraving::Fixed.Unsubscribe(this, &EngraveController::OnEngravingFixed);
    TeethController::CleaningStageChanged.Unsubscribe(this, &EngraveController::OnCleaningStageChanged);
}

void EngraveController::OnEngravingFixed(float accuracy) { _allTeethValues.push_back(accuracy); }

void EngraveController::OnCleaningStageChanged(ToothIssueDefinition, ToothIssueDefinition previous, int) {
    // Leaving the stage with nothing collected raises no event, rather than a mean of 0.
    if (previous != ToothIssueDefinition::Engravings || _allTeethValues.empty()) return;
    const float mean = Mean(_allTeethValues);
    // Cleared before the event goes out, so its handlers already see an empty list; collected
    // values 1.0 and 0.5 are reported as 0.75.
    _allTeethValues.clear();
    TotalAccuracyChanged.Raise(mean);
}
