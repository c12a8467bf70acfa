#include "engine/ui/desktop/ScreenDrawing.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

#include "engine/ui/DrawList.h"
#include "engine/ui/desktop/UiPainter.h"

namespace engine {

int DrawScreens(Engine& engine, UiPainter& painter) {
    const std::vector<UiDrawItem> items = DrawList(engine);
    for (const UiDrawItem& item : items) {
        // Only red, green and blue come from the graphic; the opacity is item.alpha alone.
        const Color color(glm::vec3(item.graphic->color()), item.alpha);
        if (item.image) {
            painter.Picture(item.screenRect, color, item.image->sprite(), item.image->fillMethod(),
                            item.image->fillAmount());
        } else if (item.label) {
            painter.Text(item.screenRect, item.label->text(), item.label->fontSize() * item.pixelScale.y, color,
                         item.label->alignment());
        }
    }
    return static_cast<int>(items.size());
}

void DrawIdleScreen(UiPainter& painter, glm::vec2 screen, std::string_view title, double seconds) {
    const float unit = std::min(screen.x, screen.y);
    const UiRect titleRect{{0.0f, screen.y * 0.5f}, {screen.x, unit * 0.15f}};
    painter.Text(titleRect, title, unit * 0.09f, Color(0.92f, 0.95f, 1.0f, 1.0f), TextAnchor::LowerCenter);
    const float side = unit * 0.12f;
    // Starting 1.4 sides before the middle leaves 0.4 of a side between ring and title: with unit
    // 1000, side is 120 and the gap 48.
    const UiRect ring{{screen.x * 0.5f - side * 0.5f, screen.y * 0.5f - side * 1.4f}, {side, side}};
    painter.Picture(ring, Color(1.0f, 1.0f, 1.0f, 0.15f), "Ring");
    // The fraction restarts the fill each second, so 12.25 gives a quarter ring; subtracting as
    // doubles keeps it smooth at large times.
    const float turn = static_cast<float>(seconds - std::floor(seconds));
    painter.Picture(ring, Color(0.45f, 0.8f, 1.0f, 1.0f), "Ring", Image::FillMethod::Radial, turn);
}

}  // namespace engine
