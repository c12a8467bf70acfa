/*
 * Lays out the main menu on one window root and attaches to each control the component that gives
 * it its behaviour. Buttons that open another window hold a pointer to it, so the options and
 * clients windows are built first and passed in. The menu's own window is returned in turn, for
 * the new-client popup that is built later. Positions are offsets from the anchored edge or
 * corner, so each group keeps to its side of the screen.
 */
#include "content/screens/MainMenuScreen.h"

#include "content/screens/ScreenBuilder.h"
#include "content/screens/StudioScreens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/OpenShopButton.h"
#include "game/economy/SkinReadyToUnlockNotification.h"
#include "game/services/NativeController.h"
#include "game/ui/BonusLevelLabel.h"
#include "game/ui/LinkButtons.h"
#include "game/ui/MainMenuWindow.h"
#include "game/ui/StageLabels.h"
#include "game/ui/StartGameButton.h"
#include "game/ui/UI_MoreAppsButton.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

namespace screens {
namespace {

// A line of text that opens a page: the label itself is the control.
template <class Link>
void AddLink(ScreenBuilder& b, engine::GameObject& parent, const char* name, glm::vec2 position, const char* text) {
    engine::TextLabel& label = b.Label(name, parent, anchors::bottom, position, {380, 80}, text, 38, palette::link);
    // There is no plate behind the text, so the label itself has to catch the touch for the button
    // on it to be pressed.
    label.SetRaycastTarget(true);
    engine::GameObject& go = label.gameObject();
    go.AddComponent<engine::Button>();
    // The Link type alone decides what a press does, so another link needs only its own component,
    // name, position and text.
    go.AddComponent<Link>();
    ScreenBuilder::SetClickSound(go, ClickSound::Positive);
}

}  // namespace

// Both windows are kept by address in the buttons below, so they must already exist and must live
// as long as the menu.
Window& BuildMainMenuScreen(ScreenBuilder& b, engine::GameObject& canvas, Window& options, Window& clients) {
    engine::GameObject& root = b.WindowRoot("MainMenuWindow", canvas);
    root.AddComponent<MainMenuWindow>();

    b.Label("Title", root, anchors::top, {0, -300}, {800, 170}, "Dentist Studio", 116, palette::lightText);
    b.Label("CurrentStageLabel", root, anchors::top, {0, -470}, {600, 100}, "Level 1", 72, palette::lightText)
        .gameObject()
        .AddComponent<CurrentStageLabel>();
    b.Label("BonusLevelLabel", root, anchors::top, {0, -570}, {500, 90}, "BONUS LEVEL", 60, palette::gold)
        .gameObject()
        .AddComponent<BonusLevelLabel>();

    AddStudioProgress(b, root);

    // The stage's client, waiting between the title and the play button.
    b.ClientFigure("ClientFigure", root, anchors::center, {0, -40}, 1.6f, true, false);

    // The publisher's cross-promotion card between the play button and the links, framed while shown.
    // The card is the campaign's surface; its frame, drawn over it, carries what the campaign shows.
    engine::Image& card = b.Image("NativeCampaign", root, anchors::bottom, {0, 390}, {600, 110}, palette::panel, "Rounded");
    // The frame is a sibling of the card, not its child, and is 20 units larger each way, which
    // leaves a border of 10 on every side. Icon and text hang under the frame, so they appear and
    // disappear together with it.
    engine::GameObject& frame = b.Element("NativeBorder", root, anchors::bottom, {0, 390}, {620, 130});
    b.Image("NativeFrame", frame, anchors::center, {0, 0}, {620, 130}, palette::gold, "Frame");
    b.Image("NativeIcon", frame, anchors::left, {70, 0}, {80, 80}, palette::gold, "Star");
    b.Label("NativeText", frame, anchors::center, {40, 0}, {460, 90}, "Try our other games!", 38);
    // The controller sits on the card but is given the frame as its border, which ties the two
    // siblings together.
    card.gameObject().AddComponent<NativeController>().border = &frame;

    b.Button("StartGameButton", root, anchors::bottom, {0, 560}, {640, 190}, "PLAY", palette::success, 96)
        .gameObject()
        .AddComponent<StartGameButton>();

    auto& openOptions =
        b.Button("OptionsButton", root, anchors::topRight, {-100, -110}, {120, 100}, "", palette::secondary, 44)
            .gameObject()
            .AddComponent<WindowButton>();
    // The icon lets touches through, so a press on the middle of the button still reaches the
    // button under it.
    b.Image("OptionsIcon", openOptions.gameObject(), anchors::center, {0, 0}, {70, 70}, palette::lightText, "gear")
        .SetRaycastTarget(false);
    // The target and the action go together: the action says what to do, the target to which
    // window.
    openOptions.target = &options;
    openOptions.action = WindowButton::Action::Open;

    // The clients met so far, at the top left across from the gear.
    auto& openClients =
        b.Button("ClientsButton", root, anchors::topLeft, {150, -110}, {220, 100}, "Clients", palette::primary, 46)
            .gameObject()
            .AddComponent<WindowButton>();
    openClients.target = &clients;
    openClients.action = WindowButton::Action::Open;

    // The shop, with the badge that pulses while a skin is affordable.
    engine::GameObject& shop =
        b.Button("OpenShopButton", root, anchors::bottomLeft, {170, 830}, {240, 130}, "Shop", palette::gold, 52)
            .gameObject();
    shop.AddComponent<OpenShopButton>();
    engine::Image& badge =
        b.Image("SkinReadyBadge", shop, anchors::topRight, {-10, -10}, {64, 64}, palette::danger, "Alert");
    // The badge overlaps the shop button's corner. Without this it would swallow presses that land
    // there.
    badge.SetRaycastTarget(false);
    badge.gameObject().AddComponent<SkinReadyToUnlockNotification>();
    b.Button("MoreAppsButton", root, anchors::bottomRight, {-170, 830}, {240, 130}, "More games", palette::primary, 44)
        .gameObject()
        .AddComponent<UI_MoreAppsButton>();

    // The links are 380 wide and centred 420 apart, so 40 units stay free between them and a touch
    // falls on one or the other.
    AddLink<PrivacyPolicyButton>(b, root, "PrivacyPolicyButton", {-210, 260}, "Privacy Policy");
    AddLink<TermsOfServiceButton>(b, root, "TermsOfServiceButton", {210, 260}, "Terms of Service");
    // Relies on WindowRoot having put a Window on the root, as the pointer is dereferenced without
    // a check.
    return *root.GetComponent<Window>();
}

}  // namespace screens
