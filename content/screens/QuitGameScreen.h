#pragma once

namespace engine {
class GameObject;
}
class QuitGameWindow;

namespace screens {
class ScreenBuilder;

// The quit confirmation: "Quit the game?" with quit and stay buttons, opened by the back key. Build it
// before the popups that have back-key buttons of their own: its back-key check must run before theirs,
// or a back press that closes a popup would find nothing open and ask to quit as well.
QuitGameWindow& BuildQuitGameScreen(ScreenBuilder& b, engine::GameObject& canvas);

}  // namespace screens
