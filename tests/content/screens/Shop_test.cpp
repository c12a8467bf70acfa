// The shop as the player meets it in the main scene's screens: opened from the main menu's button on
// the teeth tab, its tiles showing what is owned, selected, locked or behind a video, the gold purchase
// with its price and its roulette, the badge on the shop button, and a selection that is still there
// when the game is started again on the same store. Every control is tapped by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/screens/MainScreens.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StagesController.h"
#include "game/debug/AutoPlayer.h"
#include "game/economy/GoldConfig.h"
#include "game/economy/GoldController.h"
#include "game/economy/OpenShopButton.h"
#include "game/economy/ShopWindow.h"
#include "game/economy/SkinCostLabel.h"
#include "game/economy/SkinReadyToUnlockNotification.h"
#include "game/economy/SkinWidget.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/SkinsController.h"
#include "game/economy/SkinsFakeRoulette.h"
#include "game/services/RemoteConfig.h"
#include "game/ui/LegalLinksConfig.h"
#include "game/ui/StartGameButton.h"
#include "game/ui/Window.h"
#include "game/wrapper/NKWrapper.h"
#include "sdk/NKPSdk.h"
#include "support/FakeRewardedVideos.h"

namespace {

std::vector<std::string> Names(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

SkinsConfig NineOfEach() {
    SkinsConfig c;
    c.assetName = "config";
    c.teethSkinsCosts = {0, 100, 150, 200};
    c.teethSkins = Names("tooth_", 9);
    c.teethSkinsSprites = Names("tile_tooth_", 9);
    c.teethSpotColorsForGems.assign(9, engine::colors::white);
    c.teethSprayParticleColorStart.assign(9, engine::colors::white);
    c.teethSprayParticleColorEnd.assign(9, engine::colors::white);
    c.gemsSkinsCosts = {0, 40};
    c.gemsSkins = Names("gem_", 9);
    c.gemSkinsSprites = Names("tile_gem_", 9);
    c.chairSkinsCosts = {0, 70};
    c.chairSkins = Names("chair_", 9);
    c.chairSkinsShopSprites = Names("tile_chair_", 9);
    return c;
}


class Shop : public ::testing::Test {
protected:
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    std::vector<StageConfig> stages{3};
    LegalLinksConfig links{"legal_links", "https://www.example.com/privacy", "https://www.example.com/terms"};
    SkinsConfig skinsConfig = NineOfEach();
    GoldConfig goldConfig;
    RemoteConfig features;
    FakeRewardedVideos videos;
    // One launch of the game: its own engine, so a test can start the game again on the same store.
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::Engine> engine;
    engine::ScriptedInput script;
    std::vector<bool> locations;      // SkinPurchaseLocation reports
    std::vector<bool> notifications;  // StudioUpgradeNotification reports
    void OnLocation(bool available) { locations.push_back(available); }
    void OnNotification(bool showing) { notifications.push_back(showing); }

    void SetUp() override {
        prefs.SetInt("FTUE", 0);  // a returning player: the stage waits behind the main menu
        for (std::size_t i = 0; i < stages.size(); ++i) stages[i].assetName = "stage_" + std::to_string(i);
        features.configurableFeatures = {{"improved_store_button", true}, {"unlocking_chairs", false}};
        container.BindWritable(stages);
        container.Bind(links);
        container.Bind(skinsConfig);
        container.Bind(goldConfig);
        container.Bind(features);
        SkinWidget::SkinPurchaseLocation.Subscribe(this, &Shop::OnLocation);
        SkinReadyToUnlockNotification::StudioUpgradeNotification.Subscribe(this, &Shop::OnNotification);
    }
    void TearDown() override {
        Close();
        SkinWidget::SkinPurchaseLocation.Unsubscribe(this, &Shop::OnLocation);
        SkinReadyToUnlockNotification::StudioUpgradeNotification.Unsubscribe(this, &Shop::OnNotification);
        const auto left = engine::StaticEventBase::EventsWithSubscribers();
        EXPECT_TRUE(left.empty()) << "still subscribed: " << (left.empty() ? "" : std::string(left.front()));
    }

    void Launch() {
        platform = std::make_unique<engine::Platform>();
        platform->ConfigureHeadless(9);
        engine = std::make_unique<engine::Engine>();
        platform->Install(*engine);
        engine->SetService<engine::PrefsStore>(&prefs);
        NKPSdk::Reset();
        NKWrapper::SetRewardedAds(&videos);
        engine->RegisterScene("Main", [this](engine::Scene& s) {
            s.SetContainer(&container);
            s.CreateObject("StagesController").AddComponent<StagesController>();
            s.CreateObject("GoldController").AddComponent<GoldController>();
            s.CreateObject("SkinsController").AddComponent<SkinsController>();
            BuildMainScreens(s);
        });
        engine->LoadScene("Main", true);
        Run(0.5);
    }
    void Close() {
        if (!engine) return;
        NKWrapper::SetRewardedAds(nullptr);
        engine->Shutdown();
        engine.reset();
        platform.reset();
        NKPSdk::Reset();
    }
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) engine->Frame(1.0 / 60);
    }
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* go = engine->Find(name);
        if (!go) ADD_FAILURE() << "no object " << name;
        return *go;
    }
    void Tap(const std::string& name) {
        const glm::vec2 at = Object(name).GetComponent<engine::RectTransform>()->screenRect().center();
        Play("1 down " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n2 up\n");
    }
    void Play(const std::string& text) {
        std::string error;
        auto parsed = engine::ScriptedInput::Parse(text, error, engine->time().frameCount());
        ASSERT_TRUE(parsed) << error;
        script = std::move(*parsed);
        engine->input().SetBackend(&script);
        while (engine->time().frameCount() < script.lastFrame()) engine->Frame(1.0 / 60);
    }
    ShopWindow& shop() { return *Object("ShopWindow").GetComponent<ShopWindow>(); }
    bool Clickable(const std::string& name) { return Object(name).GetComponent<engine::Button>()->IsInteractable(); }
    std::string Text(const std::string& name) {
        return Object(name).GetComponentInChildren<engine::TextLabel>()->text();
    }
    // The tile of skin `id` on the page of a family, by the family's page name.
    std::string Tile(const std::string& page, int id) { return TileObject(page, id).name(); }
    engine::GameObject& TileObject(const std::string& page, int id) {
        for (SkinWidget* w : engine->FindObjectsOfType<SkinWidget>())
            if (w->id == id && w->transform().parent() == &Object(page).transform()) return w->gameObject();
        ADD_FAILURE() << "no tile " << id << " on " << page;
        return Object(page);
    }
    SkinWidget& Widget(const std::string& page, int id) { return *TileObject(page, id).GetComponent<SkinWidget>(); }
    // "L" locked, "V" behind a video, "U" unlocked, "S" unlocked and selected, one letter per tile.
    std::string States(const std::string& page) {
        std::string out;
        for (int id = 0; id < 9; ++id) {
            const SkinWidget& w = Widget(page, id);
            const bool locked = w.lockedState->activeSelf() && w.lockedIcon->activeSelf();
            const bool video = w.lockedAdState->activeSelf() && w.lockedAdIcon->activeSelf();
            const bool unlocked = w.unlockedState->activeSelf();
            const char c = unlocked ? (w.selectedState->activeSelf() ? 'S' : 'U') : video ? 'V' : locked ? 'L' : '?';
            out += c;
        }
        return out;
    }
    std::string ClickableTiles(const std::string& page) {
        std::string out;
        for (int id = 0; id < 9; ++id) out += Widget(page, id).button()->interactable() ? '1' : '0';
        return out;
    }
};

