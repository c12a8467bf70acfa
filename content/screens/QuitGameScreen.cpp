#include "content/screens/QuitGameScreen.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/QuitGameButton.h"
#include "game/ui/QuitGameWindow.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

namespace screens {

QuitGameWindow& BuildQuitGameScreen(ScreenBuilder& b, engine::GameObject& canvas) {
    engine::GameObject& root = b.WindowRoot("QuitGameWindow", canvas);
    auto& quit = root.AddComponent<QuitGameWindow>();
    engine::GameObject& panel = b.PopupPanel(root, {800, 560});
    b.Label("Question", panel, anchors::top, {0, -140}, {720, 140}, "Quit the game?", 72);
    engine::GameObject& quitButton =
        b.Button("QuitGameButton", panel, anchors::bottom, {-190, 130}, {320, 140}, "Quit", palette::danger)
            .gameObject();
    quitButton.AddComponent<QuitGameButton>();
    ScreenBuilder::SetClickSound(quitButton, ClickSound::Negative);
    // No back-key button here: the back key that opened this window would close it again at once.
    engine::GameObject& stay =
        b.Button("StayButton", panel, anchors::bottom, {190, 130}, {320, 140}, "Stay").gameObject();
    stay.AddComponent<WindowButton>();
    ScreenBuilder::SetClickSound(stay, ClickSound::Negative);
    // While the confirmation is up, the back key leaves it alone.
    quit.blockingPopUps.push_back(root.GetComponent<Window>());
    return quit;
}

}  // namespace screens
