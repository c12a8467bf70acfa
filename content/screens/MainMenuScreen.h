#pragma once

namespace engine {
class GameObject;
}
class Window;

namespace screens {
class ScreenBuilder;

// The main menu, shown while a spawned stage waits: the stage title and bonus badge, the start button,
// options (opens `options`), the clients collection (opens `clients`), the shop and more-apps buttons,
// and the privacy and terms links above the banner strip. Returns its window.
Window& BuildMainMenuScreen(ScreenBuilder& b, engine::GameObject& canvas, Window& options, Window& clients);

}  // namespace screens
