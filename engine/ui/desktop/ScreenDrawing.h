#pragma once

#include <glm/vec2.hpp>
#include <string_view>

namespace engine {

class Engine;
class UiPainter;

// Draws every screen of the engine's loaded scenes as the draw list has them (see DrawList.h), in
// order: images with their picture, colour and fill, labels with their text, each with the alpha its
// groups give it, so the windows' fades show. Between the painter's Begin and End. Returns how many
// elements it drew.
int DrawScreens(Engine& engine, UiPainter& painter);

// What the window shows while the game draws nothing at all (no camera, no screen, as while the first
// scene loads): the title and a ring filling up, so the window never looks hung.
void DrawIdleScreen(UiPainter& painter, glm::vec2 screenSize, std::string_view title, double seconds);

}  // namespace engine
