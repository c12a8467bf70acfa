#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/core/ToothIssue.h"

// Collects the accuracy of every tooth engraved in the engravings cleaning stage and, when that stage
// ends, reports their mean (for the gold and the result screen's line). One in the scene.
class EngraveController : public engine::Component {
public:
    static inline engine::StaticEvent<float> TotalAccuracyChanged{"EngraveController.TotalAccuracyChanged"};

    // The mean of the values; 0 for none.
    static float Mean(const std::vector<float>& values);

    // Handlers.
    void OnEngravingFixed(float accuracy);
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);

    const std::vector<float>& allTeethValues() const { return _allTeethValues; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<float> _allTeethValues;
};
