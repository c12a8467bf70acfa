// Skins: the price table walk, the stored lists and selections (also damaged ones), gold and video
// unlocks with their delayed completion, and the gold they spend.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/economy/GoldConfig.h"
#include "game/economy/GoldController.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/SkinsController.h"
#include "game/economy/StoredSkinIds.h"
#include "game/services/RemoteConfig.h"
#include "game/wrapper/NKWrapper.h"
#include "support/FakeRewardedVideos.h"

namespace {

// Uses the same formatter as the controller's stored lists, so an announced list and a stored one
// read alike: {0, 5} becomes "0;5".
std::string Join(const std::vector<int>& ids) { return StoredSkinIds::Format(ids); }

// What the skins controller announces, in order: "unlocked Tooth 0;5", "started Tooth",
// "bought Tooth 5 100", "price Tooth 250", "selected Gem 3", "look chair_2", "rv started", "reward 1".
struct SkinEvents {
    // Filled in the order the events arrive, so a test that compares the whole vector checks the
    // order as well as the content.
    std::vector<std::string> lines;
    void OnUnlocked(SkinType t, const std::vector<int>& ids) { Add("unlocked", t, Join(ids)); }
    void OnStarted(SkinType t) { Add("started", t, ""); }
    void OnBought(SkinType t, int id, int cost) { Add("bought", t, std::to_string(id) + " " + std::to_string(cost)); }
    void OnPrice(SkinType t, int price) { Add("price", t, std::to_string(price)); }
    void OnSelected(SkinType t, int id) { Add("selected", t, std::to_string(id)); }
    void OnLook(const std::string& name) { lines.push_back("look " + name); }
    void OnRvStarted() { lines.push_back("rv started"); }
    void OnRvCompleted() { lines.push_back("rv completed"); }
    void OnReward(bool watched) { lines.push_back(std::string("reward ") + (watched ? "1" : "0")); }
    // The separating space is added only when there is something after it, so "started Tooth"
    // carries no trailing blank that the expected lines would have to repeat.
    void Add(const char* what, SkinType t, const std::string& rest) {
        lines.push_back(std::string(what) + " " + std::string(engine::EnumToString(t)) +
                        (rest.empty() ? "" : " " + rest));
    }
    // Hands each event and its handler to f. SetUp subscribes through this list and TearDown
    // unsubscribes through it, so an event added here is covered on both sides, and one subscribed
    // elsewhere would be left behind.
    template <class F>
    void Each(F&& f) {
        f(SkinsController::UnlockedSkinsChanged, &SkinEvents::OnUnlocked);
        f(SkinsController::SkinUnlockingStarted, &SkinEvents::OnStarted);
        f(SkinsController::SkinUnlocked, &SkinEvents::OnBought);
        f(SkinsController::SkinPriceChanged, &SkinEvents::OnPrice);
        f(SkinsController::SkinSelected, &SkinEvents::OnSelected);
        f(SkinsController::ToothMaterialChanged, &SkinEvents::OnLook);
        f(SkinsController::GemSkinObjectChanged, &SkinEvents::OnLook);
        f(SkinsController::ChairSpriteChanged, &SkinEvents::OnLook);
        f(SkinsController::SkinForAdPurchaseStarted, &SkinEvents::OnRvStarted);
        f(SkinsController::SkinForAdPurchaseCompleted, &SkinEvents::OnRvCompleted);
        f(SkinsController::RewardUnlocked, &SkinEvents::OnReward);
    }
};


// The number in a name is its position in the list, so Names("gem_", 9) gives "gem_0" to "gem_8"
// and an expected "look gem_3" can only come from skin id 3.
std::vector<std::string> Names(const char* prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// Valid ids are 0 to 8. The three price tables differ in length on purpose of the arithmetic: the
// price is the entry at the count of owned skins, without id 8, modulo the length. With only id 0
// owned that is entry 1 of the teeth (100), entry 1 of the gems (40) and entry 0 of the chairs
// (70).
SkinsConfig NineOfEach() {
    SkinsConfig c;
    c.assetName = "config";
    c.teethSkinsCosts = {500, 100, 250};
    c.teethSkins = Names("tooth_", 9);
    c.teethSkinsSprites = Names("tile_tooth_", 9);
    // The colour lists run parallel to teethSkins and need an entry per skin; Problems() reports a
    // shorter one.
    c.teethSpotColorsForGems.assign(9, engine::colors::white);
    c.teethSprayParticleColorStart.assign(9, engine::colors::white);
    c.teethSprayParticleColorEnd.assign(9, engine::colors::white);
    c.gemsSkinsCosts = {0, 40};
    c.gemsSkins = Names("gem_", 9);
    c.gemSkinsSprites = Names("tile_gem_", 9);
    c.chairSkinsCosts = {70};
    c.chairSkins = Names("chair_", 9);
    c.chairSkinsShopSprites = Names("tile_chair_", 9);
    return c;
}

class SkinsTest : public ::testing::Test {
protected:
    // A power of two, so frame times add up without rounding error and the waits around a deadline
    // stay exact to the frame.
    static constexpr double kFrame = 1.0 / 64.0;

    SkinsConfig config = NineOfEach();
    GoldConfig goldConfig;
    RemoteConfig features;
    engine::di::Container container;
    // Belongs to the fixture and not to the engine, so what one launch stores is there for the
    // next launch in the same test.
    engine::MemoryPrefs memory;
    SkinEvents events;
    FakeRewardedVideos* videos = nullptr;
    // One launch of the game: its own engine, so a test can close the game and open it again.
    std::unique_ptr<engine::Platform> platform;
    // Declared after the platform it is installed on, so it is also destroyed before it; Close()
    // keeps the same order.
    std::unique_ptr<engine::Engine> engine;
    // The scene owns the component. After Close() this pointer, like gold and videos, is stale
    // until the next Launch() sets it again.
    SkinsController* skins = nullptr;
    GoldController* gold = nullptr;

    // Subscribes before any launch, so the announcements made while the scene starts are recorded
    // too.
    void SetUp() override {
        container.Bind(config);
        container.Bind(goldConfig);
        container.Bind(features);
        events.Each([this](auto& event, auto handler) { event.Subscribe(&events, handler); });
    }
    // The game closes first, so its components are gone before the subscriber check. The events
    // are static and outlive the test: a subscriber left in one would be called during a later
    // test, after its object was destroyed.
    void TearDown() override {
        Close();
        events.Each([this](auto& event, auto handler) { event.Unsubscribe(&events, handler); });
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // Starts the scene on `store` (the in-memory one unless told) and runs its first frame.
    void Launch(engine::PrefsStore* store = nullptr, std::uint64_t seed = 9) {
        platform = std::make_unique<engine::Platform>();
        platform->ConfigureHeadless(seed);
        engine = std::make_unique<engine::Engine>();
        platform->Install(*engine);
        // The store is set before the scene loads, because the controllers restore gold, lists and
        // selections from it as they start.
        engine->SetService<engine::PrefsStore>(store ? store : &memory);
        engine->RegisterScene("Skins", [this](engine::Scene& s) {
            s.SetContainer(&container);
            gold = &s.CreateObject("Gold").AddComponent<GoldController>();
            skins = &s.CreateObject("Skins").AddComponent<SkinsController>();
            videos = &s.CreateObject("Videos").AddComponent<FakeRewardedVideos>();
        });
        engine->LoadScene("Skins", true);
        // The fake is created by the scene callback, so it can be handed to the wrapper only once
        // the scene has loaded.
        NKWrapper::SetRewardedAds(videos);
        Step();
    }
    // May be called again after a test has closed the game itself, as TearDown does; without an
    // engine it returns at once.
    void Close() {
        if (!engine) return;
        // The wrapper holds a plain pointer to a component of the scene, so it is cleared before
        // Shutdown destroys that component.
        NKWrapper::SetRewardedAds(nullptr);
        engine->Shutdown();
        engine.reset();
        platform.reset();
        // A leftover instance would show up here, in the test that caused it, and not in the next
        // launch.
        EXPECT_EQ(SkinsController::instance(), nullptr);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.2 s is 12.8 frames and runs 13.
    void Wait(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }
    // The default text tells a key that was never written from one that holds a value. It reads
    // the in-memory store only, not a store passed to Launch().
    std::string Stored(const std::string& key) const { return memory.GetString(key, "(absent)"); }
};

TEST_F(SkinsTest, AFirstLaunchOwnsSkinZeroOfEachFamilyAndAnnouncesItAll) {
    Launch();
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"price Tooth 100", "price Gem 40", "price Chair 70", "unlocked Tooth 0",
                                        "selected Tooth 0", "look tooth_0", "unlocked Gem 0", "selected Gem 0",
                                        "look gem_0", "unlocked Chair 0", "selected Chair 0", "look chair_0"}));
    // GetSkinsIds on a real family holds id 0 although nothing was stored; the None type below
    // gets an empty list, a locked skin and a price of 0.
    for (SkinType type : kSkinFamilies) EXPECT_EQ(skins->GetSkinsIds(type), std::vector<int>{0});
    EXPECT_TRUE(skins->GetSkinsIds(SkinType::None).empty());
    EXPECT_FALSE(skins->isSkinUnlocked(SkinType::None, 0));
    EXPECT_EQ(skins->GetCurrentSkinCost(SkinType::None), 0);

    // Clearing drops the launch announcements, so what remains is the answer to a stage start: the
    // three looks are sent again, without a new selection, unlock or price.
    events.lines.clear();
    StagesController::StageStarted.Raise(0, StageConfig{});
    EXPECT_EQ(events.lines, (std::vector<std::string>{"look tooth_0", "look gem_0", "look chair_0"}));
}

// 500, 100, 250 with id 0 owned: 100, 250, 500, then 100 again as the table repeats.
TEST_F(SkinsTest, GoldPurchasesWalkThePriceTableAndRepeatIt) {
    // Gold is stored before the launch, since the gold controller takes its amount from the store.
    memory.SetInt("Gold", 10000);
    Launch();
    std::vector<int> paid;
    for (int i = 0; i < 4; ++i) {
        // The price is read before the request, because the new skin counts as owned from the
        // request on and moves the price to the next entry.
        paid.push_back(skins->GetCurrentSkinCost(SkinType::Tooth));
        skins->OnUnlockRandomSkinRequested(SkinType::Tooth);
        // Waits past the delayed completion; a request made while another purchase is pending is
        // refused.
        Wait(SkinsController::kGoldUnlockSeconds + 0.1);
    }
    EXPECT_EQ(paid, (std::vector<int>{100, 250, 500, 100}));
    // 950 is the sum of the four prices paid, 100 + 250 + 500 + 100.
    EXPECT_EQ(gold->goldAmount(), 10000 - 950);
    // Five skins are owned by now, and 5 modulo 3 points at entry 2 of the table.
    EXPECT_EQ(skins->GetCurrentSkinCost(SkinType::Tooth), 250);
}

// The video skin (8) does not count, every other owned id does, whatever the order.
TEST_F(SkinsTest, ThePriceCountsTheOwnedSkinsOtherThanTheVideoSkin) {
    struct Case {
        const char* stored;
        int price;
    };
    // "0;8" still counts one skin and costs 100, "0;8;3" counts two and costs 250, and "0;1;2"
    // counts three, which wraps to entry 0 and costs 500.
    for (const Case& c : {Case{"0", 100}, Case{"0;8", 100}, Case{"0;8;3", 250}, Case{"8;3;0", 250}, Case{"0;1;2", 500},
                          Case{"0;1;2;8;5", 100}}) {
        SCOPED_TRACE(c.stored);
        memory.SetString("UnlockedTeeth", c.stored);
        Launch();
        EXPECT_EQ(skins->GetCurrentSkinCost(SkinType::Tooth), c.price);
        // The list is read at launch, so the game has to close before the next case stores another
        // one.
        Close();
    }
}

TEST_F(SkinsTest, AGoldUnlockIsStoredAtOnceAndCompletesWithTheOldPriceOneAndAHalfSecondsLater) {
    memory.SetInt("Gold", 1000);
    Launch();
    events.lines.clear();
    // The last argument is false for a purchase with gold and true for an unlock by video, which
    // costs nothing.
    skins->UnlockSkin(SkinType::Tooth, 5, false);
    EXPECT_EQ(events.lines, std::vector<std::string>{"started Tooth"});
    // List and selection are stored before the delay has run, so a game closed during it keeps the
    // skin.
    EXPECT_EQ(Stored("UnlockedTeeth"), "0;5");
    EXPECT_EQ(memory.GetInt("SelectedToothSkin", -1), 5);
    // The default of -1 would show a missing key; the selections of the other families are stored
    // too, at 0.
    EXPECT_EQ(memory.GetInt("SelectedGemSkin", -1), 0);
    EXPECT_EQ(memory.GetInt("SelectedChairSkin", -1), 0);

    // Stops just short of the delay: neither the purchase events nor the charge may come early.
    Wait(SkinsController::kGoldUnlockSeconds - 0.1);
    EXPECT_EQ(events.lines, std::vector<std::string>{"started Tooth"});
    EXPECT_EQ(gold->goldAmount(), 1000);

    Wait(0.2);
    // The price paid is the 100 that applied at the request, although the list already held skin 5
    // by then. The new price of 250 is announced last, together with the unchanged prices of the
    // other families.
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"started Tooth", "unlocked Tooth 0;5", "bought Tooth 5 100", "selected Tooth 5",
                                        "look tooth_5", "price Tooth 250", "price Gem 40", "price Chair 70"}));
    EXPECT_EQ(gold->goldAmount(), 900);
    EXPECT_EQ(skins->GetCurrentToothMaterial(), "tooth_5");
}

