#include "content/screens/GameplayScreen.h"

#include "content/screens/EngravingButtons.h"
#include "content/screens/ScreenBuilder.h"
#include "content/screens/StudioScreens.h"
#include "content/screens/StageProgressStrip.h"
#include "content/screens/TaskRow.h"
#include "content/templates/GoldTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Galaxy_s10e.h"
#include "game/economy/GoldAmountLabel.h"
#include "game/economy/GoldFloatingLabel.h"
#include "game/economy/GoldFloatingLabelsSpawner.h"
#include "game/stress/StressAlertBlinkController.h"
#include "game/stress/StressBarController.h"
#include "game/stress/StressEmojiController.h"
#include "game/stress/StressWidgetController.h"
#include "game/tools/ToolActivationTimerBackground.h"
#include "game/tools/ToolActivationTimerImage.h"
#include "game/ui/BonusLevelLabel.h"
#include "game/ui/GameplayWindow.h"
#include "game/ui/RestartButton.h"
#include "game/ui/Window.h"

namespace screens {
namespace {

// Where the gold counter sits, from the top right corner.
constexpr glm::vec2 kGoldCounterPosition{-150, -110};

void BuildGoldCounter(ScreenBuilder& b, engine::GameObject& parent) {
    engine::GameObject& counter =
        b.Image("GoldCounter", parent, anchors::topRight, kGoldCounterPosition, {240, 100}, palette::track, "Panel").gameObject();
    b.Image("Coin", counter, anchors::left, {45, 0}, {64, 64}, palette::gold, "coin");
    b.Label("GoldAmountLabel", counter, anchors::center, {35, 0}, {160, 90}, "0", 56, palette::lightText)
        .gameObject()
        .AddComponent<GoldAmountLabel>();
}

// The "$n" labels that pop up where the tool earns gold. The spawner's origin sits at the right end of
// the tool's sweep, at the height of the lower teeth: a label starts up to 1000 units to its left and
// 800 above, as far as the tool is across the mouth, and ends at the gold counter.
void BuildGoldFloatingLabels(ScreenBuilder& b, engine::GameObject& canvas) {
    engine::GameObject& origin = b.Element("GoldFloatingLabels", canvas, anchors::center, {500, -450}, {0, 0});
    const glm::vec2 counter = glm::vec2(kReferenceResolution.x * 0.5f, kReferenceResolution.y * 0.5f) +
                              kGoldCounterPosition - glm::vec2(500, -450);
    origin.AddComponent<GoldFloatingLabelsSpawner>().floatingLabelTemplate =
        [counter](engine::Scene& scene, engine::Transform* parent) {
            engine::GameObject* label = BuildGoldFloatingLabel(scene, parent);
            if (auto* floating = label ? label->GetComponent<GoldFloatingLabel>() : nullptr)
                floating->SetFinalAnchoredPosition(counter);
            return label;
        };
}

void BuildStressPanel(ScreenBuilder& b, engine::GameObject& parent) {
    engine::GameObject& panel = b.Element("StressPanel", parent, anchors::top, {0, -430}, {640, 110});
    panel.AddComponent<engine::CanvasGroup>();
    panel.AddComponent<StressWidgetController>();
    b.Image("StressBarBack", panel, anchors::center, {40, 0}, {480, 44}, palette::track, "button");
    engine::Image& bar = b.Image("StressBar", panel, anchors::center, {40, 0}, {480, 44}, palette::danger, "button");
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.0f);
    bar.gameObject().AddComponent<StressBarController>();
    // The client beside the meter, with the mood's face as a badge at its corner.
    b.ClientFigure("StressClient", panel, anchors::left, {55, 8}, 0.46f, false, true);
    b.Image("StressEmoji", panel, anchors::left, {100, -32}, {56, 56}, palette::lightText)
        .gameObject()
        .AddComponent<StressEmojiController>();
    b.Image("StressAlert", panel, anchors::right, {-30, 0}, {60, 60}, palette::danger, "alert")
        .gameObject()
        .AddComponent<StressAlertBlinkController>();
}

// The circle that fills while the finger's hold wakes the tool: low in the corner, clear of the mouth.
void BuildActivationCircle(ScreenBuilder& b, engine::GameObject& parent) {
    b.Image("ToolActivationTimerBackground", parent, anchors::bottomRight, {-110, 250}, {150, 150}, palette::track, "Circle")
        .gameObject()
        .AddComponent<ToolActivationTimerBackground>();
    b.Image("ToolActivationTimerImage", parent, anchors::bottomRight, {-110, 250}, {130, 130}, palette::gold, "Ring")
        .gameObject()
        .AddComponent<ToolActivationTimerImage>();
}

}  // namespace

Window& BuildGameplayScreen(ScreenBuilder& b, engine::GameObject& canvas) {
    engine::GameObject& root = b.WindowRoot("GameplayWindow", canvas);
    root.AddComponent<GameplayWindow>();
    // The top row: restart on the left, gold on the right, the stage's strip across the room between. It
    // moves down on the one phone whose camera hole would cover it.
    engine::GameObject& top = b.Stretch("TopRow", root);
    top.AddComponent<Galaxy_s10e>().rect = top.GetComponent<engine::RectTransform>();
    engine::GameObject& restart =
        b.Button("RestartButton", top, anchors::topLeft, {105, -110}, {120, 100}, "", palette::secondary, 38)
            .gameObject();
    b.Image("RestartIcon", restart, anchors::center, {0, 0}, {72, 72}, palette::lightText, "restart")
        .SetRaycastTarget(false);
    restart.AddComponent<RestartButton>();
    ScreenBuilder::SetClickSound(restart, ClickSound::Negative);
    BuildGoldCounter(b, top);
    BuildStageProgressStrip(b, top, -110, 200, 280);
    BuildTaskRow(b, root, anchors::top, {0, -270});
    // What the task asks for, low on the screen where it covers nothing the player works on.
    BuildCurrentTask(b, root, anchors::bottom, {0, 250});
    BuildStressPanel(b, root);
    BuildActivationCircle(b, root);
    BuildEngravingButtons(b, root);
    AddSkipLevelButton(b, root);
    // A bonus stage shows its badge while play begins (it pulses, then shrinks away).
    b.Label("BonusLevelLabel", root, anchors::top, {0, -560}, {500, 90}, "BONUS LEVEL", 60, palette::gold)
        .gameObject()
        .AddComponent<BonusLevelLabel>();
    // Over the gameplay window, on the same canvas: a label earned as the stage ends outlives the window.
    BuildGoldFloatingLabels(b, canvas);
    return *root.GetComponent<Window>();
}

}  // namespace screens
