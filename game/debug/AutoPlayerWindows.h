#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Engine;
}  // namespace engine
class ScreenButton;

// How the bot goes through the screens between stages: which controls it may tap now, best first, and
// what it does with the rewarded offers. It takes them (and watches or closes the video, as the run is
// told), or refuses them, and it tries each offer once per stage, so a refused or failed video never
// holds it. While a video it asked for is on, it waits for the answer (or for a while, in case none
// comes).
class AutoPlayerWindows {
public:
    enum class Offers { Watch, Refuse, CloseEarly };

    explicit AutoPlayerWindows(engine::Engine& engine);
    ~AutoPlayerWindows();
    AutoPlayerWindows(const AutoPlayerWindows&) = delete;
    AutoPlayerWindows& operator=(const AutoPlayerWindows&) = delete;

    Offers offers = Offers::Watch;
    // Takes the skip offer in every n-th stage (stage numbers n-1, 2n-1, ...); 0 never skips.
    int skipEvery = 0;
    // The longest the bot waits for a video's answer.
    static constexpr int kVideoPatienceFrames = 60 * 12;
    // How long the bot looks at a control before it taps it, as a player reads a screen first.
    static constexpr std::int64_t kDwellFrames = 40;

    bool takesOffers() const { return offers != Offers::Refuse; }
    // The controls to try now, best first: while a stage is played only the skip offer, otherwise the
    // windows' own controls, then the start and continue buttons.
    void Candidates(bool playing, int stage, std::vector<ScreenButton*>& out);
    // The bot has tapped `button`; an offer's video is then awaited.
    void Tapped(const ScreenButton& button);
    // Called once a frame: false while the bot waits for a video.
    bool Ready();
    // Whether the bot has looked at `button` long enough to tap it (it has been the one to tap since
    // kDwellFrames ago).
    bool Dwelt(const ScreenButton* button);

    // Handlers of the game's events (public so the events can reach them).
    void OnVideoEnded();
    void OnStageStarted(int stage, const struct StageConfig& config);

private:
    bool IsOffer(const ScreenButton& button) const;
    bool Tried(const ScreenButton* button) const;
    void AddOffer(ScreenButton* button, std::vector<ScreenButton*>& out) const;

    engine::Engine& _engine;
    std::vector<const ScreenButton*> _tried;  // offers tapped since the stage started
    int _waitFrames = 0;                      // frames left to wait for a video's answer
    const ScreenButton* _looking = nullptr;   // the control the bot is about to tap
    std::int64_t _lookingSince = 0;           // frame it was first seen
};
