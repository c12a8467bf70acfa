#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace engine {
class Button;
class Engine;
}  // namespace engine

// Where the bot's finger can tap a button: its centre, when the button takes input and nothing lies
// over that point; otherwise nothing.
std::optional<glm::vec2> TapPoint(engine::Engine& engine, const engine::Button& button);