TEST_F(SkinsTest, ARandomGoldUnlockDrawsOnlyLockedSkinsOtherThanTheVideoSkinFromTheSeededSource) {
    // Leaves 3, 6, 7 and 8 locked. Id 8 is the video skin, so the draw may only return 3, 6 or 7.
    memory.SetString("UnlockedGems", "0;1;2;4;5");
    memory.SetInt("Gold", 10000);
    std::vector<int> drawn;
    // Seed 1 comes twice so that the first two draws can be compared at the end.
    for (std::uint64_t seed : {1u, 1u, 2u, 3u, 4u, 5u, 6u}) {
        Launch(nullptr, seed);
        skins->OnUnlockRandomSkinRequested(SkinType::Gem);
        // A new skin is appended to the list, so the last id is the one just drawn.
        const std::vector<int> ids = skins->GetSkinsIds(SkinType::Gem);
        ASSERT_EQ(ids.size(), 6u);
        EXPECT_TRUE(ids.back() == 3 || ids.back() == 6 || ids.back() == 7) << ids.back();
        drawn.push_back(ids.back());
        Close();
        // The draw was stored at once, so the list is put back; otherwise the next seed would
        // choose from fewer skins.
        memory.SetString("UnlockedGems", "0;1;2;4;5");
    }
    EXPECT_EQ(drawn[0], drawn[1]);  // the same seed, the same draw
}

