#include "content/screens/StageProgressStrip.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/StageLabels.h"
#include "game/ui/StageProgressBar.h"

namespace screens {
namespace {

// The bar's insets in the strip: past the label on the left, short of the badge on the right.
constexpr float kBarLeft = 180.0f;
constexpr float kBarRight = 100.0f;

}  // namespace

void BuildStageProgressStrip(ScreenBuilder& b, engine::GameObject& parent, float y, float left, float right) {
    // On a backing, so that the white label reads over the client's eyes; it takes no presses.
    engine::Image& backing = b.Image("StageProgress", parent, anchors::top, {0, y}, {0, 90}, palette::track, "Panel");
    backing.SetRaycastTarget(false);
    engine::GameObject& strip = backing.gameObject();
    ScreenBuilder::SpanWidth(strip, left, right);
    b.Label("StripStageLabel", strip, anchors::left, {85, 0}, {170, 80}, "Level 1", 40, palette::lightText)
        .gameObject()
        .AddComponent<CurrentStageLabel>();
    // The bar takes the room the label and the badge leave; the fill grows from its left end (its pivot).
    engine::GameObject& track =
        b.Image("ProgressTrack", strip, anchors::center, {0, 0}, {0, 24}, palette::track, "button").gameObject();
    ScreenBuilder::SpanWidth(track, kBarLeft, kBarRight);
    engine::Image& fill = b.Image("StageProgressBar", strip, anchors::center, {0, 0}, {0, 24}, palette::success, "button");
    auto& fillRect = *fill.gameObject().GetComponent<engine::RectTransform>();
    fillRect.SetPivot({0.0f, 0.5f});
    ScreenBuilder::SpanWidth(fill.gameObject(), kBarLeft, kBarRight);
    fill.gameObject().AddComponent<StageProgressBar>();
    engine::GameObject& badge = b.Element("NextStage", strip, anchors::right, {-50, 0}, {80, 80});
    b.Image("NextStageLabelBackground", badge, anchors::center, {0, 0}, {80, 80}, palette::success, "badge")
        .gameObject()
        .AddComponent<NextStageLabelBackground>();
    b.Label("NextStageLabel", badge, anchors::center, {0, 0}, {80, 80}, "2", 44, palette::lightText)
        .gameObject()
        .AddComponent<NextStageLabel>();
}

}  // namespace screens
