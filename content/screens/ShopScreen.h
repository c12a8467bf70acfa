#pragma once

namespace engine {
class GameObject;
}
class Window;

namespace screens {
class ScreenBuilder;

// The shop popup: the player's gold, a tab per skin family (teeth, gems, chairs), each a page with the
// grid of its skins' tiles and the button that buys a random one for gold, and a close button that the
// back key also presses. Returns the shop's window.
Window& BuildShopScreen(ScreenBuilder& b, engine::GameObject& canvas);

}  // namespace screens
