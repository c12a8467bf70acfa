#pragma once

#include "engine/ui/Graphic.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {

// A picture (named; the renderer looks the name up) tinted by the colour. An empty name draws a plain
// rectangle of the colour. With a fill method only part of the picture shows: fillAmount of its width
// from the left (Horizontal), of its height from the bottom (Vertical), or of a turn clockwise from
// twelve o'clock (Radial), as progress bars and timers use. The pointer sees the whole rectangle.
// Images are raycast targets unless told otherwise.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };

    Image() : Graphic(true) {}
    explicit Image(std::string sprite) : Graphic(true), _sprite(std::move(sprite)) {}

    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string name) { _sprite = std::move(name); }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

private:
    std::string _sprite;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1.0f;
};

}  // namespace engine
