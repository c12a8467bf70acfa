/*
 * Turns a kind of issue into a sprite name and puts it on the object's image. The value of
 * levelTaskOrder in Awake decides which of two events feeds it: the level's list of kinds or the
 * changes of cleaning stage. Both paths end in Show, and a stage change may reach it through a
 * delayed routine.
 */
#include "game/tasks/TaskIconController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/TeethController.h"

void TaskIconController::Awake() {
    _image = gameObject().GetComponent<engine::Image>();
    // The choice is made once, so levelTaskOrder must be set before Awake; a later change to or
    // from -1 does not move the subscription.
    if (levelTaskOrder == -1)
        TeethController::CleaningStageChanged.Subscribe(this, &TaskIconController::OnCleaningStageChanged);
    else
        TeethController::DefinedLevelIssues.Subscribe(this, &TaskIconController::OnDefinedLevelIssues);
}

void TaskIconController::OnDestroy() {
    // Awake subscribed to just one of the two. Both are removed, so the result does not depend on
    // levelTaskOrder still having its earlier value.
    TeethController::CleaningStageChanged.Unsubscribe(this, &TaskIconController::OnCleaningStageChanged);
    TeethController::DefinedLevelIssues.Unsubscribe(this, &TaskIconController::OnDefinedLevelIssues);
}

const std::string& TaskIconController::GetImageForIssue(ToothIssueDefinition kind) const {
    static const std::string none;
    switch (kind) {
        case ToothIssueDefinition::Plaque: return plaqueSprite;
        case ToothIssueDefinition::Caries: return cariesSprite;
        case ToothIssueDefinition::Decay: return decaySprite;
        case ToothIssueDefinition::GoldenGrill: return goldenFrillsSprite;
        case ToothIssueDefinition::Braces: return bracletsSprite;
        case ToothIssueDefinition::Engravings: return engravingSprite;
        case ToothIssueDefinition::ShapeChange: return sharpeningSprite;
        case ToothIssueDefinition::Destruction: return destructionSprite;
        case ToothIssueDefinition::SuckWater: return waterSuctionSprite;
        case ToothIssueDefinition::None: break;
    }
    return none;
}

void TaskIconController::Show(ToothIssueDefinition kind) {
    if (!_image) return;
    const std::string& sprite = GetImageForIssue(kind);
    // A kind whose sprite name is set to an empty string hides the image, just as None does.
    _image->SetEnabled(!sprite.empty());
    _image->SetSprite(sprite);
}

void TaskIconController::OnDefinedLevelIssues(const std::vector<ToothIssueDefinition>& kinds) {
    // An order below -1 becomes a huge index in the cast and so gives None as well.
    const auto k = static_cast<std::size_t>(levelTaskOrder);
    Show(k < kinds.size() ? kinds[k] : ToothIssueDefinition::None);
}

void TaskIconController::OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int) {
    // An older picture still waiting would otherwise come up later, even over a newer one that was
    // shown at once.
    StopRoutine(std::exchange(_pending, 0));
    // After a previous stage its picture stays until the delay is over; with none before it, the
    // new picture comes at once.
    if (previous != ToothIssueDefinition::None)
        _pending = StartRoutine(ShowLater(current));
    else
        Show(current);
}

engine::Routine TaskIconController::ShowLater(ToothIssueDefinition kind) {
    co_await engine::WaitSeconds(kChangeDelay);
    Show(kind);
}
