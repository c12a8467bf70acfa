#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/core/ToothIssue.h"

namespace engine {
class Image;
}

// The picture of one task: of the kind at a fixed position among the stage's kinds, or (order -1) of
// the cleaning stage in progress, which changes half a second after the previous one ends. Needs an
// Image on its object.
class TaskIconController : public engine::Component {
public:
    static constexpr float kChangeDelay = 0.5f;

    int levelTaskOrder = -1;  // -1: follow the cleaning stage in progress
    std::string plaqueSprite = "task_plaque";
    std::string cariesSprite = "task_caries";
    std::string decaySprite = "task_decay";
    std::string goldenFrillsSprite = "task_golden_grill";
    std::string bracletsSprite = "task_braces";
    std::string engravingSprite = "task_engraving";
    std::string sharpeningSprite = "task_sharpening";
    std::string destructionSprite = "task_destruction";
    std::string waterSuctionSprite = "task_water";

    // The picture of a kind; empty for None.
    const std::string& GetImageForIssue(ToothIssueDefinition kind) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDefinedLevelIssues(const std::vector<ToothIssueDefinition>& kinds);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);
    void Show(ToothIssueDefinition kind);
    engine::Routine ShowLater(ToothIssueDefinition kind);

    engine::Image* _image = nullptr;
    std::uint64_t _pending = 0;
};