TEST_F(Shop, OpensOnTheTeethTabEveryTimeAndSwitchesTabs) {
    Launch();
    EXPECT_FALSE(shop().window()->IsOpened());
    Tap("OpenShopButton");
    ASSERT_TRUE(shop().window()->IsOpened());
    auto expectTab = [&](const char* shownPage, bool teeth, bool gems, bool chairs, bool left, bool right) {
        EXPECT_EQ(Object("TeethPage").GetComponent<Window>()->IsOpened(), teeth) << shownPage;
        EXPECT_EQ(Object("GemsPage").GetComponent<Window>()->IsOpened(), gems) << shownPage;
        EXPECT_EQ(Object("ChairsPage").GetComponent<Window>()->IsOpened(), chairs) << shownPage;
        // A tab's button is off while its page shows, and it wears its active look.
        EXPECT_EQ(Clickable("TeethTab"), !teeth) << shownPage;
        EXPECT_EQ(Clickable("GemsTab"), !gems) << shownPage;
        EXPECT_EQ(Clickable("ChairsTab"), !chairs) << shownPage;
        EXPECT_EQ(shop()._teeth.activeState->activeSelf(), teeth) << shownPage;
        EXPECT_EQ(shop()._teeth.inactiveState->activeSelf(), !teeth) << shownPage;
        EXPECT_EQ(shop()._chairs.activeState->activeSelf(), chairs) << shownPage;
        EXPECT_EQ(shop().separatorLeft->activeSelf(), left) << shownPage;
        EXPECT_EQ(shop().separatorRight->activeSelf(), right) << shownPage;
    };
    expectTab("teeth", true, false, false, false, true);
    Tap("GemsTab");
    expectTab("gems", false, true, false, false, false);
    Tap("ChairsTab");
    expectTab("chairs", false, false, true, true, false);
    // Closed and opened again: the teeth tab, whatever was shown last.
    Tap("ShopCloseButton");
    EXPECT_FALSE(shop().window()->IsOpened());
    Run(0.5);
    Tap("OpenShopButton");
    expectTab("teeth again", true, false, false, false, true);
    // The back key closes the shop, and the quit question stays away while it is open.
    Play("1 key Escape\n");
    EXPECT_FALSE(shop().window()->IsOpened());
    EXPECT_FALSE(Object("QuitGameWindow").GetComponent<Window>()->IsOpened());
}

