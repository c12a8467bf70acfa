#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/desktop/SpriteLibrary.h"

namespace engine {

namespace gl {
class GlProgram;
class GlStreamBuffer;
}  // namespace gl
class TextCache;

// Draws the 2D layer in screen pixels (origin bottom left, like the pointer): the screens, the
// advert overlay and the developer overlay. Quads are batched until the texture changes; rounded
// corners, ellipses, rings and the radial fill are worked out per pixel, so they stay crisp at any
// size. Calls go between Begin and End; needs a current GL context for its whole life.
class UiPainter {
public:
    // Null, with the reason in `error`, when the shaders do not build. A font that cannot be opened
    // is logged and leaves the painter without text.
    static std::unique_ptr<UiPainter> Create(const std::string& fontPath, std::string& error);
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;
    ~UiPainter();

    void Begin(glm::ivec2 screenSize);
    void End();

    // `round`: the corner radius (Rounded) or the thickness (Ring) in pixels.
    void Fill(const UiRect& rect, const Color& color, UiShape shape = UiShape::Rect, float round = 0.0f);
    // A picture of the sprite library, tinted, with an Image's fill.
    void Picture(const UiRect& rect, const Color& color, std::string_view sprite,
                 Image::FillMethod fill = Image::FillMethod::None, float amount = 1.0f);
    // Lines broken to the rectangle's width (only at line breaks when it is under a pixel wide), placed
    // in it as `anchor` says (overflowing it when too long).
    void Text(const UiRect& rect, std::string_view text, float pixelSize, const Color& color, TextAnchor anchor);

    // The size `text` takes at `pixelSize`, broken only at its line breaks.
    glm::vec2 TextSize(std::string_view text, float pixelSize);
    bool hasText() const { return _text != nullptr; }
    const SpriteLibrary& sprites() const { return _sprites; }

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float localX, localY, width, height;
        float shape, round, radial, amount;
    };
    struct Quad {
        UiRect rect;               // what is drawn
        UiRect shapeRect;          // what the shape and the radial fill are measured on
        glm::vec4 uv{0, 0, 1, 1};  // u0 v0 at rect.min, u1 v1 at rect.max
        Color color{1.0f};
        UiShape shape = UiShape::Rect;
        float round = 0.0f;
        bool radial = false;
        float amount = 1.0f;
    };
    UiPainter();
    void Add(const Quad& quad, unsigned texture);
    void Flush();
    unsigned PictureTexture(int index);

    std::unique_ptr<gl::GlProgram> _program;
    std::unique_ptr<TextCache> _text;
    SpriteLibrary _sprites;
    std::vector<unsigned> _pictureTextures;  // by picture index, made on first use
    int _screenUniform = -1;
    std::unique_ptr<gl::GlStreamBuffer> _vbo;
    unsigned _vao = 0, _white = 0;
    unsigned _texture = 0;  // of the quads waiting
    glm::ivec2 _screen{1, 1};
    std::vector<Vertex> _vertices;
};

}  // namespace engine
