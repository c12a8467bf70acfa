/*
 * Turns rectangles, sprites and texts into quads of two triangles each and draws them all with one
 * shader. Fill, Picture and Text build a Quad and hand it to Add, which appends its vertices to a
 * list that belongs to one texture; Flush uploads and draws that list when the texture changes or
 * the frame ends. Plain shapes sample a one-pixel white texture, so the shader can multiply color
 * by texture in every case. Depth testing is off, so later calls cover earlier ones and the order
 * of calls is the layering.
 */
#include "engine/ui/desktop/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/platform/Log.h"
#include "engine/render/desktop/Gl.h"
#include "engine/render/desktop/GlProgram.h"
#include "engine/render/desktop/GlStreamBuffer.h"
#include "engine/ui/desktop/TextCache.h"

namespace engine {
namespace {

// The four inputs are the sixteen floats of Vertex in order, four per slot. Pixels map to clip
// space without a flip, which keeps the origin at the bottom left: on a screen 1920 wide, x = 480
// gives 480 / 1920 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aLocalSize;
layout(location = 3) in vec4 aParams;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vLocalSize;
out vec4 vParams;
void main() {
    vUv = aPositionUv.zw;
    vColor = aColor;
    vLocalSize = aLocalSize;
    vParams = aParams;
    gl_Position = vec4(aPositionUv.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes: 0 rectangle, 1 rounded rectangle, 2 ellipse, 3 ring, 4 picture or text, 5 rounded outline.
constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vLocalSize;
in vec4 vParams;
uniform sampler2D uTexture;
out vec4 fragColor;
float Coverage(vec2 p, vec2 halfSize) {
    int shape = int(vParams.x + 0.5);
    if (shape == 1 || shape == 5) {
        float r = min(vParams.y, min(halfSize.x, halfSize.y));
        vec2 q = abs(p) - halfSize + r;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        float c = clamp(0.5 - d, 0.0, 1.0);
        // The outline is half the corner radius thick.
        if (shape == 5) c *= clamp(0.5 + d + max(r * 0.5, 2.0), 0.0, 1.0);
        return c;
    }
    if (shape == 2 || shape == 3) {
        float radius = max(min(halfSize.x, halfSize.y), 1e-3);
        float e = length(p / max(halfSize, vec2(1e-3)));
        float c = clamp(0.5 - (e - 1.0) * radius, 0.0, 1.0);
        if (shape == 3) c *= clamp(0.5 + (e - 1.0 + vParams.y / radius) * radius, 0.0, 1.0);
        return c;
    }
    return 1.0;
}
void main() {
    vec2 halfSize = vLocalSize.zw * 0.5;
    vec2 p = vLocalSize.xy - halfSize;
    float a = Coverage(p, halfSize);
    if (vParams.z > 0.5) {
        // Radial fill: a share of a turn, clockwise from twelve o'clock.
        float angle = atan(p.x, p.y);
        if (angle < 0.0) angle += 6.2831853;
        if (angle > vParams.w * 6.2831853) a = 0.0;
    }
    vec4 c = vColor * texture(uTexture, vUv);
    c.a *= a;
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

// Text uses this result twice, to align the lines inside the block and to place the block in its
// rectangle, so the two agree. Anchors not named fall to the centre.
TextCache::Align HorizontalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return TextCache::Align::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TextCache::Align::Right;
        default:
            return TextCache::Align::Center;
    }
}

// 1 top, 0 middle, -1 bottom.
int VerticalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 1;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return -1;
        default:
            return 0;
    }
}

// Expects width * height * 4 tightly packed bytes and returns an id the caller must delete. The
// new texture stays bound afterwards.
unsigned MakeTexture(int width, int height, const void* rgba) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // There are no mipmaps, and GL's default minifying filter needs them: without this line the
    // texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return id;
}

}  // namespace

UiPainter::UiPainter() : _program(std::make_unique<gl::GlProgram>()), _vbo(std::make_unique<gl::GlStreamBuffer>()) {}

// Needs the GL context still current. Ids can be 0 here, for pictures never drawn and for a
// painter that Create gave up on when the shaders failed.
UiPainter::~UiPainter() {
    _text.reset();
    for (unsigned t : _pictureTextures)
        if (t) glDeleteTextures(1, &t);
    if (_white) glDeleteTextures(1, &_white);
    if (_vao) glDeleteVertexArrays(1, &_vao);
}

