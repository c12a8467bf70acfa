#pragma once

namespace engine {
class GameObject;
}
class Window;

namespace screens {

class ScreenBuilder;

// The testers' debug screen: the configuration inspector, the A/B switchboard, the free skip and the
// stored-stage control, on a window the developer panel opens and closes (the panel is its view; the
// screen itself draws nothing over the game). A release build leaves the whole canvas inactive.
Window& BuildDebugScreen(ScreenBuilder& b, engine::GameObject& canvas);

}  // namespace screens
