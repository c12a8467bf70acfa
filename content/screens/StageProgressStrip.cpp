#include "content/screens/StageProgressStrip.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/StageLabels.h"
#include "game/ui/StageProgressBar.h"

namespace screens {

void BuildStageProgressStrip(ScreenBuilder& b, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position) {
    engine::GameObject& strip = b.Element("StageProgress", parent, anchor, position, {600, 90});
    b.Label("StripStageLabel", strip, anchors::left, {100, 0}, {200, 80}, "Level 1", 44, palette::lightText)
        .gameObject()
        .AddComponent<CurrentStageLabel>();
    b.Image("ProgressTrack", strip, anchors::center, {20, 0}, {200, 24}, palette::track);
    // Grows from its left end: the pivot is there.
    engine::Image& fill = b.Image("StageProgressBar", strip, anchors::center, {-80, 0}, {200, 24}, palette::success);
    fill.gameObject().GetComponent<engine::RectTransform>()->SetPivot({0.0f, 0.5f});
    fill.gameObject().AddComponent<StageProgressBar>();
    engine::GameObject& badge = b.Element("NextStage", strip, anchors::right, {-60, 0}, {80, 80});
    b.Image("NextStageLabelBackground", badge, anchors::center, {0, 0}, {80, 80}, palette::success, "badge")
        .gameObject()
        .AddComponent<NextStageLabelBackground>();
    b.Label("NextStageLabel", badge, anchors::center, {0, 0}, {80, 80}, "2", 44, palette::lightText)
        .gameObject()
        .AddComponent<NextStageLabel>();
}

}  // namespace screens
