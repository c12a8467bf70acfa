#pragma once

#include "engine/core/Component.h"
#include "game/core/ToothIssue.h"

namespace engine {
class CanvasGroup;
}

// The panel of the accept and reset buttons: seen and usable only during the engravings cleaning stage,
// fading in and out.
class EngravingButtonsPanel : public engine::Component {
public:
    static constexpr float kFadeSpeed = 3.0f;  // share of the difference per second

    bool showing() const { return _showing; }

    // Handler.
    void OnCleaningStageChanged(ToothIssueDefinition current, ToothIssueDefinition previous, int count);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ApplyInput();

    engine::CanvasGroup* _canvasGroup = nullptr;
    bool _showing = false;
};
