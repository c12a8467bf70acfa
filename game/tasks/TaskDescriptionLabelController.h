#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/core/StageConfig.h"

namespace engine {
class TextLabel;
}

// One line that tells the player what the cleaning stage in progress asks for ("Clean Plaque"). It
// empties at each change of cleaning stage and shows the new line a second later. Needs a TextLabel on
// its object.
class TaskDescriptionLabelController : public engine::Component {
public:
    static constexpr float kTextDelay = 1.0f;

    std::string _plaqueText = "Clean Plaque";
    std::string _cariesText = "Fill Cavities";
    std::string _decayText = "Pull Decayed Teeth";
    std::string _goldenFrillsText = "Make them shiny!";
    std::string _bracesText = "Attach Braces";
    std::string _engraveText = "Pimp them up!";
    std::string _sharpenText = "Shave them!";

    // The line for a kind; empty for those that have none.
    const std::string& TextOf(ToothIssueDefinition kind) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStageStarted(int stage, const StageConfig& config);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);
    void OnAllTeethFixed();
    void SetText(const std::string& text);
    engine::Routine ShowLater(ToothIssueDefinition kind);

    engine::TextLabel* _label = nullptr;
    std::uint64_t _pending = 0;
};