std::unique_ptr<UiPainter> UiPainter::Create(const std::string& fontPath, std::string& error) {
    std::unique_ptr<UiPainter> p(new UiPainter());
    if (!p->_program->Build(kVertexShader, kFragmentShader, error)) return nullptr;
    p->_screenUniform = p->_program->Uniform("uScreen");
    std::string fontError;
    p->_text = TextCache::Open(fontPath, fontError);
    if (!p->_text) LogError("Screens:: " + fontError + "; texts are not drawn");

    const std::uint8_t white[4] = {255, 255, 255, 255};
    p->_white = MakeTexture(1, 1, white);
    // One slot per picture, 0 until PictureTexture fills it, so pictures that are never drawn cost
    // no texture memory.
    p->_pictureTextures.assign(p->_sprites.pictures().size(), 0);
    glGenVertexArrays(1, &p->_vao);
    glBindVertexArray(p->_vao);
    // glVertexAttribPointer stores the buffer bound at that moment in the vertex array, so the
    // stream buffer has to be bound before the loop.
    p->_vbo->Bind();
    for (unsigned slot = 0; slot < 4; ++slot) {
        glEnableVertexAttribArray(slot);
        // Slots lie four floats apart: slot 2 starts at byte 2 * 4 * 4 = 32, which is localX. A
        // field added to or moved in Vertex must be matched here and in the shader's inputs.
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(static_cast<std::size_t>(slot) * 4 * sizeof(float)));
    }
    glBindVertexArray(0);
    return p;
}

// The index is not checked and must come from the sprite library. Making a texture here rebinds
// GL_TEXTURE_2D, which does not disturb the waiting quads, because Flush binds their texture
// itself.
unsigned UiPainter::PictureTexture(int index) {
    unsigned& id = _pictureTextures[static_cast<std::size_t>(index)];
    if (!id) {
        const SpritePicture& pic = _sprites.pictures()[static_cast<std::size_t>(index)];
        id = MakeTexture(pic.size, pic.size, pic.rgba.data());
    }
    return id;
}

