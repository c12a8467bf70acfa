#pragma once

#include "engine/ui/Graphic.h"

#include <string>
#include <utility>

namespace engine {

// Where text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

// A line (or lines) of text in the object's rectangle. The font size is in canvas units, so text scales
// with the canvas. Labels let the pointer through unless made raycast targets, so that a caption over
// the mouth does not swallow the touches meant for the tools.
class TextLabel : public Graphic {
public:
    TextLabel() : Graphic(false) {}
    explicit TextLabel(std::string text) : Graphic(false), _text(std::move(text)) {}

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size > 0.0f ? size : 0.0f; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }

private:
    std::string _text;
    float _fontSize = 36.0f;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
};

}  // namespace engine
