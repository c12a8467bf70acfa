// The sound effects in the shipped game: the first stage, played by the bot, sounds as it goes, every
// on-screen button clicks, and the options screen's sound switch turns the effects off and on.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/GameScenes.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/AssetStore.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/audio/HapticFeedbackController.h"
#include "game/audio/MusicController.h"
#include "game/audio/MusicEnabledToggle.h"
#include "game/audio/NotificationsEnabledToggle.h"
#include "game/audio/SFXButton.h"
#include "game/audio/SFXController.h"
#include "game/audio/SFXEnabledToggle.h"
#include "game/audio/ToggleHapticsButton.h"
#include "game/core/Tooth.h"
#include "game/debug/AutoPlayer.h"
#include "game/economy/UnlockSkinButton.h"
#include "game/services/RemoteConfigHelper.h"
#include "sdk/NKPSdk.h"

namespace {

// Runs the real assets and scenes without a window or sound device, and judges the sound by the
// voices the backend has recorded. SetUp installs the services before it registers the scenes and
// loads the loading scene, from which the main scene follows as frames are run. A test then either
// opens the main scene and acts on it or lets the bot play a stage, stepping time by hand at 60
// frames a second. Preferences that should count from the start must be written before the first
// frame.
class ShippedGameSounds : public ::testing::Test {
protected:
    engine::LogCapture quiet;  // the start-up's log lines are checked elsewhere
    // Declared before the engine and so destroyed after it, since the engine's shutdown stops the
    // voices.
    engine::NullAudioBackend speakers;
    engine::MemoryPrefs prefs;
    engine::di::AssetStore store{DefaultAssetsDir()};
    std::optional<GameAssets> assets;
    engine::Platform platform;
    engine::UiScreen screen{{720.0f, 1280.0f}};
    engine::Engine engine;
    // Built only by PlayFirstStage, as it needs the engine. `result` stays empty until a stage
    // ends, which is also what stops the play loop.
    std::optional<AutoPlayer> bot;
    std::optional<AutoPlayer::StageResult> result;
    // Counted from the game's own event, to give the number of toothFixed sounds something
    // independent to match.
    int teethFixed = 0;
    void OnToothFixed(Tooth*) { ++teethFixed; }

    void SetUp() override {
        RemoteConfigHelper::ResetForTests();
        assets.emplace(store);
        // Asked only after GameAssets has been built from the store, so the report covers that
        // loading.
        ASSERT_TRUE(store.ok()) << store.Report();
        platform.ConfigureHeadless(1);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        engine.SetService<engine::UiScreen>(&screen);
        engine.SetService<engine::AudioBackend>(&speakers);
        NKPSdk::Install(engine, NKPSettings{});
        // Subscribed before any scene is loaded, so no fixed tooth is missed.
        Tooth::ToothFixed.Subscribe(this, &ShippedGameSounds::OnToothFixed);
        GameScenes::Register(engine, *assets);
        engine.LoadScene(GameScenes::kLoading, true);
    }
    void TearDown() override {
        // The fixture's own subscription has to go first, or the check at the end would find it.
        Tooth::ToothFixed.Unsubscribe(this, &ShippedGameSounds::OnToothFixed);
        engine.Shutdown();
        bot.reset();
        NKPSdk::Reset();
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }

