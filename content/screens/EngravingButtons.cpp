#include "content/screens/EngravingButtons.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/issues/engraving/EngravingButtonAccept.h"
#include "game/issues/engraving/EngravingButtonReset.h"
#include "game/issues/engraving/EngravingButtonsPanel.h"

namespace screens {
namespace {

constexpr float kRowHeight = 0.3f;  // share of the screen's height, from the bottom
constexpr glm::vec2 kButtonSize{190, 190};

// A round plate with its icon above a short caption; the button's own component goes on it.
engine::GameObject& RoundButton(ScreenBuilder& b, engine::GameObject& row, const char* name, glm::vec2 anchor,
                                const engine::Color& color, const char* icon, const char* caption) {
    engine::Button& button = b.Button(name, row, anchor, {0, 0}, kButtonSize, "", color, 40);
    if (auto* plate = button.gameObject().GetComponent<engine::Image>()) plate->SetSprite("Circle");
    b.Image(std::string(name) + "Icon", button.gameObject(), anchors::center, {0, 18}, {96, 96}, palette::lightText,
            icon)
        .SetRaycastTarget(false);
    b.Label(std::string(name) + "Caption", button.gameObject(), anchors::center, {0, -52}, {170, 50}, caption, 38,
            palette::lightText)
        .SetRaycastTarget(false);
    return button.gameObject();
}

}  // namespace

void BuildEngravingButtons(ScreenBuilder& b, engine::GameObject& parent) {
    engine::GameObject& panel = b.Stretch("EngravingButtonsPanel", parent);
    panel.AddComponent<engine::CanvasGroup>();
    panel.AddComponent<EngravingButtonsPanel>();
    // A strip across the whole width, so the buttons keep to the screen's edges on any width.
    engine::GameObject& row = b.Stretch("EngravingButtonsRow", panel);
    auto* rect = row.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, kRowHeight}, {1.0f, kRowHeight});
    rect->SetSizeDelta({0.0f, kButtonSize.y});
    RoundButton(b, row, "EngravingButtonReset", anchors::left, palette::secondary, "Restart", "RESET")
        .AddComponent<EngravingButtonReset>();
    RoundButton(b, row, "EngravingButtonAccept", anchors::right, palette::success, "Check", "DONE")
        .AddComponent<EngravingButtonAccept>();
}

}  // namespace screens
