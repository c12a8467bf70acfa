// The device's back key: offered to the publisher services first, then to the quit confirmation and
// to the back buttons of whatever popups are open.
#include "game/tools/PhysicalButton.h"

#include "../ui/ScreenTestScene.h"
#include "engine/ui/Button.h"
#include "game/tools/PhysicalButtonController.h"
#include "game/ui/QuitGameWindow.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

namespace screen_test {
namespace {

using screens::anchors::center;

class BackKey : public ScreenTest {
protected:
    PhysicalButtonController* controller = nullptr;
    Window* quit = nullptr;
    Window* options = nullptr;  // a blocking popup with a back button that closes it
    Window* shop = nullptr;     // another popup with a back button, not blocking
    engine::Button* shopBack = nullptr;

    // Builds the controller, the quit confirmation (first, as the game does) and two popups.
    void BuildScreens() {
        Build([&](screens::ScreenBuilder& b) {
            controller = &scene->CreateObject("Keys").AddComponent<PhysicalButtonController>();
            engine::GameObject& quitRoot = b.WindowRoot("Quit", b.Canvas("QuitCanvas", 40));
            auto& confirmation = quitRoot.AddComponent<QuitGameWindow>();
            quit = quitRoot.GetComponent<Window>();
            options = AddPopup(b, "Options", 30, nullptr);
            shop = AddPopup(b, "Shop", 20, &shopBack);
            confirmation.blockingPopUps = {quit, options};
        });
    }
    Window* AddPopup(screens::ScreenBuilder& b, const std::string& name, int order, engine::Button** back) {
        engine::GameObject& root = b.WindowRoot(name, b.Canvas(name + "Canvas", order));
        engine::Button& button = b.Button(name + "Back", root, center, {0, 0}, {300, 150}, "Back");
        button.gameObject().AddComponent<WindowButton>();
        button.gameObject().AddComponent<PhysicalButton>();
        if (back) *back = &button;
        return root.GetComponent<Window>();
    }
};

TEST_F(BackKey, OpensTheQuitConfirmationWhenNoBlockingPopupIsOpen) {
    BuildScreens();
    PressKey(engine::Key::Escape);
    EXPECT_TRUE(quit->IsOpened());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"ButtonPressed Escape"}));
    EXPECT_EQ(NKPSdk::activity().backPresses, 1);
    // While the confirmation is up the back key leaves it alone.
    PressKey(engine::Key::Escape);
    EXPECT_TRUE(quit->IsOpened());
}

TEST_F(BackKey, WithABlockingPopupOpenItClosesThePopupInsteadOfAskingToQuit) {
    BuildScreens();
    options->Open();
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(options->IsOpened());
    EXPECT_FALSE(quit->IsOpened());
}

TEST_F(BackKey, ClicksEveryOpenAndInteractableBackButtonAndNoOther) {
    BuildScreens();
    options->Open();
    shop->Open();
    PressKey(engine::Key::Escape);
    EXPECT_FALSE(options->IsOpened());
    EXPECT_FALSE(shop->IsOpened());

    shop->Open();
    shopBack->SetInteractable(false);
    PressKey(engine::Key::Escape);
    EXPECT_TRUE(shop->IsOpened());
    EXPECT_TRUE(quit->IsOpened());  // the shop does not block the confirmation
}

TEST_F(BackKey, APressTheServicesConsumeReachesNothing) {
    NKPSdk::settings().backPressConsumed = true;
    BuildScreens();
    options->Open();
    PressKey(engine::Key::Escape);
    EXPECT_TRUE(options->IsOpened());
    EXPECT_FALSE(quit->IsOpened());
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(NKPSdk::activity().backPresses, 1);
}

TEST_F(BackKey, OtherKeysAreRaisedAsTheyAreAndTheServicesAreNotAsked) {
    BuildScreens();
    controller->handledKeys = {engine::Key::B, engine::Key::Escape, engine::Key::C};
    Play("1 key B\n1 key Escape\n1 key C\n2 key C\n");
    // Escape ends the frame's checks: C is only heard in the next frame.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"ButtonPressed B", "ButtonPressed Escape", "ButtonPressed C"}));
    EXPECT_EQ(NKPSdk::activity().backPresses, 1);
    EXPECT_TRUE(quit->IsOpened());

    quit->Close();
    PressKey(engine::Key::B);
    EXPECT_FALSE(quit->IsOpened());
    EXPECT_EQ(NKPSdk::activity().backPresses, 1);
}

TEST_F(BackKey, KeysNotHandledAreNotRaised) {
    BuildScreens();
    PressKey(engine::Key::B);
    EXPECT_TRUE(events.lines.empty());
}

}  // namespace
}  // namespace screen_test
