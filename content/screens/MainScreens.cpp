#include "content/screens/MainScreens.h"

#include "content/screens/ClientsScreens.h"
#include "content/screens/DebugScreen.h"
#include "content/screens/GameplayScreen.h"
#include "content/screens/MainMenuScreen.h"
#include "content/screens/NoInternetScreen.h"
#include "content/screens/OptionsScreen.h"
#include "content/screens/QuitGameScreen.h"
#include "content/screens/ScreenBuilder.h"
#include "content/screens/ShopScreen.h"
#include "content/screens/StageFinishedScreen.h"
#include "content/screens/StudioScreens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TouchBlock.h"
#include "game/debug/HideDebugOnProd.h"
#include "game/tools/PhysicalButtonController.h"
#include "game/ui/QuitGameWindow.h"
#include "game/ui/SetBannerHeight.h"

namespace {

// Sorting orders of the screens' canvases.
enum Layer : int {
    Gameplay = 0,
    Emojis = 5,
    MainMenu = 10,
    ClientsCollection = 15,
    StageFinished = 20,
    Studio = 21,  // 21 to 23: the progression screen, the gift and the reward, the upgraded studio
    Shop = 24,
    ClientUnlocked = 26,  // the popup greets a new client over whatever is open
    TouchBlocker = 25,
    Options = 30,
    QuitGame = 40,
    NoInternet = 50,
    Banner = 100,
    Debug = 200
};

// The room along the bottom that the banner advert takes (the banner service draws its strip): an
// invisible element screens can lay out against; it catches no touches.
void BuildBannerPlaceholder(screens::ScreenBuilder& b) {
    engine::GameObject& canvas = b.Canvas("BannerCanvas", Banner);
    engine::GameObject& strip = b.Element("BannerPlaceholder", canvas, screens::anchors::bottom, {0, 0}, {0, 50});
    auto* rect = strip.GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    auto& image = strip.AddComponent<engine::Image>();
    image.SetColor(engine::colors::clear);
    image.SetRaycastTarget(false);
    strip.AddComponent<SetBannerHeight>();
}

// A clear plate over the screens that takes every touch while a stage winds down to its result.
void BuildTouchBlock(screens::ScreenBuilder& b) {
    engine::GameObject& plate = b.Stretch("TouchBlock", b.Canvas("TouchBlockCanvas", TouchBlocker));
    plate.AddComponent<engine::Image>().SetColor(engine::colors::clear);
    plate.AddComponent<engine::CanvasGroup>();
    plate.AddComponent<TouchBlock>();
}

}  // namespace

void BuildMainScreens(engine::Scene& scene) {
    scene.BeginBatch();
    screens::ScreenBuilder b(scene);
    scene.CreateObject("PhysicalButtonController").AddComponent<PhysicalButtonController>();

    // The quit confirmation is made first so that its back-key check runs before the popups' back buttons.
    QuitGameWindow& quit = screens::BuildQuitGameScreen(b, b.Canvas("QuitGameCanvas", QuitGame));
    Window& options = screens::BuildOptionsScreen(b, b.Canvas("OptionsCanvas", Options));
    Window& noInternet = screens::BuildNoInternetScreen(b, b.Canvas("NoInternetCanvas", NoInternet));
    quit.blockingPopUps.push_back(&options);
    quit.blockingPopUps.push_back(&noInternet);
    quit.blockingPopUps.push_back(&screens::BuildShopScreen(b, b.Canvas("ShopCanvas", Shop)));

    Window& clients = screens::BuildClientsCollectionScreen(b, b.Canvas("ClientsCollectionCanvas", ClientsCollection));
    quit.blockingPopUps.push_back(&clients);

    screens::BuildGameplayScreen(b, b.Canvas("GameplayCanvas", Gameplay));
    screens::BuildEmojiSlots(b, b.Canvas("EmojisCanvas", Emojis));
    Window& mainMenu = screens::BuildMainMenuScreen(b, b.Canvas("MainMenuCanvas", MainMenu), options, clients);
    quit.blockingPopUps.push_back(
        &screens::BuildClientUnlockedScreen(b, b.Canvas("ClientUnlockedCanvas", ClientUnlocked), mainMenu));
    screens::BuildStageFinishedScreen(b, b.Canvas("StageFinishedCanvas", StageFinished));
    screens::BuildStudioScreens(b, Studio, quit);
    BuildTouchBlock(b);
    BuildBannerPlaceholder(b);
    engine::GameObject& debug = b.Canvas("DebugCanvas", Debug);
    debug.AddComponent<HideDebugOnProd>();
    screens::BuildDebugScreen(b, debug);
    scene.EndBatch();
}
