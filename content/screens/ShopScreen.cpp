/*
 * Builds the shop popup as one hidden window with three page windows inside its panel, one per
 * skin type. AddPage fills a page through AddTile and hands the tiles' highlights to the roulette,
 * AddTab ties a page to its tab button, and BuildShopScreen gives the tabs to the ShopWindow on
 * the root. Pages are built before tabs because a tab keeps a pointer to its page. The skin type
 * passed down is what links a page's tiles, roulette, buy button and price.
 */
#include "content/screens/ShopScreen.h"

#include <string>
#include <vector>

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/GoldAmountLabel.h"
#include "game/economy/ShopWindow.h"
#include "game/economy/SkinCostLabel.h"
#include "game/economy/SkinWidget.h"
#include "game/economy/SkinsFakeRoulette.h"
#include "game/economy/UnlockSkinButton.h"
#include "game/tools/PhysicalButton.h"
#include "game/ui/DimWhenDisabled.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

namespace screens {
namespace {

// Every family shows nine tiles: the eight sold for gold and the video skin.
constexpr int kTiles = 9;
constexpr float kTile = 250.0f;
// A tile and a gap of 16. Three columns take 2 * 266 + 250 = 782 units of the page's 860.
constexpr float kTileStep = 266.0f;
constexpr float kPanelHeight = 1460.0f;
// Three rows starting here end 1082 units below the panel's top, which leaves 53 units above the
// buy button.
constexpr float kGridTop = -300.0f;  // from the panel's top

constexpr engine::Color kTileBase{0.82f, 0.86f, 0.92f, 1.0f};
constexpr engine::Color kLockedCover{0.1f, 0.12f, 0.2f, 0.42f};
constexpr engine::Color kVideoCover{0.42f, 0.2f, 0.78f, 0.3f};
constexpr engine::Color kVideo{0.55f, 0.28f, 0.9f, 1.0f};

// One tile: the skin's picture on a plate, the covers and icons of its locked states, the frame of the
// selected skin and the roulette's highlight (returned, off until the roulette lights it).
engine::GameObject& AddTile(ScreenBuilder& b, engine::GameObject& page, SkinType type, int id) {
    // Tiles fill rows of three from the left, with ids from 0. Id 5 is column 2 of row 1, so x =
    // (2 - 1) * 266 = 266 and y = -300 - 125 - 266 = -691.
    const glm::vec2 at{static_cast<float>(id % 3 - 1) * kTileStep,
                       kGridTop - kTile * 0.5f - static_cast<float>(id / 3) * kTileStep};
    const std::string name = "Skin" + std::to_string(id);
    engine::GameObject& tile = b.Image(name, page, anchors::top, at, {kTile, kTile}, kTileBase, "Rounded").gameObject();
    tile.AddComponent<engine::Button>();
    ScreenBuilder::SetClickSound(tile, ClickSound::Positive);
    auto& widget = tile.AddComponent<SkinWidget>();
    widget.type = type;
    widget.id = id;
    // Parts take no raycasts, so a press anywhere on the tile reaches the button on the tile
    // itself. They stack in the order of the calls below, which puts the covers over the picture
    // and the icons over the covers.
    auto part = [&](const char* what, glm::vec2 pos, glm::vec2 size, const engine::Color& color, const char* sprite) {
        engine::Image& image = b.Image(name + what, tile, anchors::center, pos, size, color, sprite);
        image.SetRaycastTarget(false);
        return &image.gameObject();
    };
    widget.unlockedState = part("Unlocked", {0, 0}, {kTile - 16, kTile - 16}, palette::panel, "Rounded");
    engine::Image& picture =
        b.Image(name + "Picture", tile, anchors::center, {0, 0}, {200, 200}, engine::colors::white);
    picture.SetRaycastTarget(false);
    widget.skinImage = &picture;
    widget.lockedState = part("Locked", {0, 0}, {kTile, kTile}, kLockedCover, "Rounded");
    widget.lockedIcon = part("LockedIcon", {75, -75}, {76, 76}, palette::lightText, "Lock");
    widget.lockedAdState = part("LockedAd", {0, 0}, {kTile, kTile}, kVideoCover, "Rounded");
    // The play symbol is a child of this icon, so it shows and hides with it and the widget needs
    // only one pointer.
    engine::GameObject* ad = part("LockedAdIcon", {0, -84}, {130, 66}, kVideo, "button");
    engine::Image& play =
        b.Image(name + "LockedAdPlay", *ad, anchors::center, {0, 0}, {46, 46}, palette::lightText, "Play");
    play.SetRaycastTarget(false);
    widget.lockedAdIcon = ad;
    // The check and its mark hang under the frame for the same reason: switching the frame
    // switches all three.
    widget.selectedState = part("Selected", {0, 0}, {kTile, kTile}, palette::success, "Frame");
    engine::Image& check = b.Image(name + "SelectedCheck", *widget.selectedState, anchors::center, {88, 88}, {70, 70},
                                   palette::success, "Circle");
    check.SetRaycastTarget(false);
    b.Image(name + "SelectedCheckMark", check.gameObject(), anchors::center, {0, 0}, {46, 46}, palette::lightText,
            "Check")
        .SetRaycastTarget(false);
    // Reaches 12 units past the tile on each side, less than the gap of 16, so a lit frame does
    // not touch the next tile.
    return *part("Highlight", {0, 0}, {kTile + 24, kTile + 24}, palette::gold, "Frame");
}

// A family's page: its tiles, the roulette over them and the gold purchase with its price as caption.
Window& AddPage(ScreenBuilder& b, engine::GameObject& panel, const std::string& name, SkinType type) {
    engine::GameObject& page = b.Element(name, panel, anchors::center, {0, 0}, {860, kPanelHeight});
    auto& group = page.AddComponent<engine::CanvasGroup>();
    // The group starts as in WindowRoot, but the page has a fixed size instead of covering its
    // parent.
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    Window& window = page.AddComponent<Window>();
    std::vector<engine::GameObject*> highlights;
    // The highlight at index i belongs to the tile with id i, and the roulette receives them in
    // that order.
    for (int id = 0; id < kTiles; ++id) highlights.push_back(&AddTile(b, page, type, id));
    auto& roulette = page.AddComponent<SkinsFakeRoulette>();
    roulette.type = type;
    roulette.rouletteHighlights = std::move(highlights);

    engine::Button& buy =
        b.Button(name + "UnlockButton", page, anchors::bottom, {0, 255}, {660, 140}, "", palette::gold, 54);
    ScreenBuilder::SetClickSound(buy.gameObject(), ClickSound::Purchase);
    buy.gameObject().AddComponent<UnlockSkinButton>().type = type;
    buy.gameObject().AddComponent<DimWhenDisabled>();
    // Used without a null check because Button has just made this label as its child.
    auto* caption = buy.gameObject().GetComponentInChildren<engine::TextLabel>();
    caption->gameObject().AddComponent<SkinCostLabel>().type = type;
    return window;
}

// A tab button: its plate in the active look while its page shows, in the inactive look otherwise.
ShopWindow::Tab AddTab(ScreenBuilder& b, engine::GameObject& panel, const std::string& name, float x,
                       const std::string& caption, Window& page) {
    engine::GameObject& go = b.Element(name, panel, anchors::top, {x, -200}, {250, 110});
    ShopWindow::Tab tab;
    tab.inactiveState =
        &b.Image(name + "Inactive", go, anchors::center, {0, 0}, {250, 110}, kTileBase, "button").gameObject();
    tab.activeState =
        &b.Image(name + "Active", go, anchors::center, {0, 0}, {250, 110}, palette::primary, "button").gameObject();
    // The button's own plate only catches the finger; the looks above show.
    go.AddComponent<engine::Image>().SetColor(engine::colors::clear);
    tab.button = &go.AddComponent<engine::Button>();
    ScreenBuilder::SetClickSound(go, ClickSound::Positive);
    // Made after both looks, so the caption stays on top whichever of them shows.
    b.Label(name + "Label", go, anchors::center, {0, 0}, {250, 110}, caption, 50, palette::text);
    tab.setWindow = &page;
    return tab;
}

}  // namespace

Window& BuildShopScreen(ScreenBuilder& b, engine::GameObject& canvas) {
    engine::GameObject& root = b.WindowRoot("ShopWindow", canvas);
    engine::GameObject& panel = b.PopupPanel(root, {880, kPanelHeight});
    b.Label("Title", panel, anchors::top, {-200, -85}, {400, 120}, "Shop", 84);
    engine::GameObject& gold = b.Element("ShopGold", panel, anchors::top, {220, -85}, {300, 100});
    // The coin covers 15 to 85 of the box's 300 units and the amount 90 to 290, so they do not
    // meet.
    b.Image("ShopGoldCoin", gold, anchors::left, {50, 0}, {70, 70}, palette::gold, "Coin");
    b.Label("ShopGoldAmount", gold, anchors::center, {40, 0}, {200, 90}, "0", 60)
        .gameObject()
        .AddComponent<GoldAmountLabel>();

    Window& teeth = AddPage(b, panel, "TeethPage", SkinType::Tooth);
    Window& gems = AddPage(b, panel, "GemsPage", SkinType::Gem);
    Window& chairs = AddPage(b, panel, "ChairsPage", SkinType::Chair);

    auto& shop = root.AddComponent<ShopWindow>();
    shop._teeth = AddTab(b, panel, "TeethTab", -270, "Teeth", teeth);
    shop._gems = AddTab(b, panel, "GemsTab", 0, "Gems", gems);
    shop._chairs = AddTab(b, panel, "ChairsTab", 270, "Chairs", chairs);
    // Tabs are 250 wide and 270 apart, which leaves gaps of 20; each separator stands in the
    // middle of one, 135 from the centre.
    shop.separatorLeft =
        &b.Image("SeparatorLeft", panel, anchors::top, {-135, -200}, {8, 80}, palette::secondary).gameObject();
    shop.separatorRight =
        &b.Image("SeparatorRight", panel, anchors::top, {135, -200}, {8, 80}, palette::secondary).gameObject();

    engine::GameObject& close =
        b.Button("ShopCloseButton", panel, anchors::bottom, {0, 100}, {380, 120}, "Close", palette::secondary, 56)
            .gameObject();
    close.AddComponent<WindowButton>();
    // This makes the button answer the back key, so the quit screen has to be built before the
    // shop, as BuildQuitGameScreen requires.
    close.AddComponent<PhysicalButton>();
    ScreenBuilder::SetClickSound(close, ClickSound::Negative);
    // GetComponent looks at the root alone, so this is the shop's own window and not one of its
    // pages.
    return *root.GetComponent<Window>();
}

}  // namespace screens
