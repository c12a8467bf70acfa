#pragma once

namespace engine {
class GameObject;
}
class Window;

namespace screens {
class ScreenBuilder;

// The screen over a stage in play: restart at the top left, the gold counter at the top right, the
// stage's progress strip, the task row and the stress panel across the top. It has no backdrop: the
// mouth below it takes the touches. Returns its window.
Window& BuildGameplayScreen(ScreenBuilder& b, engine::GameObject& canvas);

}  // namespace screens