    // Until the main scene is up and has run a frame.
    void OpenMainScene() {
        // The presence of an SFXController marks the main scene as up. The limit of 600 frames,
        // ten seconds of game time, ends the wait if it never appears.
        for (int frame = 0; frame < 10 * 60 && !engine.FindObjectsOfType<SFXController>().size(); ++frame)
            engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
    }
    // Starts from the loading scene and leaves the way into the stage to the bot, which stands in
    // as the input backend. It gives up after 3600 frames, a minute of game time, leaving `result`
    // empty for the caller to check.
    void PlayFirstStage() {
        bot.emplace(engine);
        engine.input().SetBackend(&*bot);
        bot->onStageResult = [this](const AutoPlayer::StageResult& r) { result = r; };
        for (int frame = 0; frame < 60 * 60 && !result; ++frame) engine.Frame(1.0 / 60);
        // Detaches the bot, so that later frames take no more input from it.
        engine.input().SetBackend(nullptr);
    }
    // Gives null for several controllers as well as for none, so a caller's null check also
    // catches a duplicate.
    SFXController* Controller() const {
        auto found = engine.FindObjectsOfType<SFXController>();
        return found.size() == 1 ? found.front() : nullptr;
    }
    // Matches the whole clip name and the loop flag; by default only one-shots count.
    int Count(const std::string& clip, bool loop = false) const {
        return static_cast<int>(std::count_if(speakers.voices().begin(), speakers.voices().end(),
                                              [&](const auto& v) { return v.clip == clip && v.loop == loop; }));
    }
    // Covers sounds with numbered variants, such as plaquePeeled1 and plaquePeeled2, and does not
    // look at the loop flag. Searching backwards from position 0 can match only at the very start
    // of the name.
    int CountStartingWith(const std::string& prefix) const {
        return static_cast<int>(std::count_if(speakers.voices().begin(), speakers.voices().end(),
                                              [&](const auto& v) { return v.clip.rfind(prefix, 0) == 0; }));
    }
};

TEST_F(ShippedGameSounds, TheFirstStageSoundsAsItIsPlayed) {
    PlayFirstStage();
    // Everything below presumes a stage that was won, so the test stops here if the bot lost or
    // ran out of time.
    ASSERT_TRUE(result && result->success);
    ASSERT_FALSE(speakers.voices().empty());
    EXPECT_EQ(speakers.voices().front().clip, "patientChanging");  // the client comes in
    EXPECT_GT(CountStartingWith("plaquePeeled"), 0);
    // The backend keeps a record of each voice started, so starting the loop again for a later
    // stroke of the drill would make this 2.
    EXPECT_EQ(Count("drillLoop", true), 1);  // one loop voice for the whole stage
    EXPECT_GT(teethFixed, 0);
    EXPECT_EQ(Count("toothFixed"), teethFixed);
    EXPECT_EQ(Count("stageSuccess"), 1);
    SFXController* sfx = Controller();
    ASSERT_NE(sfx, nullptr);
    ASSERT_NE(sfx->loopSource(), nullptr);
    // The loop needs a source apart from the one-shots, placed on a child of the controller's
    // object.
    EXPECT_NE(sfx->loopSource(), sfx->source());
    EXPECT_TRUE(sfx->loopSource()->loop());
    EXPECT_TRUE(sfx->loopSource()->transform().IsChildOf(sfx->transform()));
    EXPECT_EQ(sfx->source()->gameObject().name(), "SFXController");
}

TEST_F(ShippedGameSounds, EveryScreenButtonClicks) {
    OpenMainScene();
    const auto buttons = engine.FindObjectsOfType<engine::Button>(true);
    ASSERT_FALSE(buttons.empty());
    std::vector<std::string> negative, purchase;
    for (engine::Button* b : buttons) {
        const SFXButton* click = b->gameObject().GetComponent<SFXButton>();
        ASSERT_NE(click, nullptr) << b->gameObject().name();
        // The flags are read in the order positive, negative, purchase, and the first one set
        // decides. A positive button appears in neither list, so a new one needs only an
        // SFXButton, while a new negative or purchase button must also be added to the names
        // below.
        if (!click->isPositive && click->isNegative) negative.push_back(b->gameObject().name());
        if (!click->isPositive && !click->isNegative && click->isPurchase) purchase.push_back(b->gameObject().name());
    }
    // Sorted so that the comparison does not depend on the order in which the scene returns its
    // buttons.
    std::sort(negative.begin(), negative.end());
    std::sort(purchase.begin(), purchase.end());
    EXPECT_EQ(negative, (std::vector<std::string>{"ChairNoThanksButton", "ClientsCloseButton", "OptionsCloseButton",
                                                  "QuitGameButton", "RestartButton", "ShopCloseButton", "StayButton"}));
    EXPECT_EQ(purchase,
              (std::vector<std::string>{"ChairsPageUnlockButton", "GemsPageUnlockButton", "TeethPageUnlockButton"}));
}

// A gold purchase of a skin in the shipped scene: the roulette ticks 15 times, 0.1 s apart, and the
// unlock chimes once at its end.
TEST_F(ShippedGameSounds, AGoldSkinPurchaseTicksThroughItsRouletteAndChimes) {
    // Written before the main scene opens, so the gold is there when the game starts.
    prefs.SetInt("Gold", 10000);
    OpenMainScene();
    // Raises the request directly, without going through the shop's button.
    UnlockSkinButton::UnlockRandomSkinRequested.Raise(SkinType::Gem);
    // 33 frames are 0.55 s. At 0.1 s a tick that makes 5 or 6, depending on whether the first tick
    // comes at once or after one interval.
    for (int frame = 0; frame < 33; ++frame) engine.Frame(1.0 / 60);  // about half way
    EXPECT_GE(Count("rouletteJump"), 5);
    EXPECT_LE(Count("rouletteJump"), 6);
    EXPECT_EQ(Count("skinUnlocked"), 0);
    // Brings the total to 123 frames, or 2.05 s, well past the 1.5 s of the roulette, so a tick or
    // chime too many would show up in the counts.
    for (int frame = 0; frame < 90; ++frame) engine.Frame(1.0 / 60);
    EXPECT_EQ(Count("rouletteJump"), 15);
    EXPECT_EQ(Count("skinUnlocked"), 1);
}

TEST_F(ShippedGameSounds, TheOptionsSoundSwitchTurnsTheEffectsOffAndOn) {
    OpenMainScene();
    auto toggles = engine.FindObjectsOfType<SFXEnabledToggle>(true);
    ASSERT_EQ(toggles.size(), 1u);
    SFXEnabledToggle& toggle = *toggles.front();
    auto* button = toggle.gameObject().GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(toggle.image, nullptr);
    EXPECT_NE(toggle.image, toggle.gameObject().GetComponent<engine::Image>());  // the plate keeps its look
    EXPECT_EQ(toggle.image->sprite(), toggle.activeSprite);

    SFXController* sfx = Controller();
    ASSERT_NE(sfx, nullptr);
    // Goes through the button's click event, so the link from button to switch is tested too.
    button->onClick.Raise();
    EXPECT_EQ(prefs.GetInt("SfxEnabled", -1), 0);
    // Both sources must be muted, as the loop does not play through the one-shot source.
    EXPECT_TRUE(sfx->source()->mute());
    EXPECT_TRUE(sfx->loopSource()->mute());
    EXPECT_EQ(toggle.image->sprite(), toggle.inactiveSprite);
    // Without this, the sprite checks would pass even if both states shared one picture.
    EXPECT_NE(toggle.activeSprite, toggle.inactiveSprite);

    button->onClick.Raise();
    EXPECT_EQ(prefs.GetInt("SfxEnabled", -1), 1);
    EXPECT_FALSE(sfx->source()->mute());
    EXPECT_EQ(toggle.image->sprite(), toggle.activeSprite);
}

// The music plays on the music channel once rendered, the haptics controller listens, and the options
// screen carries a switch for each setting, each with its own pictures.
TEST_F(ShippedGameSounds, TheMusicHapticsAndSwitchesAreInTheMainScene) {
    OpenMainScene();
    auto music = engine.FindObjectsOfType<MusicController>();
    ASSERT_EQ(music.size(), 1u);
    ASSERT_NE(music.front()->source(), nullptr);
    EXPECT_TRUE(music.front()->source()->music);
    // Blocks until the theme is ready; otherwise the result would depend on how fast that thread
    // runs. The frame after it gives the controller the chance to start the clip.
    assets->music.theme.wait();  // rendering on its own thread
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(music.front()->source()->isPlayingClip());
    EXPECT_EQ(music.front()->source()->clip()->name(), "theme");
    EXPECT_EQ(engine.FindObjectsOfType<HapticFeedbackController>().size(), 1u);

    std::vector<SettingToggle*> toggles;
    // Searching by the base class finds the switches of every setting. Of the four expected, the
    // next lines account for music, haptics and notifications, one each, which leaves one for
    // sound.
    for (SettingToggle* t : engine.FindObjectsOfType<SettingToggle>(true)) toggles.push_back(t);
    ASSERT_EQ(toggles.size(), 4u);
    EXPECT_EQ(engine.FindObjectsOfType<MusicEnabledToggle>(true).size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<ToggleHapticsButton>(true).size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<NotificationsEnabledToggle>(true).size(), 1u);
    for (SettingToggle* t : toggles) {
        ASSERT_NE(t->image, nullptr);
        EXPECT_NE(t->activeSprite, t->inactiveSprite);
    }
}

}  // namespace
