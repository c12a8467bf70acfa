/*
 * Queues full-screen adverts and rating dialogs and plays the front one over the game. Present and
 * PresentRating append to _queue; FilterInput turns pointer and key input into _closeRequested and
 * hides presses and keys from the game; Update advances _elapsed and, at the end or on a close
 * request, has Finish pop the entry and call its callback, if any. Draw paints the front entry and
 * stores the screen size FilterInput tests against. _elapsed and _closeRequested belong to the
 * front entry, so both are reset when it changes.
 */
#include "AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/input/Input.h"
#include "engine/ui/desktop/UiPainter.h"

namespace dentist {
namespace {

using engine::Color;
using engine::UiRect;

// Rounds up, so 4.2 s left reads as 5 and 0 appears only once nothing is left.
std::string Countdown(const NKPAdShow& ad, double left) {
    char text[64];
    const int seconds = static_cast<int>(std::ceil(std::max(left, 0.0)));
    if (ad.format == NKPAdFormat::Rewarded)
        std::snprintf(text, sizeof text, "Reward in %d s", seconds);
    else
        std::snprintf(text, sizeof text, "Closes in %d s", seconds);
    return text;
}

}  // namespace

void AdOverlay::Present(const NKPAdShow& ad, std::function<void(bool)> closed) {
    _queue.push_back({ad, std::move(closed)});
    // Size 1 means this entry is on screen at once and needs a fresh clock; one that joins a line
    // must leave the running advert's time alone.
    if (_queue.size() == 1) {
        _elapsed = 0.0;
        _closeRequested = false;
    }
}

// The dialog stays until it is answered: it never ends by itself.
void AdOverlay::PresentRating() {
    NKPAdShow dialog;
    dialog.location = "rating";
    // No finite _elapsed reaches infinity, so Update can finish this entry only through
    // _closeRequested.
    dialog.duration = std::numeric_limits<double>::infinity();
    _queue.push_back({dialog, nullptr, true});
    if (_queue.size() == 1) {
        _elapsed = 0.0;
        _closeRequested = false;
    }
}

// Both the drawing and the hit test take their boxes from here, so they agree. Lengths are in
// 1/720 of the shorter side: on 720x1280 the buttons are 240 by 96 with the lower edge at y 470,
// Rate now spanning x 380 to 620 and Not now 100 to 340.
std::pair<UiRect, UiRect> AdOverlay::RatingButtons(glm::vec2 screen) {
    const float unit = std::min(screen.x, screen.y) / 720.0f;
    const glm::vec2 size(240.0f * unit, 96.0f * unit);
    const float y = screen.y * 0.5f - 170.0f * unit;
    return {{{screen.x * 0.5f + 20.0f * unit, y}, size}, {{screen.x * 0.5f - 20.0f * unit - size.x, y}, size}};
}

double AdOverlay::secondsLeft() const {
    // The rating dialog gives 0, which keeps its infinite duration out of the result.
    return showing() && !showingRating() ? std::max(0.0, _queue.front().ad.duration - _elapsed) : 0.0;
}

std::optional<UiRect> AdOverlay::closeButton() const {
    if (!showing()) return std::nullopt;
    return CloseButton(_screen);
}

UiRect AdOverlay::CloseButton(glm::vec2 screen) {
    // 11% of the shorter side, but at least 44 pixels, a floor that takes over below 400. On
    // 720x1280 the side is 79.2 and the margin 31.68, so the lower left corner is near (609,
    // 1169).
    const float side = std::max(44.0f, std::min(screen.x, screen.y) * 0.11f);
    const float margin = side * 0.4f;
    return {{screen.x - margin - side, screen.y - margin - side}, {side, side}};
}

// Needs the raw snapshot each frame, before the game reads it, because presses and releases are
// found by comparing pointerHeld with the previous call. _wasHeld is updated even with no advert
// showing, so a finger already down when one appears is not a new press on it.
void AdOverlay::FilterInput(engine::InputSnapshot& input) {
    const bool held = input.pointerHeld;
    const bool pressed = held && !_wasHeld;
    const bool released = !held && _wasHeld;
    _wasHeld = held;
    if (showing()) {
        // What closes the front one: its close button, and for the rating dialog either answer.
        auto onClose = [this](glm::vec2 at) {
            if (CloseButton(_screen).Contains(at)) return true;
            if (!showingRating()) return false;
            const auto [rate, later] = RatingButtons(_screen);
            return rate.Contains(at) || later.Contains(at);
        };
        // Press and release must both land on a closing area, so sliding off before letting go
        // cancels. The areas count as one: pressing Rate now and releasing on Not now still closes
        // the dialog.
        if (pressed) _pressOnClose = onClose(input.pointerPosition);
        // Set on every held frame, not just the first, so a press begun in the game before the
        // advert appeared is taken too.
        if (held) _swallowPress = true;
        if (released && _pressOnClose && onClose(input.pointerPosition)) _closeRequested = true;
        // Escape has to be read before the fill below wipes the key.
        if (input.keysPressed[static_cast<std::size_t>(engine::Key::Escape)]) _closeRequested = true;
        input.keysPressed.fill(false);
        input.keysHeld.fill(false);
    }
    if (released) {
        _pressOnClose = false;
        // The release of a press the advert took is the advert's too.
        if (_swallowPress) {
            _swallowPress = false;
            input.pointerHeld = false;
            return;
        }
    }
    // With _swallowPress still set, an advert that runs out under a held finger does not hand that
    // press to the game.
    if (showing() || _swallowPress) input.pointerHeld = false;
}

void AdOverlay::Update(double realSeconds) {
    if (!showing()) return;
    _elapsed += std::max(realSeconds, 0.0);
    // Reaching the end wins over a close asked for in the same frame: with a duration of 5,
    // _elapsed at 4.99 and a step of 0.016 give 5.006, so the callback gets true.
    const bool ended = _elapsed >= _queue.front().ad.duration;
    if (ended || _closeRequested) Finish(ended);
}

void AdOverlay::Finish(bool watched) {
    // The entry is moved out because pop_front destroys it while its callback is still to run.
    // Popping and resetting come before that call, so a Present made inside it finds a clean
    // state.
    Showing done = std::move(_queue.front());
    _queue.pop_front();
    _elapsed = 0.0;
    _closeRequested = false;
    // The SDK's callback may ask for the next advert at once; it queues behind nothing now.
    if (done.closed) done.closed(watched);
}

void AdOverlay::Draw(engine::UiPainter& painter, glm::vec2 screen) {
    // Stored even when nothing shows, so a later advert is hit-tested at the current size from its
    // first frame.
    _screen = screen;
    if (!showing()) return;
    const NKPAdShow& ad = _queue.front().ad;
    const float unit = std::min(screen.x, screen.y) / 720.0f;
    painter.Fill({{0.0f, 0.0f}, screen}, Color(0.02f, 0.02f, 0.05f, 0.92f));
    if (_queue.front().rating)
        DrawRating(painter, screen, unit);
    else if (ad.format == NKPAdFormat::Promotion)
        DrawStand(painter, screen, unit);
    else
        DrawVideo(painter, screen, unit, ad);

    const UiRect close = CloseButton(screen);
    painter.Fill(close, Color(1.0f, 1.0f, 1.0f, 0.9f), engine::UiShape::Ellipse);
    const float inset = close.size.x * 0.25f;
    painter.Picture({close.min + glm::vec2(inset), close.size - glm::vec2(2.0f * inset)},
                    Color(0.1f, 0.1f, 0.15f, 1.0f), "Cross");
}

void AdOverlay::DrawVideo(engine::UiPainter& painter, glm::vec2 screen, float unit, const NKPAdShow& ad) const {
    // The "video": a panel with a few circles going round, so it is plainly running.
    const glm::vec2 size(screen.x * 0.8f, screen.x * 0.8f * 9.0f / 16.0f);
    const UiRect video{screen * 0.5f - size * 0.5f + glm::vec2(0.0f, 40.0f * unit), size};
    painter.Fill(video, Color(0.16f, 0.2f, 0.32f, 1.0f), engine::UiShape::Rounded, 18.0f * unit);
    // Three circles about a third of a turn apart (2.094 radians), each taking roughly 4.2 s a
    // lap.
    for (int i = 0; i < 3; ++i) {
        const float angle = static_cast<float>(_elapsed) * 1.5f + static_cast<float>(i) * 2.094f;
        const glm::vec2 c = video.center() + glm::vec2(std::cos(angle), std::sin(angle)) * size.y * 0.25f;
        const float r = size.y * 0.09f;
        painter.Fill({c - glm::vec2(r), glm::vec2(2.0f * r)},
                     Color(0.95f, 0.75f - 0.2f * static_cast<float>(i), 0.3f, 1.0f), engine::UiShape::Ellipse);
    }
    const char* title = ad.format == NKPAdFormat::Rewarded ? "Rewarded video" : "Advert";
    painter.Text({{video.min.x, video.max().y + 16.0f * unit}, {video.size.x, 60.0f * unit}}, title, 44.0f * unit,
                 Color(1.0f), engine::TextAnchor::LowerCenter);

    // What is left of it, as a bar and in words.
    const double duration = std::max(ad.duration, 1e-3);
    const float done = static_cast<float>(std::clamp(_elapsed / duration, 0.0, 1.0));
    const UiRect track{{video.min.x, video.min.y - 36.0f * unit}, {video.size.x, 14.0f * unit}};
    painter.Fill(track, Color(1.0f, 1.0f, 1.0f, 0.2f), engine::UiShape::Rounded, 7.0f * unit);
    painter.Fill({track.min, {track.size.x * done, track.size.y}}, Color(0.3f, 0.85f, 0.45f, 1.0f),
                 engine::UiShape::Rounded, 7.0f * unit);
    painter.Text({{video.min.x, track.min.y - 70.0f * unit}, {video.size.x, 56.0f * unit}},
                 Countdown(ad, secondsLeft()), 34.0f * unit, Color(0.85f, 0.9f, 1.0f, 1.0f),
                 engine::TextAnchor::UpperCenter);
    if (ad.format == NKPAdFormat::Rewarded)
        painter.Text({{video.min.x, track.min.y - 130.0f * unit}, {video.size.x, 50.0f * unit}},
                     "Closing now gives no reward", 26.0f * unit, Color(0.7f, 0.7f, 0.75f, 1.0f),
                     engine::TextAnchor::UpperCenter);
}

// The store's rating dialog: five stars over the game's name and the two answers.
void AdOverlay::DrawRating(engine::UiPainter& painter, glm::vec2 screen, float unit) const {
    const glm::vec2 panelSize(screen.x * 0.82f, 520.0f * unit);
    const UiRect panel{screen * 0.5f - panelSize * 0.5f, panelSize};
    painter.Fill(panel, Color(0.97f, 0.96f, 0.93f, 1.0f), engine::UiShape::Rounded, 28.0f * unit);
    const Color ink(0.2f, 0.22f, 0.3f, 1.0f);
    painter.Text({{panel.min.x, panel.max().y - 120.0f * unit}, {panel.size.x, 90.0f * unit}},
                 "Enjoying Dentist Studio?", 44.0f * unit, ink, engine::TextAnchor::MiddleCenter);
    painter.Text({{panel.min.x, panel.max().y - 185.0f * unit}, {panel.size.x, 60.0f * unit}},
                 "Give it a few stars in the store", 28.0f * unit, Color(0.4f, 0.42f, 0.5f, 1.0f),
                 engine::TextAnchor::MiddleCenter);
    const float star = 80.0f * unit;
    const float gap = 16.0f * unit;
    // Centres the row: five stars of 80 and four gaps of 16 make 464, so on 720x1280 it starts at
    // x 128.
    const float left = screen.x * 0.5f - (5.0f * star + 4.0f * gap) * 0.5f;
    for (int i = 0; i < 5; ++i)
        painter.Picture({{left + static_cast<float>(i) * (star + gap), screen.y * 0.5f - 40.0f * unit}, {star, star}},
                        Color(1.0f, 0.78f, 0.2f, 1.0f), "Star");
    const auto [rate, later] = RatingButtons(screen);
    painter.Fill(rate, Color(0.3f, 0.75f, 0.4f, 1.0f), engine::UiShape::Rounded, 20.0f * unit);
    painter.Text(rate, "Rate now", 36.0f * unit, Color(1.0f), engine::TextAnchor::MiddleCenter);
    painter.Fill(later, Color(0.75f, 0.77f, 0.82f, 1.0f), engine::UiShape::Rounded, 20.0f * unit);
    painter.Text(later, "Not now", 36.0f * unit, ink, engine::TextAnchor::MiddleCenter);
}

// The publisher's cross-promotion stand: a grid of its other games, each a coloured icon and a name.
void AdOverlay::DrawStand(engine::UiPainter& painter, glm::vec2 screen, float unit) const {
    struct Game {
        const char* name;
        Color color;
    };
    static const Game kGames[] = {
        {"Pet Salon", Color(0.95f, 0.55f, 0.65f, 1.0f)},    {"Burger Stand", Color(0.98f, 0.7f, 0.25f, 1.0f)},
        {"Nail Studio", Color(0.7f, 0.5f, 0.95f, 1.0f)},    {"Car Wash", Color(0.35f, 0.7f, 0.98f, 1.0f)},
        {"Garden Rescue", Color(0.4f, 0.82f, 0.45f, 1.0f)}, {"Bakery Rush", Color(0.9f, 0.45f, 0.3f, 1.0f)},
    };
    constexpr int kColumns = 2;
    // Whole-number division: six games in two columns give three rows. Keep the number of games a
    // multiple of kColumns, as a part-filled last row is not counted and would land below the
    // panel.
    constexpr int kRows = static_cast<int>(std::size(kGames)) / kColumns;

    const glm::vec2 panelSize(screen.x * 0.86f, std::min(screen.y * 0.72f, screen.x * 1.45f));
    const UiRect panel{screen * 0.5f - panelSize * 0.5f, panelSize};
    painter.Fill(panel, Color(0.97f, 0.96f, 0.93f, 1.0f), engine::UiShape::Rounded, 28.0f * unit);
    const float titleHeight = 110.0f * unit;
    painter.Text({{panel.min.x, panel.max().y - titleHeight}, {panel.size.x, titleHeight}}, "More games", 54.0f * unit,
                 Color(0.2f, 0.22f, 0.3f, 1.0f), engine::TextAnchor::MiddleCenter);

    const float pad = 24.0f * unit;
    // Each cell is a tile plus one pad, with one more pad for the opposite edge. On 720x1280 the
    // panel is 619.2 by 921.6, so a cell is 297.6 by about 262.5.
    const glm::vec2 cell((panel.size.x - pad) / kColumns, (panel.size.y - titleHeight - pad) / kRows);
    for (int i = 0; i < static_cast<int>(std::size(kGames)); ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        // y grows upwards, so row 0 is at the top and row + 1 cells are taken off to reach the
        // tile's lower edge.
        const UiRect tile{{panel.min.x + pad + static_cast<float>(column) * cell.x,
                           panel.max().y - titleHeight - static_cast<float>(row + 1) * cell.y},
                          cell - glm::vec2(pad)};
        painter.Fill(tile, Color(1.0f), engine::UiShape::Rounded, 20.0f * unit);
        const float nameHeight = 56.0f * unit;
        const float side = std::min(tile.size.x, tile.size.y - nameHeight) * 0.72f;
        const UiRect icon{
            {tile.center().x - side * 0.5f, tile.min.y + nameHeight + (tile.size.y - nameHeight - side) * 0.5f},
            {side, side}};
        painter.Fill(icon, kGames[i].color, engine::UiShape::Rounded, side * 0.22f);
        const float dot = side * 0.42f;
        painter.Fill({icon.center() - glm::vec2(dot * 0.5f), glm::vec2(dot)}, Color(1.0f, 1.0f, 1.0f, 0.85f),
                     engine::UiShape::Ellipse);
        painter.Text({tile.min, {tile.size.x, nameHeight}}, kGames[i].name, 28.0f * unit,
                     Color(0.25f, 0.27f, 0.35f, 1.0f), engine::TextAnchor::MiddleCenter);
    }
}

}  // namespace dentist
