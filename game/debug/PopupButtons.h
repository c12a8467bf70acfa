#pragma once

#include <vector>

namespace engine {
class Engine;
}
class ScreenButton;

// The buttons that close the popups which stop the game's flow until the player dismisses them (the
// new-client popup): those of the popups open for a second, for the bot to tap before anything else.
std::vector<ScreenButton*> PopupCloseButtons(const engine::Engine& engine);
