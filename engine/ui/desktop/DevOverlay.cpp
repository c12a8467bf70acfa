/*
 * Collects frame times in a ring and draws them as a text panel in the screen's top left corner.
 * FilterInput takes the two developer keys out of the input, Update counts down a short notice in
 * real seconds, and Draw shows either the full panel or just that notice.
 */
#include "engine/ui/desktop/DevOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/desktop/UiPainter.h"

namespace engine {
namespace {

// Clears both the press and the hold, so code reading the snapshot afterwards sees neither.
bool TakeKey(InputSnapshot& input, Key key) {
    const auto i = static_cast<std::size_t>(key);
    const bool pressed = input.keysPressed[i];
    input.keysPressed[i] = false;
    input.keysHeld[i] = false;
    return pressed;
}

}  // namespace

void DevOverlay::AddFrame(const FrameTimes& times) {
    _history[static_cast<std::size_t>(_next)] = times;
    _next = (_next + 1) % kAveragedFrames;
    _count = std::min(_count + 1, kAveragedFrames);
    ++_tally.frames;
    // With a budget of 20 ms, a frame counts as late above 22 ms; a budget of 0 never counts one.
    if (times.budget > 0.0 && times.frame > times.budget * 1.1) ++_tally.late;
}

// The ring fills from slot 0, so the first _count slots are the valid ones even before it wraps.
// The budget is not averaged and stays 0 in the result.
FrameTimes DevOverlay::average() const {
    FrameTimes sum;
    for (int i = 0; i < _count; ++i) {
        const FrameTimes& t = _history[static_cast<std::size_t>(i)];
        sum.game += t.game;
        sum.render += t.render;
        sum.present += t.present;
        sum.frame += t.frame;
    }
    if (_count == 0) return sum;
    const double n = _count;
    return {sum.game / n, sum.render / n, sum.present / n, sum.frame / n};
}

std::string DevOverlay::Text() const {
    const FrameTimes t = average();
    char line[160];
    std::snprintf(line, sizeof line, "CPU %.2f ms: game %.2f + render %.2f\nswap %.2f ms, %.0f fps, %lld late",
                  t.game + t.render, t.game, t.render, t.present, t.frame > 0.0 ? 1000.0 / t.frame : 0.0,
                  _tally.late);
    std::string text = line;
    if (_status) {
        const std::string status = _status();
        if (!status.empty()) text += "\n" + status;
    }
    if (_noticeLeft > 0.0) text += "\n" + _notice;
    return text;
}

void DevOverlay::FilterInput(InputSnapshot& input) {
    if (TakeKey(input, kToggleKey)) _visible = !_visible;
    if (TakeKey(input, kAutoplayKey)) {
        const bool started = _autoplay && _autoplay();
        _notice = started ? "autoplayer started" : "no autoplayer in this build";
        _noticeLeft = 3.0;
    }
}

void DevOverlay::Update(double realSeconds) { _noticeLeft = std::max(0.0, _noticeLeft - realSeconds); }

void DevOverlay::Draw(UiPainter& painter, glm::vec2 screen) {
    // A notice is drawn even while the panel is hidden, so the autoplay key gets a visible answer.
    if (!_visible && _noticeLeft <= 0.0) return;
    // Sized by the screen's height, so the panel reads the same on a phone and a desktop window.
    const float scale = std::max(screen.y / 1280.0f, 0.5f);
    // A screen 2560 high gives scale 2 and 40-pixel text; below 640 the scale stays at 0.5.
    const float pixels = 20.0f * scale;
    const std::string text = _visible ? Text() : _notice;
    const float margin = 10.0f * scale;
    // Measured unbroken (the lines are short): a broken text's picture is as wide as the limit.
    const glm::vec2 textSize = painter.TextSize(text, pixels);
    const glm::vec2 size = textSize + glm::vec2(2.0f * margin);
    // The origin is at the bottom left, so the panel's height is subtracted to hang it from the
    // top.
    const UiRect panel{{margin, screen.y - margin - size.y}, size};
    painter.Fill(panel, Color(0.0f, 0.0f, 0.0f, 0.6f), UiShape::Rounded, 8.0f * scale);
    // Drawn unbroken as measured: a zero-wide rectangle breaks lines only at their ends.
    const UiRect inner{panel.min + glm::vec2(margin, margin + textSize.y), {0.0f, 0.0f}};
    painter.Text(inner, text, pixels, Color(0.9f, 1.0f, 0.9f, 1.0f), TextAnchor::UpperLeft);
}

}  // namespace engine
