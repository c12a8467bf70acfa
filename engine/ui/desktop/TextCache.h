#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A text drawn once into a GL texture: white, its coverage in alpha, tinted when drawn.
struct TextTexture {
    unsigned texture = 0;
    glm::ivec2 size{0};
};

// Texts rendered with SDL_ttf into textures, kept while they are drawn: a label that stays the same
// costs nothing after its first frame, and a counter that changes every frame leaves no garbage.
class TextCache {
public:
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 256;
    // Frames a texture stays after its last use.
    static constexpr std::int64_t kKeepFrames = 120;

    enum class Align { Left, Center, Right };

    // Null, with the reason in `error`, when the font cannot be opened.
    static std::unique_ptr<TextCache> Open(const std::string& fontPath, std::string& error);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // `text` at `pixelSize` (clamped to kMinPixels..kMaxPixels), broken into lines no wider than
    // `wrapWidth` pixels where it can be (0: only at line breaks), each line aligned in the block.
    // Null for empty text or text the font cannot render.
    const TextTexture* Get(std::string_view text, float pixelSize, int wrapWidth, Align align);
    // Drops the textures not drawn for kKeepFrames frames.
    void EndFrame();
    std::size_t size() const { return _entries.size(); }

private:
    struct Entry {
        TextTexture text;
        std::int64_t lastUsed = 0;
    };
    struct Font;
    explicit TextCache(std::string fontPath);
    Font* FontFor(int pixels);

    std::string _fontPath;
    std::map<int, std::unique_ptr<Font>> _fonts;
    std::unordered_map<std::string, Entry> _entries;
    std::int64_t _frame = 0;
};

}  // namespace engine
