#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace engine {
class Engine;
}

// The bot's shopping between stages, through the pointer as a player shops: with the main menu up and
// the gold for a skin of some family, it opens the shop, goes to that family's tab, buys, watches the
// roulette to its end, buys again while the gold lasts, and closes the shop.
class AutoShopper {
public:
    // Frames the bot waits after a purchase: the roulette's 1.5 s and a little more.
    static constexpr int kRouletteFrames = 110;

    explicit AutoShopper(engine::Engine& engine) : _engine(engine) {}

    // Where to tap next, if shopping wants a tap now; called while no stage is being played.
    std::optional<glm::vec2> NextTap();
    // Called once per frame: time passes for the roulette.
    void Tick();
    int purchases() const { return _purchases; }

private:
    engine::Engine& _engine;
    int _waitFrames = 0;
    int _purchases = 0;
};