// A scene may leave the chairs tab out: the shop then switches between teeth and gems only, and never
// touches the chairs' objects.
TEST_F(Shop, WithoutAChairsPageTheShopSwitchesBetweenTeethAndGemsOnly) {
    Launch();
    ShopWindow::Tab chairs = shop()._chairs;
    shop()._chairs = {};
    shop().OnShopWindowRequested();
    EXPECT_EQ(shop().shownTab(), SkinType::Tooth);
    shop().ShowTab(SkinType::Chair);
    EXPECT_EQ(shop().shownTab(), SkinType::Tooth);
    shop().ShowTab(SkinType::Gem);
    EXPECT_EQ(shop().shownTab(), SkinType::Gem);
    EXPECT_TRUE(Object("GemsPage").GetComponent<Window>()->IsOpened());
    EXPECT_FALSE(Object("TeethPage").GetComponent<Window>()->IsOpened());
    // The chairs' page and looks are as they were built: never opened, both looks untouched.
    EXPECT_FALSE(chairs.setWindow->IsOpened());
    EXPECT_TRUE(chairs.activeState->activeSelf());
    EXPECT_TRUE(chairs.inactiveState->activeSelf());
    shop()._chairs = chairs;
}

TEST_F(Shop, TilesShowOwnedSelectedLockedAndVideoSkins) {
    prefs.SetString("UnlockedTeeth", "0;3");
    prefs.SetInt("SelectedToothSkin", 3);
    Launch();
    Tap("OpenShopButton");
    EXPECT_EQ(States("TeethPage"), "ULLSLLLLV");
    // Owned tiles and the video tile take the finger; the other locked ones do not.
    EXPECT_EQ(ClickableTiles("TeethPage"), "100100001");
    EXPECT_EQ(States("GemsPage"), "SLLLLLLLV");
    EXPECT_EQ(Widget("TeethPage", 4).skinImage->sprite(), "tile_tooth_4");
    EXPECT_EQ(Widget("ChairsPage", 2).skinImage->sprite(), "tile_chair_2");

    // Tapping an owned tile selects it; a locked one does nothing.
    Tap(Tile("TeethPage", 0));
    EXPECT_EQ(States("TeethPage"), "SLLULLLLV");
    Tap(Tile("TeethPage", 5));
    EXPECT_EQ(States("TeethPage"), "SLLULLLLV");
    EXPECT_EQ(SkinsController::instance()->GetSelectedSkinId(SkinType::Tooth), 0);
}

