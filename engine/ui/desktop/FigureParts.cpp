// The parts of the clients' small figures that plain shapes do not give: hair, pointed ears, the
// mouths of their moods, a drop of sweat; and the speech bubble their emojis pop up in. Drawn in white
// and tinted by the figure's colours.
#include <cmath>

#include "engine/ui/desktop/PictureShapes.h"
#include "engine/ui/desktop/SpriteLibrary.h"

namespace engine {

using namespace pictures;

void SpriteLibrary::AddFigureParts() {
    // A cap of hair over the top half of a round head, with a fringe cut in waves across the forehead.
    AddPicture("figure_hair", [](float x, float y, float&) {
        if (x * x + y * y > 0.95f * 0.95f) return 0.0f;
        const float fringe = 0.05f + 0.12f * std::cos(x * 9.0f);
        return y > fringe ? 1.0f : 0.0f;
    });
    // An ear that rises to a point, as a cat's does.
    AddPicture("figure_ear_pointy", [](float x, float y, float& shade) {
        const vec2 p{x, y};
        if (!InsidePolygon(p, {{-0.75f, -0.9f}, {0.0f, 0.95f}, {0.75f, -0.9f}})) return 0.0f;
        shade = InsidePolygon(p, {{-0.4f, -0.7f}, {0.0f, 0.45f}, {0.4f, -0.7f}}) ? 0.8f : 1.0f;
        return 1.0f;
    });
    // A smile: the lower part of a ring.
    AddPicture("figure_smile", [](float x, float y, float&) {
        const float r = std::sqrt(x * x + (y - 0.5f) * (y - 0.5f));
        return y < 0.2f && r > 0.75f && r < 1.0f ? 1.0f : 0.0f;
    });
    // A frown: the smile turned over.
    AddPicture("figure_frown", [](float x, float y, float&) {
        const float r = std::sqrt(x * x + (y + 0.9f) * (y + 0.9f));
        return y > -0.5f && r > 0.75f && r < 1.0f ? 1.0f : 0.0f;
    });
    // A mouth open wide in fright, darker inside.
    AddPicture("figure_gasp", [](float x, float y, float& shade) {
        const float d = x * x / 0.5f + y * y;
        if (d > 0.9f) return 0.0f;
        shade = d < 0.45f ? 0.35f : 1.0f;
        return 1.0f;
    });
    // A drop: round at the bottom, pointed on top.
    AddPicture("figure_drop", [](float x, float y, float&) {
        const vec2 p{x, y};
        return glm::length(p - vec2(0.0f, -0.35f)) < 0.55f ||
                       InsidePolygon(p, {{-0.5f, -0.2f}, {0.0f, 0.95f}, {0.5f, -0.2f}})
                   ? 1.0f
                   : 0.0f;
    });
    // A speech bubble: a round body with a tail at its lower left.
    AddPicture("bubble", [](float x, float y, float&) {
        const vec2 p{x, y};
        return glm::length((p - vec2(0.05f, 0.1f)) / vec2(0.9f, 0.82f)) < 1.0f ||
                       InsidePolygon(p, {{-0.55f, -0.4f}, {-0.85f, -0.95f}, {-0.15f, -0.6f}})
                   ? 1.0f
                   : 0.0f;
    });
}

}  // namespace engine