TEST_F(SkinsTest, WithNothingLeftToBuyARandomUnlockDoesNothing) {
    // Only id 8 is still locked, and a random unlock does not draw the video skin.
    memory.SetString("UnlockedChairs", "0;1;2;3;4;5;6;7");
    memory.SetInt("Gold", 500);
    Launch();
    events.lines.clear();
    skins->OnUnlockRandomSkinRequested(SkinType::Chair);
    skins->OnUnlockRandomSkinRequested(SkinType::None);
    // Runs past the unlock delay, so a purchase that was started by mistake would complete and be
    // caught.
    Wait(2.0);
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(Stored("UnlockedChairs"), "0;1;2;3;4;5;6;7");
    EXPECT_EQ(gold->goldAmount(), 500);
}

// The gold button holds these back; the controller refuses them too, so no gold is spent that is not there.
TEST_F(SkinsTest, AGoldUnlockThePlayerCannotMakeIsRefused) {
    struct Case {
        const char* name;
        int gold;
        const char* storedGems;
        bool secondWhilePending;
    };
    // With "0" stored a gem costs 40, so 39 is one short. With "0;1" the table wraps to its entry
    // of 0, which means nothing is for sale, so 5000 gold does not help.
    for (const Case& c : {Case{"TooLittleGold", 39, "0", false}, Case{"NothingForSale", 5000, "0;1", false},
                          Case{"WhileOneIsPending", 5000, "0", true}}) {
        SCOPED_TRACE(c.name);
        memory.SetInt("Gold", c.gold);
        memory.SetString("UnlockedGems", c.storedGems);
        Launch();
        if (c.secondWhilePending) skins->OnUnlockRandomSkinRequested(SkinType::Gem);
        // Taken after the first request of the pending case, so the comparison measures the second
        // request alone.
        const std::vector<int> before = skins->GetSkinsIds(SkinType::Gem);
        skins->OnUnlockRandomSkinRequested(SkinType::Gem);
        EXPECT_EQ(skins->GetSkinsIds(SkinType::Gem), before);
        Wait(2.0);
        // In the pending case the first purchase still completes and is charged once, 40 and not
        // 80.
        EXPECT_EQ(gold->goldAmount(), c.gold - (c.secondWhilePending ? 40 : 0));
        Close();
    }
}

