// The pictures of the options screen's switches: a symbol of the setting while it is on, the same
// symbol struck through while it is off. One colour, so the button's text colour tints them.
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/ui/desktop/PictureShapes.h"
#include "engine/ui/desktop/SpriteLibrary.h"

namespace engine {
namespace {

using namespace pictures;

bool InsideEllipse(vec2 p, vec2 centre, vec2 half) {
    const vec2 q = (p - centre) / half;
    return glm::dot(q, q) < 1.0f;
}

// A band of a ring round `centre`, within `spread` radians either side of pointing right.
bool Arc(vec2 p, vec2 centre, float inner, float outer, float spread) {
    const vec2 d = p - centre;
    const float r = glm::length(d);
    return r > inner && r < outer && std::abs(std::atan2(d.y, d.x)) < spread;
}

bool Speaker(vec2 p, bool waves) {
    const bool box = std::abs(p.x + 0.6f) < 0.18f && std::abs(p.y) < 0.25f;
    const bool cone = InsidePolygon(p, {{-0.45f, 0.25f}, {0.0f, 0.62f}, {0.0f, -0.62f}, {-0.45f, -0.25f}});
    const bool sound = waves && (Arc(p, {0.0f, 0.0f}, 0.25f, 0.37f, 0.8f) || Arc(p, {0.0f, 0.0f}, 0.52f, 0.64f, 0.8f));
    return box || cone || sound;
}

bool Notes(vec2 p) {
    const bool heads =
        InsideEllipse(p, {-0.42f, -0.52f}, {0.22f, 0.16f}) || InsideEllipse(p, {0.42f, -0.38f}, {0.22f, 0.16f});
    const bool stems = (std::abs(p.x + 0.24f) < 0.06f && p.y > -0.52f && p.y < 0.55f) ||
                       (std::abs(p.x - 0.6f) < 0.06f && p.y > -0.38f && p.y < 0.69f);
    const bool beam = SegmentDistance(p, {-0.24f, 0.5f}, {0.6f, 0.64f}) < 0.1f;
    return heads || stems || beam;
}

bool Phone(vec2 p, bool buzzing) {
    const bool body = InsideRoundedBox(p, {0.0f, 0.0f}, {0.28f, 0.55f}, 0.1f) &&
                      !InsideRoundedBox(p, {0.0f, 0.03f}, {0.18f, 0.4f}, 0.04f);
    bool lines = false;
    if (buzzing)
        for (float side : {-1.0f, 1.0f})
            lines = lines || SegmentDistance(p, {side * 0.5f, -0.25f}, {side * 0.5f, 0.25f}) < 0.05f ||
                    SegmentDistance(p, {side * 0.72f, -0.15f}, {side * 0.72f, 0.15f}) < 0.05f;
    return body || lines;
}

bool Bell(vec2 p) {
    const bool dome = InsidePolygon(p, {{-0.62f, -0.42f},
                                        {0.62f, -0.42f},
                                        {0.45f, -0.2f},
                                        {0.42f, 0.22f},
                                        {0.28f, 0.48f},
                                        {0.0f, 0.58f},
                                        {-0.28f, 0.48f},
                                        {-0.42f, 0.22f},
                                        {-0.45f, -0.2f}});
    return dome || glm::length(p - vec2(0.0f, -0.58f)) < 0.14f || glm::length(p - vec2(0.0f, 0.66f)) < 0.1f;
}

// Off: a bar from top left to bottom right with a clear gap along it, so it reads over the symbol.
template <class Symbol>
float StruckThrough(vec2 p, Symbol symbol) {
    const float d = SegmentDistance(p, {-0.72f, 0.72f}, {0.72f, -0.72f});
    if (d < 0.08f) return 1.0f;
    if (d < 0.18f) return 0.0f;
    return symbol(p) ? 1.0f : 0.0f;
}

}  // namespace

void SpriteLibrary::AddSettingIcons() {
    AddPicture("SoundOn", [](float x, float y, float&) { return Speaker({x, y}, true) ? 1.0f : 0.0f; });
    AddPicture("SoundOff", [](float x, float y, float&) {
        return StruckThrough({x, y}, [](vec2 p) { return Speaker(p, false); });
    });
    AddPicture("MusicOn", [](float x, float y, float&) { return Notes({x, y}) ? 1.0f : 0.0f; });
    AddPicture("MusicOff", [](float x, float y, float&) { return StruckThrough({x, y}, Notes); });
    AddPicture("VibrationOn", [](float x, float y, float&) { return Phone({x, y}, true) ? 1.0f : 0.0f; });
    AddPicture("VibrationOff", [](float x, float y, float&) {
        return StruckThrough({x, y}, [](vec2 p) { return Phone(p, false); });
    });
    AddPicture("RemindersOn", [](float x, float y, float&) { return Bell({x, y}) ? 1.0f : 0.0f; });
    AddPicture("RemindersOff", [](float x, float y, float&) { return StruckThrough({x, y}, Bell); });
}

}  // namespace engine
