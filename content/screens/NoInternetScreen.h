#pragma once

namespace engine {
class GameObject;
}
class Window;

namespace screens {
class ScreenBuilder;

// The popup that tells the player there is no internet connection, with an OK button that the back
// key also presses. Returns its window.
Window& BuildNoInternetScreen(ScreenBuilder& b, engine::GameObject& canvas);

}  // namespace screens
