#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Scene.h"

class TaskBar;

namespace screens {
class ScreenBuilder;

// One task icon of the row, 100 units square, placed by its left edge so that the row's arithmetic
// (icon i at (s + 100)·i from the row's left edge) holds.
engine::GameObject* BuildTaskElement(engine::Scene& scene, engine::Transform* parent);

// The gameplay screen's row of tasks: the sliding row with its strip, and over it the frame that marks
// the task in progress (with its animation and shine).
TaskBar& BuildTaskRow(ScreenBuilder& b, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position);

}  // namespace screens
