#pragma once

#include <deque>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <utility>

#include "engine/ui/UiRect.h"
#include "engine/ui/desktop/Overlay.h"
#include "sdk/NKPAdPresenter.h"

namespace dentist {

// The window's stand-in for a full-screen advert: a dimmed screen with a playing "video", a countdown
// and a close button; a cross-promotion stand shows the publisher's other games instead, and the store's
// rating dialog asks for stars until the player answers (either button, the close button or the back key). A rewarded video watched to
// the end closes by itself and counts as watched; closing it earlier (the button, or the back key) forfeits the reward.
// An interstitial closes by itself too, or earlier with the button. While an advert shows, the game gets neither the
// pointer nor the keys; a press that began on the advert stays away from the game until it is released. Adverts asked
// for while one shows wait their turn.
class AdOverlay : public NKPAdPresenter, public engine::Overlay {
public:
    void Present(const NKPAdShow& ad, std::function<void(bool watched)> closed) override;
    void PresentRating() override;

    void FilterInput(engine::InputSnapshot& input) override;
    void Update(double realSeconds) override;
    void Draw(engine::UiPainter& painter, glm::vec2 screenSize) override;

    bool showing() const { return !_queue.empty(); }
    // The format of the advert on screen; only while showing().
    NKPAdFormat showingFormat() const { return _queue.front().ad.format; }
    // The close button of the advert on screen, on the screen last drawn; nothing without one.
    std::optional<engine::UiRect> closeButton() const;
    // Seconds until the advert on screen ends by itself; 0 without one.
    double secondsLeft() const;
    // The close button on a screen of that size, in pixels (origin bottom left).
    static engine::UiRect CloseButton(glm::vec2 screenSize);
    // The rating dialog's two answers ("Rate now", "Not now") on a screen of that size.
    static std::pair<engine::UiRect, engine::UiRect> RatingButtons(glm::vec2 screenSize);
    bool showingRating() const { return showing() && _queue.front().rating; }
    // The screen size the pointer is tested against (the last one drawn).
    void SetScreenSize(glm::vec2 size) { _screen = size; }

private:
    struct Showing {
        NKPAdShow ad;
        std::function<void(bool)> closed;
        bool rating = false;  // the store's rating dialog rather than an advert
    };
    void Finish(bool watched);
    void DrawVideo(engine::UiPainter& painter, glm::vec2 screen, float unit, const NKPAdShow& ad) const;
    void DrawStand(engine::UiPainter& painter, glm::vec2 screen, float unit) const;
    void DrawRating(engine::UiPainter& painter, glm::vec2 screen, float unit) const;

    std::deque<Showing> _queue;  // the front one is on screen
    double _elapsed = 0.0;
    bool _closeRequested = false;
    bool _wasHeld = false;
    bool _pressOnClose = false;
    bool _swallowPress = false;  // the held press began on an advert
    glm::vec2 _screen{720.0f, 1280.0f};
};

}  // namespace dentist