TEST_F(Shop, TheVideoTileOffersAVideoAndItsPageReportsWhetherOneCanShow) {
    Launch();
    videos.available = false;
    Tap("OpenShopButton");
    // The teeth page opened with its video tile locked: one report, no video available.
    EXPECT_EQ(locations, std::vector<bool>{false});
    videos.available = true;
    Tap("GemsTab");
    EXPECT_EQ(locations, (std::vector<bool>{false, true}));
    Tap(Tile("GemsPage", 8));
    ASSERT_TRUE(videos.pending);
    std::exchange(videos.pending, {})(true);
    Run(0.1);
    EXPECT_EQ(States("GemsPage"), "ULLLLLLLS");
    // Owned now, the tile selects like any other and its page reports nothing more.
    Tap("TeethTab");
    Tap("GemsTab");
    EXPECT_EQ(locations.size(), 3u);  // the teeth page's video tile, still locked
}

TEST_F(Shop, AGoldPurchaseRunsTheRouletteOverTheLockedSkinsThenSelectsTheNewOne) {
    prefs.SetInt("Gold", 250);
    prefs.SetString("UnlockedTeeth", "0;1;2");
    Launch();
    Tap("OpenShopButton");
    EXPECT_EQ(Text("TeethPageUnlockButton"), "UNLOCK $200");  // three owned: entry 3 of 0, 100, 150, 200
    ASSERT_TRUE(Clickable("TeethPageUnlockButton"));
    const auto& roulette = *Object("TeethPage").GetComponent<SkinsFakeRoulette>();
    EXPECT_EQ(roulette.toBeUnlockedSkins(), (std::vector<int>{3, 4, 5, 6, 7}));

    Tap("TeethPageUnlockButton");
    // Pending: the button is off, no tile looks selected, and the highlight jumps over locked skins.
    EXPECT_FALSE(Object("TeethPageUnlockButton").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(States("TeethPage").find('S'), std::string::npos);
    std::vector<int> lit;
    for (int frame = 0; frame < 80; ++frame) {
        engine->Frame(1.0 / 60);
        const int shown = roulette.currentHighlight();
        if (shown >= 0 && (lit.empty() || lit.back() != shown)) lit.push_back(shown);
        int on = 0;
        for (engine::GameObject* h : roulette.rouletteHighlights) on += h->activeSelf() ? 1 : 0;
        EXPECT_LE(on, 1);
    }
    ASSERT_FALSE(lit.empty());
    for (int id : lit) EXPECT_TRUE(id >= 3 && id <= 7) << id;
    EXPECT_EQ(GoldController::GetCurrentGoldAmount(), 250);  // spent only when the unlock completes
    Run(0.2);
    // 1.5 s on: the roulette is out, the new skin owned and selected, the price walked on.
    EXPECT_EQ(roulette.currentHighlight(), -1);
    const int bought = SkinsController::instance()->GetSelectedSkinId(SkinType::Tooth);
    EXPECT_TRUE(bought >= 3 && bought <= 7) << bought;
    std::string expected = "UUULLLLLV";
    expected[static_cast<std::size_t>(bought)] = 'S';
    EXPECT_EQ(States("TeethPage"), expected);
    EXPECT_EQ(GoldController::GetCurrentGoldAmount(), 50);
    // Four owned: the table is back at its entry 0, a price of 0, so nothing more is for sale.
    EXPECT_EQ(Text("TeethPageUnlockButton"), "More coming Soon");
}

TEST_F(Shop, WhenTheTableReachesAFreeEntryTheFamilySellsNoMore) {
    prefs.SetInt("Gold", 500);
    prefs.SetString("UnlockedGems", "0;1");  // two owned: entry 0 of 0, 40
    Launch();
    Tap("OpenShopButton");
    Tap("GemsTab");
    EXPECT_EQ(Text("GemsPageUnlockButton"), "More coming Soon");
    EXPECT_FALSE(Object("GemsPageUnlockButton").GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(SkinCostLabel::TextFor(150), "UNLOCK $150");
}

TEST_F(Shop, TheSelectionSurvivesAGameStartedAgainOnTheSameStore) {
    prefs.SetString("UnlockedChairs", "0;4");
    Launch();
    Tap("OpenShopButton");
    Tap("ChairsTab");
    Tap(Tile("ChairsPage", 4));
    EXPECT_EQ(States("ChairsPage"), "ULLLSLLLV");
    Close();
    Launch();
    Tap("OpenShopButton");
    Tap("ChairsTab");
    EXPECT_EQ(States("ChairsPage"), "ULLLSLLLV");
    EXPECT_EQ(SkinsController::instance()->GetCurrentChairSprite(), "chair_4");
}

TEST_F(Shop, TheBadgeShowsWhenASkinIsAffordableAndTheButtonWigglesOnlyWithItsFeature) {
    auto badge = [&]() -> SkinReadyToUnlockNotification& {
        return *Object("SkinReadyBadge").GetComponent<SkinReadyToUnlockNotification>();
    };
    for (bool improved : {true, false}) {
        SCOPED_TRACE(improved);
        features.configurableFeatures[0].featureState = improved;
        prefs.SetInt("Gold", 0);
        notifications.clear();
        Launch();
        // No gold: hidden, and the reminders hear nothing.
        EXPECT_FALSE(badge().isShowing());
        EXPECT_TRUE(notifications.empty());
        EXPECT_EQ(Object("SkinReadyBadge").GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
        GoldController::Instance()->AddGold(39);
        EXPECT_FALSE(badge().isShowing());
        EXPECT_EQ(notifications.back(), false);
        GoldController::Instance()->AddGold(1);  // 40: the gems' price
        EXPECT_TRUE(badge().isShowing());
        EXPECT_EQ(notifications.back(), true);
        EXPECT_EQ(Object("SkinReadyBadge").GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
        EXPECT_EQ(Object("OpenShopButton").GetComponent<OpenShopButton>()->isAnimating(), improved);
        Run(0.2);
        const glm::vec3 scale = Object("OpenShopButton").transform().localScale();
        EXPECT_EQ(scale.x != 1.0f, improved);
        Close();
    }
}

TEST_F(Shop, ChairPricesCountForTheBadgeOnlyWithTheirFeature) {
    skinsConfig.gemsSkinsCosts = {0, 400};
    skinsConfig.teethSkinsCosts = {0, 400};
    prefs.SetInt("Gold", 100);  // enough for a chair (70) only
    for (bool chairs : {false, true}) {
        SCOPED_TRACE(chairs);
        features.configurableFeatures[1].featureState = chairs;
        Launch();
        EXPECT_EQ(Object("SkinReadyBadge").GetComponent<SkinReadyToUnlockNotification>()->isShowing(), chairs);
        Close();
    }
}

// The bot between stages: with gold for several skins it opens the shop, buys in every family it can
// afford, one purchase after another's roulette, closes the shop and starts the stage.
TEST_F(Shop, TheBotBuysWhatItsGoldAffordsClosesTheShopAndPlaysOn) {
    prefs.SetInt("Gold", 250);  // teeth 100 and 150 (entries 1, 2), gems 40, chairs 70: not all of them
    Launch();
    AutoPlayer bot(*engine);
    engine->input().SetBackend(&bot);
    int starts = 0;
    struct Starts {
        int* n;
        void On() { ++*n; }
    } counter{&starts};
    StartGameButton::RequestGameStart.Subscribe(&counter, &Starts::On);
    for (int frame = 0; frame < 20 * 60 && starts == 0; ++frame) engine->Frame(1.0 / 60);
    StartGameButton::RequestGameStart.Unsubscribe(&counter, &Starts::On);
    engine->input().SetBackend(nullptr);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(shop().window()->IsOpened());
    const int spent = 250 - GoldController::GetCurrentGoldAmount();
    EXPECT_GT(spent, 0);
    // What is left buys nothing more in any family.
    for (SkinType type : kSkinFamilies) {
        const int price = SkinsController::instance()->GetCurrentSkinCost(type);
        EXPECT_TRUE(price == 0 || price > GoldController::GetCurrentGoldAmount()) << engine::EnumToString(type);
    }
    int bought = 0;
    for (SkinType type : kSkinFamilies)
        bought += static_cast<int>(SkinsController::instance()->GetSkinsIds(type).size()) - 1;
    EXPECT_GE(bought, 2);
}

}  // namespace
