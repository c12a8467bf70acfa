/*
 * Checks that the no-internet popup opens when the network check asks for it, closes by its
 * button, and is out of reach once destroyed.
 */
#include "game/wrapper/NoInternetWindow.h"

#include "ScreenTestScene.h"
#include "engine/ui/Button.h"
#include "game/ui/Window.h"
#include "game/wrapper/NetworkCheck.h"

namespace screen_test {
namespace {

class NoInternet : public ScreenTest {};

TEST_F(NoInternet, AServiceRequestOpensItAndItsButtonClosesIt) {
    NoInternetWindow* popup = nullptr;
    Build([&](screens::ScreenBuilder& b) {
        engine::GameObject& root = b.WindowRoot("NoInternetWindow", b.Canvas("Canvas", 0));
        popup = &root.AddComponent<NoInternetWindow>();
        // Set inside the batch, so the popup already has its button when it wakes.
        popup->closeButton = &b.Button("Ok", root, screens::anchors::center, {0, 0}, {300, 150}, "OK");
    });
    NetworkCheck* check = NetworkCheck::Instance(engine);
    EXPECT_FALSE(popup->window()->IsOpened());
    check->ShowNoInternetConnectionMessage();
    EXPECT_TRUE(popup->window()->IsOpened());
    Click(popup->closeButton->gameObject());
    EXPECT_FALSE(popup->window()->IsOpened());

    // Once the popup is gone, a request reaches nobody.
    scene->Destroy(popup->gameObject());
    RunFrames(1);
    EXPECT_EQ(check->ShowNoInternetMessage.handlerCount(), 1u);
    // Nothing is checked after this call: it only has to return normally with the popup gone.
    check->ShowNoInternetConnectionMessage();
}

}  // namespace
}  // namespace screen_test
