#pragma once

#include "engine/input/Input.h"

#include <glm/vec3.hpp>
#include "game/core/StageConfig.h"
#include "game/debug/DeadToothPuller.h"
#include "game/debug/EngravingAutoPlay.h"
#include "game/debug/AutoShopper.h"
#include "game/debug/AutoPlayerWindows.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
class GameObject;
class Collider;
}  // namespace engine
class Tooth;
class ToolMover;

// A bot that plays the game the way a player does: through the pointer only. It reads the scene (the
// current cleaning stage, the teeth ready to clean and what is left on them, the tool's position),
// drags the finger so the tool tip reaches the next tooth and rubs it, lifts the finger when the
// client's stress nears its limit, and taps the start and continue buttons when they are on screen.
// Between stages it buys skins with its gold (AutoShopper).
//
// Install it as the engine's input backend, at any moment: it takes over a stage already under way, the
// main menu or the result screen alike. Each finished stage is reported through `onStageResult`.
class AutoPlayer : public engine::InputBackend {
public:
    struct StageResult {
        int stage = 0;
        bool success = false;
        bool skipped = false;
        double seconds = 0.0;  // game time from the start of play to the finish
        int goldEarned = 0;
        float highestStress = 0.0f;
    };

    explicit AutoPlayer(engine::Engine& engine);
    ~AutoPlayer() override;
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    void Poll(std::int64_t frame, engine::InputSnapshot& snapshot) override;

    std::function<void(const StageResult&)> onStageResult;

    // An advert on screen, as a front end that draws adverts reports it: where its close button is (in
    // pixels) and whether it is a rewarded video. The bot closes an interstitial once it has seen it
    // for a moment, as a player would; a rewarded video it watches to the end, unless told to close
    // videos early. Without a front end (headless) adverts close by themselves.
    struct AdvertOnScreen {
        glm::vec2 closeButton{0.0f};
        bool rewarded = false;
    };
    std::function<std::optional<AdvertOnScreen>()> advertOnScreen;
    bool closeVideosEarly = false;
    // In the engraving stage: drop gems anywhere instead of following the patterns.
    bool scatterGems = false;
    // The screens between stages and the rewarded offers: what the bot taps there.
    AutoPlayerWindows& windows() { return _windows; }
    static constexpr int kAdvertLookFrames = 60;
    int finishedStages() const { return _finished; }
    // "Stage 3 won in 12.4 s, +40 gold, highest stress 0.62"
    static std::string Describe(const StageResult& result);

    // Handlers of the game's events (public so the events can reach them).
    void OnStageStarted(int stage, const StageConfig& config);
    void OnStageFinished(int stage, bool success, bool skipped);
    void OnGoldChanged(int amount);
    void OnStressChanged(float level);

private:
    void JoinStageInProgress();
    bool TapButtons(engine::InputSnapshot& s);
    bool CloseAdvert(engine::InputSnapshot& s);
    bool Play(engine::InputSnapshot& s);
    void Lift(engine::InputSnapshot& s);
    bool TapAt(engine::InputSnapshot& s, glm::vec2 point);
    ToolMover* ActiveMover() const;
    Tooth* ChooseTooth(const ToolMover& mover) const;
    std::optional<glm::vec3> Target(const Tooth& tooth, const glm::vec3& tip);

    engine::Engine& _engine;
    AutoPlayerWindows _windows;
    // Pointer state of the bot's finger.
    bool _down = false;
    glm::vec2 _finger{0.0f};
    int _tapFrames = 0;       // frames left in the current tap
    int _cooldown = 0;        // frames to wait before the next tap
    int _advertFrames = 0;    // frames the advert on screen has been seen
    bool _resting = false;    // lifted to let the stress fall
    DeadToothPuller _puller;  // takes the finger while a gripped dead tooth is pulled
    Tooth* _target = nullptr;
    float _rubPhase = 0.0f;
    const engine::Collider* _piece = nullptr;  // compared, never dereferenced after it is gone
    int _pieceFrames = 0;
    // Pieces of the target tooth the tool did not get off in time (out of its reach, most likely):
    // tried again only once every other one has had its turn.
    std::vector<const engine::Collider*> _givenUp;
    const Tooth* _givenUpOn = nullptr;
    // The stage being played.
    bool _playing = false;
    StageResult _current;
    double _startTime = 0.0;
    int _goldAtStart = 0;
    int _gold = 0;
    int _finished = 0;
    bool _reportPending = false;
    EngravingAutoPlay _engraving;
    AutoShopper _shopper{_engine};
};
