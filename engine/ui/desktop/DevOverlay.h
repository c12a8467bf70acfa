#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/desktop/Overlay.h"

namespace engine {

// Where the CPU went in one frame, in milliseconds of the wall clock.
struct FrameTimes {
    double game = 0.0;     // the engine's frame without the drawing: input, updates, physics, routines
    double render = 0.0;   // handing the scene, the screens and the overlays to GL
    double present = 0.0;  // showing the previous frame (waiting for its pixels, and with vsync for the display)
    double frame = 0.0;    // from the start of one frame to the start of the next
    double budget = 0.0;   // what a frame may take at the paced frame rate; 0 when frames are not paced
};

// Frames since the overlay was made, and those that overran their budget by more than a tenth (a
// display refreshing at that rate shows such a frame a refresh late).
struct FrameTally {
    long long frames = 0;
    long long late = 0;
};

// The developer overlay: a small panel with the frame times (averaged over the last frames) and
// whatever the game's status provider says (the cleaning stage, the stress...). One key shows and
// hides it, another starts the autoplayer; both keys are taken from the game.
class DevOverlay : public Overlay {
public:
    static constexpr Key kToggleKey = Key::F3;
    static constexpr Key kAutoplayKey = Key::F4;
    static constexpr int kAveragedFrames = 30;

    using StatusProvider = std::function<std::string()>;
    // Starts the autoplayer; false when it cannot (the panel then says so).
    using AutoplayStarter = std::function<bool()>;

    void SetStatusProvider(StatusProvider provider) { _status = std::move(provider); }
    void SetAutoplayStarter(AutoplayStarter starter) { _autoplay = std::move(starter); }
    void SetVisible(bool visible) { _visible = visible; }
    bool visible() const { return _visible; }

    // The runtime reports every frame.
    void AddFrame(const FrameTimes& times);
    // The mean over the last kAveragedFrames frames.
    FrameTimes average() const;
    const FrameTally& tally() const { return _tally; }
    // The panel's lines as drawn.
    std::string Text() const;

    void FilterInput(InputSnapshot& input) override;
    void Update(double realSeconds) override;
    void Draw(UiPainter& painter, glm::vec2 screenSize) override;

private:
    std::array<FrameTimes, kAveragedFrames> _history{};
    int _count = 0;
    int _next = 0;
    FrameTally _tally;
    bool _visible = false;
    StatusProvider _status;
    AutoplayStarter _autoplay;
    std::string _notice;  // shown for a few seconds after the autoplay key
    double _noticeLeft = 0.0;
};

}  // namespace engine
