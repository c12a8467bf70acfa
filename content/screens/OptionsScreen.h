#pragma once

namespace engine {
class GameObject;
}
class Window;

namespace screens {
class ScreenBuilder;

// The options popup: a panel with its title, room for the settings toggles, and a close button that
// the back key also presses. Returns the options window.
Window& BuildOptionsScreen(ScreenBuilder& b, engine::GameObject& canvas);

}  // namespace screens
