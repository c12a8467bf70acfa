/*
 * Draws texts into GL textures and keeps them for as long as they are in use. Open starts SDL_ttf
 * and proves that the font loads; Get then returns the stored texture for a text, size, wrap width
 * and alignment, or draws it on first use. Each Get stamps its entry with the current frame, and
 * EndFrame, meant to run once a frame, drops those left unused too long. Textures belong to the
 * cache, and a GL context must be current whenever they are made or deleted.
 */
#include "engine/ui/desktop/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "engine/render/desktop/Gl.h"

namespace engine {

struct TextCache::Font {
    TTF_Font* font = nullptr;
    ~Font() {
        if (font) TTF_CloseFont(font);
    }
};

TextCache::TextCache(std::string fontPath) : _fontPath(std::move(fontPath)) {}

std::unique_ptr<TextCache> TextCache::Open(const std::string& fontPath, std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start the text renderer (") + TTF_GetError() + ")";
        return nullptr;
    }
    // From here the destructor balances TTF_Init, also when the font fails to open; the return
    // above comes before there is anything to undo.
    std::unique_ptr<TextCache> cache(new TextCache(fontPath));
    if (!cache->FontFor(32)) {
        error = "cannot open the font " + fontPath + " (" + TTF_GetError() + "); install fonts-dejavu-core";
        return nullptr;
    }
    return cache;
}

TextCache::~TextCache() {
    for (auto& [key, entry] : _entries) glDeleteTextures(1, &entry.text.texture);
    // Fonts must be closed while SDL_ttf is still running; left to the member's own destruction,
    // they would be closed after TTF_Quit.
    _fonts.clear();
    TTF_Quit();
}

TextCache::Font* TextCache::FontFor(int pixels) {
    auto it = _fonts.find(pixels);
    if (it != _fonts.end()) return it->second.get();
    auto font = std::make_unique<Font>();
    // Points at 72 dots per inch: one point is one pixel.
    font->font = TTF_OpenFont(_fontPath.c_str(), pixels);
    // A failed size is not stored, so a later call tries to open it again.
    if (!font->font) return nullptr;
    return _fonts.emplace(pixels, std::move(font)).first->second.get();
}

const TextTexture* TextCache::Get(std::string_view text, float pixelSize, int wrapWidth, Align align) {
    // Written as a negation so that NaN is turned away too.
    if (text.empty() || !(pixelSize > 0.0f)) return nullptr;
    const int pixels = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinPixels, kMaxPixels);
    wrapWidth = std::max(wrapWidth, 0);
    std::string key(text);
    // The separator keeps text and numbers apart: "A1" at size 8 must not match "A" at size 18.
    // Sizes are rounded first, so 15.6 and 16.2 share an entry.
    key += '\x1f' + std::to_string(pixels) + ',' + std::to_string(wrapWidth) + ',' +
           std::to_string(static_cast<int>(align));
    auto it = _entries.find(key);
    if (it != _entries.end()) {
        it->second.lastUsed = _frame;
        return it->second.text.texture ? &it->second.text : nullptr;
    }
    // Stored before drawing, so a failure on any path below leaves an empty entry that later calls
    // answer with null.
    Entry& entry = _entries[key];
    entry.lastUsed = _frame;
    Font* font = FontFor(pixels);
    if (!font) return nullptr;

    // The alignment is a setting of the font, which all texts of this size share, so it is set
    // before each drawing.
    TTF_SetFontWrappedAlign(font->font, align == Align::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                        : align == Align::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                 : TTF_WRAPPED_ALIGN_RIGHT);
    const std::string line(text);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font->font, line.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(wrapWidth));
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (!rgba) {
        // Kept as an empty entry, so that a text the font cannot draw is not tried every frame.
        static std::unordered_set<std::string> reported;
        if (reported.insert(line).second)
            LogWarning("Screens:: cannot draw the text \"" + line + "\": " + TTF_GetError());
        return nullptr;
    }
    glGenTextures(1, &entry.text.texture);
    glBindTexture(GL_TEXTURE_2D, entry.text.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL counts the row length in pixels and SDL the pitch in bytes, four to a pixel. It is reset
    // after the upload because the setting would also affect other textures.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    // Surface rows run from the top; the painter flips the texture coordinates to match.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    entry.text.size = {rgba->w, rgba->h};
    SDL_FreeSurface(rgba);
    return &entry.text;
}

void TextCache::EndFrame() {
    // An entry last used in frame 10 goes at the end of frame 10 + kKeepFrames. The count moves on
    // only after this sweep.
    std::erase_if(_entries, [this](auto& e) {
        if (_frame - e.second.lastUsed < kKeepFrames) return false;
        if (e.second.text.texture) glDeleteTextures(1, &e.second.text.texture);
        return true;
    });
    ++_frame;
}

}  // namespace engine