void UiPainter::Begin(glm::ivec2 screenSize) {
    // The shader divides by this size, so a minimized window of 0 by 0 is taken as 1 by 1.
    _screen = glm::max(screenSize, glm::ivec2(1));
    _vertices.clear();
    _texture = _white;
    glViewport(0, 0, _screen.x, _screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque target leaves it opaque: a source
    // alpha of 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the color factors would give 0.25 + 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program->Use();
    glUniform2f(_screenUniform, static_cast<float>(_screen.x), static_cast<float>(_screen.y));
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(_program->Uniform("uTexture"), 0);
    glBindVertexArray(_vao);
}

// Flush comes first because the last batch still needs the vertex array and the blending. Depth
// test and culling are not turned back on here. The text cache ends its frame last, when no quad
// waits on its textures.
void UiPainter::End() {
    Flush();
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (_text) _text->EndFrame();
}

void UiPainter::Flush() {
    if (_vertices.empty()) return;
    glBindTexture(GL_TEXTURE_2D, _texture);
    _vbo->Upload(_vertices.data(), _vertices.size() * sizeof(Vertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    _vertices.clear();
}

void UiPainter::Add(const Quad& q, unsigned texture) {
    if (q.rect.size.x <= 0.0f || q.rect.size.y <= 0.0f || q.color.a <= 0.0f) return;
    // The waiting quads belong to the old texture, so they are drawn before _texture changes.
    // Alternating textures therefore costs one draw call per change.
    if (texture != _texture) {
        Flush();
        _texture = texture;
    }
    const glm::vec2 lo = q.rect.min, hi = q.rect.max();
    // Local coordinates are measured from shapeRect, not rect. A rounded bar 200 wide and half
    // filled has a rect 100 wide, but its local x runs from 0 to 100 of 200, so only its left
    // corners are rounded and the cut edge is straight.
    auto vertex = [&](float x, float y, float u, float v) {
        _vertices.push_back({x, y, u, v, q.color.r, q.color.g, q.color.b, q.color.a, x - q.shapeRect.min.x,
                             y - q.shapeRect.min.y, q.shapeRect.size.x, q.shapeRect.size.y,
                             static_cast<float>(static_cast<int>(q.shape)), q.round, q.radial ? 1.0f : 0.0f, q.amount});
    };
    vertex(lo.x, lo.y, q.uv.x, q.uv.y);
    vertex(hi.x, lo.y, q.uv.z, q.uv.y);
    vertex(hi.x, hi.y, q.uv.z, q.uv.w);
    vertex(lo.x, lo.y, q.uv.x, q.uv.y);
    vertex(hi.x, hi.y, q.uv.z, q.uv.w);
    vertex(lo.x, hi.y, q.uv.x, q.uv.w);
}

void UiPainter::Fill(const UiRect& rect, const Color& color, UiShape shape, float round) {
    Quad q;
    q.rect = q.shapeRect = rect;
    q.color = color;
    // There is no sprite to look up here, so a Picture shape is drawn as a plain rectangle.
    q.shape = shape == UiShape::Picture ? UiShape::Rect : shape;
    q.round = round;
    Add(q, _white);
}

void UiPainter::Picture(const UiRect& rect, const Color& color, std::string_view sprite, Image::FillMethod fill,
                        float amount) {
    const SpriteInfo info = _sprites.Find(sprite);
    Quad q;
    q.rect = q.shapeRect = rect;
    q.color = color;
    q.shape = info.shape;
    // The sprite's rounding is a share of the shorter side: 0.25 on a 200 by 40 plate gives 10
    // pixels.
    q.round = info.round * std::min(rect.size.x, rect.size.y);
    // Solid plates and buttons stand on a soft shadow below them.
    if (info.shape == UiShape::Rounded && fill == Image::FillMethod::None && color.a > 0.9f) {
        Quad shadow = q;
        // The shadow is one pixel larger on each side and moved down by the drop. Under a plate
        // 100 high the drop is 5, so it shows 6 pixels below and ends 4 pixels under the top edge.
        // It is added before the plate and so lies beneath it.
        const float drop = std::max(2.0f, rect.size.y * 0.05f);
        shadow.rect = shadow.shapeRect = {rect.min - glm::vec2(1.0f, drop + 1.0f), rect.size + glm::vec2(2.0f)};
        shadow.round += 1.0f;
        shadow.color = Color(0.0f, 0.02f, 0.06f, 0.25f * color.a);
        Add(shadow, _white);
    }
    amount = std::clamp(amount, 0.0f, 1.0f);
    switch (fill) {
        case Image::FillMethod::None:
            break;
        case Image::FillMethod::Horizontal:
            // The rectangle and its u range shrink together, so the picture is cut and not
            // squeezed: 0.25 of a 200 pixel bar is 50 pixels wide and shows u from 0 to 0.25. At 0
            // the width is 0 and Add drops the quad.
            q.rect.size.x *= amount;
            q.uv.z = amount;
            break;
        case Image::FillMethod::Vertical:
            q.rect.size.y *= amount;
            q.uv.w = amount;
            break;
        case Image::FillMethod::Radial:
            // The quad keeps its full size and the shader cuts the angle: 0.25 leaves the quarter
            // from twelve to three o'clock.
            q.radial = true;
            q.amount = amount;
            break;
    }
    Add(q, info.shape == UiShape::Picture ? PictureTexture(info.picture) : _white);
}

// Measuring goes through the same cache as drawing, so it may render a texture. The result is zero
// without a font and for text that gives no texture.
glm::vec2 UiPainter::TextSize(std::string_view text, float pixelSize) {
    const TextTexture* t = _text ? _text->Get(text, pixelSize, 0, TextCache::Align::Left) : nullptr;
    return t ? glm::vec2(t->size) : glm::vec2(0.0f);
}

void UiPainter::Text(const UiRect& rect, std::string_view text, float pixelSize, const Color& color,
                     TextAnchor anchor) {
    if (!_text || color.a <= 0.0f) return;
    const int wrap = rect.size.x >= 1.0f ? static_cast<int>(rect.size.x) : 0;
    const TextTexture* t = _text->Get(text, pixelSize, wrap, HorizontalOf(anchor));
    if (!t) return;
    const glm::vec2 size(t->size);
    glm::vec2 at;
    switch (HorizontalOf(anchor)) {
        case TextCache::Align::Left:
            at.x = rect.min.x;
            break;
        case TextCache::Align::Center:
            at.x = rect.center().x - size.x * 0.5f;
            break;
        case TextCache::Align::Right:
            at.x = rect.max().x - size.x;
            break;
    }
    const int v = VerticalOf(anchor);
    // Y grows upwards, so a top anchor subtracts the block's height: in a rectangle from 100 to
    // 160, a block 20 high starts at 140 for the top, 120 for the middle and 100 for the bottom.
    at.y = v > 0 ? rect.max().y - size.y : v < 0 ? rect.min.y : rect.center().y - size.y * 0.5f;
    Quad q;
    // Whole pixels keep the glyphs sharp.
    q.rect = q.shapeRect = {glm::round(at), size};
    q.uv = {0.0f, 1.0f, 1.0f, 0.0f};  // the texture's rows run from the top
    q.shape = UiShape::Picture;
    // Light text gets a dark drop shadow, so it reads over the scene as well as on a plate.
    if (0.299f * color.r + 0.587f * color.g + 0.114f * color.b > 0.6f) {
        // Text of 40 pixels gets a shadow 2 pixels down and 1 to the right. The shadow shares the
        // text's texture, so the pair stays in one batch.
        const float drop = std::max(1.0f, std::round(pixelSize * 0.05f));
        Quad shadow = q;
        shadow.rect.min += glm::vec2(drop * 0.5f, -drop);
        shadow.shapeRect = shadow.rect;
        shadow.color = Color(0.04f, 0.05f, 0.1f, 0.55f * color.a);
        Add(shadow, t->texture);
    }
    q.color = color;
    Add(q, t->texture);
}

}  // namespace engine
