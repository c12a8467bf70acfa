#pragma once

namespace engine {
class GameObject;
}
class ContinueButton;
class QuitGameWindow;

namespace screens {
class ScreenBuilder;

// The studio's screens over the stage's: the progression screen after a stage, the gift of a paid
// upgrade, the level reward and the upgraded studio. Each on its own canvas at `sortingOrder` and up;
// the back key leaves them to their own controls.
void BuildStudioScreens(ScreenBuilder& b, int sortingOrder, QuitGameWindow& quit);

// The result screen's gold offer above its continue control, which leads through the progression screen
// after a win while the studio can still grow.
void AddResultScreenOffers(ScreenBuilder& b, engine::GameObject& resultWindow, ContinueButton& resultContinue);

// The skip offer on the gameplay screen, low on the left.
void AddSkipLevelButton(ScreenBuilder& b, engine::GameObject& gameplayWindow);

// The studio's level on the main menu: the progress toward the next upgrade and the profit it gives.
void AddStudioProgress(ScreenBuilder& b, engine::GameObject& mainMenuWindow);

}  // namespace screens
