#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a picture of the screens is drawn: shapes that must stay crisp at any size are drawn by the
// painter itself; the others are small pictures drawn here in code.
enum class UiShape { Rect, Rounded, Ellipse, Ring, Picture, Frame };

struct SpriteInfo {
    UiShape shape = UiShape::Rect;
    // Rounded and Frame: corner radius, Ring: thickness, as a fraction of the smaller side.
    float round = 0.0f;
    int picture = -1;  // index into pictures() for UiShape::Picture
};

// An 8-bit RGBA picture, rows from the bottom (as GL textures take them).
struct SpritePicture {
    std::string name;
    int size = 0;  // square
    std::vector<std::uint8_t> rgba;
};

// The pictures an Image can name, found by name without regard to case:
//   ""                                  a plain rectangle
//   Circle, Ellipse, badge              filled ellipse of the rectangle
//   Ring                                an ellipse's outline
//   Rounded, RoundedRect, Panel, button, title_plate, task_pending   a rectangle with round corners
//   Frame, task_frame                   the outline of a rectangle with round corners
//   Star, Heart, Check, Cross, Play, Coin, Tooth, Lock, Alert,       icons drawn here in white and
//   Restart, Gear,
//   emoji_calm, emoji_worried, emoji_panic                           grey, tinted by the Image's colour
//   task_plaque, task_caries, task_decay, task_golden_grill,         the tasks' icons, in their own
//   task_braces, task_engraving, task_sharpening, task_destruction,  colours (tinted too: show them
//   task_water                                                       with a white Image)
//   figure_hair, figure_ear_pointy, figure_smile, figure_frown,      parts of the clients' figures
//   figure_gasp, figure_drop
//   emoji_happy, emoji_love, emoji_star, emoji_scared,               the client's speech-bubble
//   emoji_nervous, emoji_grimace, emoji_pain, emoji_angry,           emojis, in their own colours
//   emoji_furious
//   bubble                                                           a speech bubble with its tail
//   tile_tooth_*, tile_gem_*, tile_chair_*, chair_*                  the skins' pictures, in colour
//   upgrade_plant, upgrade_diploma, upgrade_clock, upgrade_shelf,    the studio's upgrades and the
//   upgrade_aquarium, upgrade_palm, upgrade_frames,                  present, in their own colours;
//   upgrade_chandelier, gift_box; god_ray                           the rays take the Image's tint
// Anything else is drawn as a plain rectangle (with one log line per name), so a missing picture
// still shows where it would be.
class SpriteLibrary {
public:
    static constexpr int kPictureSize = 128;

    SpriteLibrary();

    // Never fails: unknown names give the plain rectangle.
    SpriteInfo Find(std::string_view name) const;
    bool Knows(std::string_view name) const;
    const std::vector<SpritePicture>& pictures() const { return _pictures; }

private:
    using Painter = std::function<float(float x, float y, float& shade)>;  // coverage 0..1 at (-1..1, -1..1)
    // The same with a colour of its own at each point.
    using ColorPainter = std::function<float(float x, float y, float rgb[3])>;
    void AddPicture(std::string name, const Painter& paint);
    void AddPicture(std::string name, const ColorPainter& paint);
    void AddTaskIcons();     // TaskIcons.cpp
    void AddFigureParts();  // FigureParts.cpp
    void AddEmojiIcons();   // EmojiIcons.cpp
    void AddSettingIcons();  // SettingIcons.cpp
    void AddSkinPictures();  // SkinPictures.cpp
    void AddStudioPictures();  // StudioPictures.cpp
    std::optional<SpriteInfo> Lookup(std::string_view name) const;

    std::vector<SpritePicture> _pictures;
};

}  // namespace engine
