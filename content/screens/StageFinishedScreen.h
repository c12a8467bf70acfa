#pragma once

namespace engine {
class GameObject;
}
class Window;

namespace screens {
class ScreenBuilder;

// The stage result screen: the title on its tinted plate, the outcome line, the reward line, the continue
// button and the two win bursts, over a dim backdrop. Returns its window.
Window& BuildStageFinishedScreen(ScreenBuilder& b, engine::GameObject& canvas);

}  // namespace screens