// A watched video unlocks on the next frame for nothing; the roulette and the gold button hear nothing.
TEST_F(SkinsTest, VideoUnlocks) {
    struct Case {
        const char* name;
        int id;
        bool watched;
        const char* stored;
        std::vector<std::string> atOnce;
        std::vector<std::string> nextFrame;
    };
    // The reward event is raised only for ids other than the video skin 8, with 1 for a watched
    // video and 0 for a declined one. Skin 8 leaves the price at 100 because it is not counted,
    // while skin 3 is the second counted skin and moves it to 250.
    const std::vector<Case> cases = {
        {"VideoSkinWatched",
         8,
         true,
         "0;8",
         {"rv started", "rv completed"},
         {"unlocked Tooth 0;8", "bought Tooth 8 0", "selected Tooth 8", "look tooth_8", "price Tooth 100",
          "price Gem 40", "price Chair 70"}},
        {"OtherSkinWatched",
         3,
         true,
         "0;3",
         {"rv started", "rv completed", "reward 1"},
         {"unlocked Tooth 0;3", "bought Tooth 3 0", "selected Tooth 3", "look tooth_3", "price Tooth 250",
          "price Gem 40", "price Chair 70"}},
        {"OtherSkinDeclined", 3, false, "(absent)", {"rv started", "reward 0"}, {}},
        {"VideoSkinDeclined", 8, false, "(absent)", {"rv started"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have stored a skin, which would change both the list and the price
        // expected here.
        memory.DeleteKey("UnlockedTeeth");
        memory.SetInt("Gold", 300);
        Launch();
        events.lines.clear();
        skins->OnSkinForAdRequested(SkinType::Tooth, c.id);
        EXPECT_TRUE(events.lines.empty());  // nothing until the video ends
        EXPECT_EQ(videos->location, "location");
        videos->End(c.watched);
        EXPECT_EQ(events.lines, c.atOnce);
        // The skin is stored as soon as the video ends, one frame before its unlock is announced.
        EXPECT_EQ(Stored("UnlockedTeeth"), c.stored);
        events.lines.clear();
        Step();
        EXPECT_EQ(events.lines, c.nextFrame);
        // The skins were announced as bought for 0, so the gold stays as it was.
        EXPECT_EQ(gold->goldAmount(), 300);
        Close();
    }
}

TEST_F(SkinsTest, AVideoThatEndsAfterTheSceneWentChangesNothing) {
    Launch();
    skins->OnSkinForAdRequested(SkinType::Gem, 2);
    // Moves the callback out of the fake, which Close() destroys with the scene, so that the
    // answer can still be delivered afterwards.
    std::function<void(bool)> late = std::exchange(videos->pending, {});
    Close();
    events.lines.clear();
    // The controller that asked is gone by now; the callback has to notice that and neither store
    // nor announce anything.
    late(true);
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(Stored("UnlockedGems"), "(absent)");
}

// A damaged save keeps every id it still holds (and id 0), says so in one line, and is not rewritten
// until the player unlocks something.
TEST_F(SkinsTest, ADamagedStoredListKeepsItsValidIds) {
    struct Case {
        const char* stored;
        std::vector<int> ids;
        bool logged;
    };
    // An entry is taken whole or not at all: " 4" and "4x" are both dropped, and so is a number
    // too large for an int. 9 and -1 lie outside 0 to 8. "3;5" lacks only id 0, which is put in
    // front, and that alone counts as damage.
    for (const Case& c : {Case{"0;x;;5", {0, 5}, true}, Case{"0;3;5", {0, 3, 5}, false}, Case{"3;5", {0, 3, 5}, true},
                          Case{"0;9;-1;2", {0, 2}, true}, Case{"", {0}, true}, Case{"0; 4;4x;7", {0, 7}, true},
                          Case{"0;99999999999", {0}, true}}) {
        SCOPED_TRACE(std::string("\"") + c.stored + "\"");
        memory.SetString("UnlockedTeeth", c.stored);
        // An intact second list shows that damage in one family does not touch another, and adds
        // no log line of its own.
        memory.SetString("UnlockedGems", "0;2");
        // Has to exist before Launch(), because the lists are read, and the damage logged, while
        // the scene starts.
        engine::LogCapture log;
        Launch();
        EXPECT_EQ(skins->GetSkinsIds(SkinType::Tooth), c.ids);
        EXPECT_EQ(skins->GetSkinsIds(SkinType::Gem), (std::vector<int>{0, 2}));
        EXPECT_EQ(log.texts().size(), c.logged ? 1u : 0u);
        // EXPECT does not stop the test, so the size is checked again before the first text is
        // read.
        if (c.logged && !log.texts().empty()) {
            EXPECT_NE(log.texts()[0].find("UnlockedTeeth"), std::string::npos) << log.texts()[0];
        }
        EXPECT_EQ(Stored("UnlockedTeeth"), c.stored);
        Close();
    }
}

TEST_F(SkinsTest, ASelectedIdOutsideTheFamilyFallsBackToZero) {
    // 9 is the first id past the end of a family of nine.
    memory.SetInt("SelectedToothSkin", 9);
    memory.SetInt("SelectedGemSkin", -1);
    // Chair 4 is in range but not owned, since no chair list is stored. It is kept, so the check
    // at load is on the range and not on ownership.
    memory.SetInt("SelectedChairSkin", 4);
    Launch();
    EXPECT_EQ(skins->GetSelectedSkinId(SkinType::Tooth), 0);
    EXPECT_EQ(skins->GetSelectedSkinId(SkinType::Gem), 0);
    EXPECT_EQ(skins->GetSelectedSkinId(SkinType::Chair), 4);
    EXPECT_EQ(skins->GetCurrentChairSprite(), "chair_4");
}

TEST_F(SkinsTest, ASelectionSurvivesClosingAndReopeningTheStore) {
    // The random seed and the address of the fixture go into the name, so that runs at the same
    // time are unlikely to share a directory.
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                      ("skins-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(dir);
    const std::string path = (dir / "prefs.sqlite3").string();
    std::string error;
    {
        // Lives in its own block, so the first store is closed before the file is opened again and
        // the second one can only show what reached the disk.
        auto store = engine::SqlitePrefs::Open(path, error);
        ASSERT_TRUE(store) << error;
        Launch(store.get());
        events.lines.clear();
        // Gem 3 is not owned; the request selects it all the same, so ownership is for the caller
        // to check.
        skins->OnSkinSelectionRequested(SkinType::Gem, 3);
        EXPECT_EQ(events.lines, (std::vector<std::string>{"selected Gem 3", "look gem_3"}));
        skins->UnlockSkin(SkinType::Chair, 2, false);
        // The engine uses the store through a plain pointer, so the game closes while the store
        // still exists, and the save that follows includes whatever was written up to then.
        Close();
        store->Save();
    }
    auto store = engine::SqlitePrefs::Open(path, error);
    ASSERT_TRUE(store) << error;
    // Read straight from the store before the next launch, so that the controller's own fallbacks
    // cannot hide a missing key.
    EXPECT_EQ(store->GetInt("SelectedGemSkin", -1), 3);
    EXPECT_EQ(store->GetInt("SelectedToothSkin", -1), 0);
    EXPECT_EQ(store->GetString("UnlockedChairs"), "0;2");
    Launch(store.get());
    EXPECT_EQ(skins->GetSelectedSkinId(SkinType::Gem), 3);
    EXPECT_EQ(skins->GetCurrentGemGameobject(), "gem_3");
    // The chair became the selection when it was unlocked, although the game closed before the
    // purchase was completed.
    EXPECT_EQ(skins->GetSelectedSkinId(SkinType::Chair), 2);
    EXPECT_TRUE(skins->isSkinUnlocked(SkinType::Chair, 2));
    Close();
    // The store is released before its directory is deleted, since some platforms refuse to remove
    // an open file.
    store.reset();
    std::filesystem::remove_all(dir);
}

TEST(SkinsConfigTest, BadDesignDataIsNamedAtLoad) {
    struct Case {
        const char* name;
        // Breaks a sound config in a single place, so the exact lines expected show that one
        // mistake gives one message. The "Sound" case leaves it alone and proves that the base has
        // no problems itself.
        std::function<void(SkinsConfig&)> spoil;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"Sound", [](SkinsConfig&) {}, {}},
        {"NoGems",
         [](SkinsConfig& c) { c.gemsSkins.clear(); },
         {"skins/config.json: gemsSkins: the family has no skins (count 0)"}},
        {"NoPrices",
         [](SkinsConfig& c) { c.chairSkinsCosts.clear(); },
         {"skins/config.json: chairSkinsCosts: needs at least one price"}},
        {"NegativePrice",
         [](SkinsConfig& c) { c.teethSkinsCosts[2] = -5; },
         {"skins/config.json: teethSkinsCosts[2]: a price cannot be below 0, got -5"}},
        {"ShortList",
         [](SkinsConfig& c) { c.teethSpotColorsForGems.resize(7); },
         {"skins/config.json: teethSpotColorsForGems: skin id 7 is out of range: the list has 7 entries for 9 skins in "
          "teethSkins"}},
        {"Duplicate",
         [](SkinsConfig& c) { c.chairSkins[6] = "chair_1"; },
         {"skins/config.json: chairSkins[6]: duplicate of skin id 1 (\"chair_1\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built afresh for each case, so one case's damage does not reach the next.
        SkinsConfig config = NineOfEach();
        c.spoil(config);
        EXPECT_EQ(config.Problems(), c.lines);
    }
}

TEST(SkinsConfigTest, TheTilePictureComesFromTheFamilysOwnList) {
    const SkinsConfig c = NineOfEach();
    EXPECT_EQ(c.GetWidgetSpriteForSkin(SkinType::Tooth, 2), "tile_tooth_2");
    EXPECT_EQ(c.GetWidgetSpriteForSkin(SkinType::Gem, 2), "tile_gem_2");
    EXPECT_EQ(c.GetWidgetSpriteForSkin(SkinType::Chair, 2), "tile_chair_2");
    // An unknown family, or an id past the end such as 9, gives an empty name instead of reading
    // outside a list.
    EXPECT_EQ(c.GetWidgetSpriteForSkin(SkinType::None, 2), "");
    EXPECT_EQ(c.GetWidgetSpriteForSkin(SkinType::Chair, 9), "");
}

}  // namespace
