// The sound-effects controller: which events sound, the plaque crunches' rate limit, the tool loop's
// fade, the on/off setting and its store, and the dead-tooth and roulette sequences.
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "SFXTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SFXButton.h"
#include "game/audio/SFXEnabledToggle.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/Tooth.h"
#include "game/issues/caries/Hole.h"
#include "game/issues/dead_tooth/DeadTooth.h"
#include "game/issues/grills/GoldenGrillsFragment.h"
#include "game/issues/destruction/DestructionFragment.h"
#include "game/issues/plaque/DecayFragment.h"
#include "game/issues/sharpening/SharpeningFragment.h"

namespace sfx_test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(SFXTest, ABurstOfFragmentsCrunchesOnceAndTheDrillFadesInThenOut) {
    Launch();
    // The end sweep of a plaque layer: twenty fragments come off in one frame.
    for (int i = 0; i < 20; ++i) DecayFragment::Removed.Raise();
    // The rate limit keeps one crunch out of the twenty, while the loop is started by the same
    // events.
    EXPECT_EQ(OneShots("plaquePeeled").size(), 1u);
    ASSERT_TRUE(loop->isPlayingClip());
    EXPECT_EQ(loop->clip(), config.drillLoop);
    EXPECT_EQ(loop->volume(), 0.0f);  // silent until the frame fades it in

    // Entry 0 is the volume after the first frame, so entry f belongs to a moment (f + 1) / 60 s
    // after the burst.
    std::vector<float> volumes;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        volumes.push_back(loop->volume());
    }
    // Rising while the last fragment is less than 0.2 s old, falling after.
    for (int f = 1; f < 11; ++f) EXPECT_GT(volumes[f], volumes[f - 1]) << "frame " << f;
    // Entry 10 is about 0.18 s after the burst, the last one surely inside the 0.2 s of fading in.
    EXPECT_GT(volumes[10], 0.5f);
    // Entry 11 falls on 0.2 s itself, where rounding decides whether the volume still rises. The
    // check therefore starts by comparing entry 13 with entry 12, when the fall is under way.
    for (int f = 13; f < 60; ++f) EXPECT_LT(volumes[f], volumes[f - 1]) << "frame " << f;
    EXPECT_LT(volumes.back(), 0.01f);
    // Never stopped: only silent.
    EXPECT_TRUE(loop->isPlayingClip());
    ASSERT_NE(LoopVoice(), nullptr);
    EXPECT_FALSE(LoopVoice()->stopped);
    EXPECT_EQ(OneShots("plaquePeeled").size(), 1u);
}

TEST_F(SFXTest, AFeedingEventBringsASilentLoopBackWithoutRestartingIt) {
    Launch();
    DecayFragment::Removed.Raise();
    // Ninety frames are 1.5 s, long enough for the loop to fade to near silence while its voice
    // keeps running.
    Step(90);
    ASSERT_LT(loop->volume(), 0.01f);
    DecayFragment::Removed.Raise();
    Step(6);
    EXPECT_GT(loop->volume(), 0.3f);
    EXPECT_EQ(speakers.voices().size(), 3u);  // two crunches and the one loop voice, still running
    ASSERT_NE(LoopVoice(), nullptr);
    EXPECT_FALSE(LoopVoice()->stopped);
}

// Grinding a tooth into a point and drilling a broken one hum the drill, whether the piece was meant to
// come off or not, with no plaque crunch.
TEST_F(SFXTest, ChippedPiecesFeedTheDrillLoop) {
    Launch();
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not share one braced list.
    for (auto chip : {+[] { SharpeningFragment::Removed.Raise(true); }, +[] { SharpeningFragment::Removed.Raise(false); },
                      +[] { DestructionFragment::Removed.Raise(); }}) {
        chip();
        Step(6);
        EXPECT_EQ(loop->clip(), config.drillLoop);
        EXPECT_GT(loop->volume(), 0.3f);
        // The second of quiet also prepares the next round: each kind of chip has to raise the
        // volume from near silence, not lean on what the one before left behind.
        Step(60);
        EXPECT_LT(loop->volume(), 0.01f);
    }
    EXPECT_TRUE(OneShots("plaquePeeled").empty());
}

// The filler in a hole hums the foam loop and nothing else; from drilling it takes the same loop voice.
TEST_F(SFXTest, WorkingAHoleFeedsTheFoamLoop) {
    Launch();
    DecayFragment::Removed.Raise();
    // Three frames bring the drill partly in, so the filler takes over a loop that is in use
    // rather than an idle one.
    Step(3);
    Hole::FillingUp.Raise();
    Step(6);
    EXPECT_EQ(loop->clip(), config.foamLoop);
    EXPECT_GT(loop->volume(), 0.3f);
    // The one crunch counted here comes from the plaque fragment at the start of the test.
    EXPECT_EQ(OneShots("plaquePeeled").size(), 1u) << "a hole makes no crunch";
    Step(60);
    EXPECT_LT(loop->volume(), 0.01f) << "it fades once the filler is out of the hole";
}

// Spraying grill pieces hisses the paint loop, with no crunch; it fades once the spraying stops.
TEST_F(SFXTest, SprayingGrillPiecesFeedsThePaintLoop) {
    Launch();
    // The pieces are raised in one go and then stop, so six frames later the loop is still within
    // its rise.
    for (int i = 0; i < 12; ++i) GoldenGrillsFragment::Removed.Raise();
    Step(6);
    EXPECT_EQ(loop->clip(), config.paintLoop);
    EXPECT_GT(loop->volume(), 0.3f);
    EXPECT_TRUE(OneShots("plaquePeeled").empty());
    Step(60);
    EXPECT_LT(loop->volume(), 0.01f);
}

TEST_F(SFXTest, PlaqueCrunchesComeAtMostOnceATenthOfASecondAndVary) {
    Launch();
    std::vector<double> times;
    std::set<std::string> variants;
    for (int frame = 0; frame < 180; ++frame) {
        // Counting on both sides of the event shows whether this very fragment crunched, since the
        // clip starts inside the event and not in the next frame.
        const std::size_t before = OneShots("plaquePeeled").size();
        DecayFragment::Removed.Raise();  // a steady stream: one fragment every frame
        if (OneShots("plaquePeeled").size() > before) {
            times.push_back(engine.time().time());
            variants.insert(OneShots("plaquePeeled").back());
        }
        Step();
    }
    ASSERT_GE(times.size(), 2u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        // The lower bound is the limit itself. The upper one adds a frame, because fragments come
        // once a frame and the first one allowed may be almost a frame late. The 1e-4 takes up
        // rounding.
        EXPECT_GE(times[i] - times[i - 1], 0.1 - 1e-4) << "crunch " << i;
        EXPECT_LE(times[i] - times[i - 1], 0.1 + kFrame + 1e-4) << "crunch " << i;
    }
    // A crunch every sixth frame would give 30 in 180 frames, and every seventh frame 26, so 25
    // leaves a little room.
    EXPECT_GE(times.size(), 25u);  // 3 s of stream
    // Asks for more than one clip name over the whole stream, not for an order or an even spread.
    EXPECT_GT(variants.size(), 1u);
}

// One event and the clips it must play. The event sits in a function so that it is raised after
// Launch, when the controller is there to hear it; an empty list means it must stay silent.
struct EventCase {
    const char* name;
    std::function<void()> raise;
    Strings oneShots;
};
// GoogleTest finds this overload through the type's namespace and prints the case name in place of
// raw bytes.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class SFXEvents : public SFXTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(SFXEvents, PlayTheirOneShot) {
    Launch();
    GetParam().raise();
    // The complete list is compared, so a second clip fails the case just as a missing one does.
    EXPECT_EQ(OneShots(), GetParam().oneShots);
    // None of these moments is tool work, so the loop must not have been started.
    EXPECT_FALSE(loop->isPlayingClip());
}

// At namespace scope, so the lambdas in the table can use it without a capture.
const StageConfig kStage{};

// A finished stage sounds when its second argument is true, whatever the third says, and stays
// silent when it is false. The closing lambda turns each name into part of the test's name, so
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SFXEvents,
    ::testing::Values(
        EventCase{"StageSpawn", [] { StagesController::RequestStageSpawn.Raise(3, kStage); }, {"patientChanging"}},
        EventCase{"StageWon", [] { StagesController::StageFinished.Raise(3, true, false); }, {"stageSuccess"}},
        EventCase{"StageSkipped", [] { StagesController::StageFinished.Raise(3, true, true); }, {"stageSuccess"}},
        EventCase{"StageFailed", [] { StagesController::StageFinished.Raise(3, false, false); }, {}},
        EventCase{"ToothFixed", [] { Tooth::ToothFixed.Raise(nullptr); }, {"toothFixed"}},
        EventCase{"Positive", [] { SFXButton::RequestPositiveSoundEffect.Raise(); }, {"tapPositive"}},
        EventCase{"Negative", [] { SFXButton::RequestNegativeSoundEffect.Raise(); }, {"tapNegative"}},
        EventCase{"Purchase", [] { SFXButton::RequestPurchaseSoundEffect.Raise(); }, {"shopPurchase"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SFXTest, TheToggleStoresTheSettingMutesBothOutputsAndSaysSo) {
    Launch();
    EXPECT_EQ(enabled.values, std::vector<bool>{true});
    // Gets the loop running and audible first, so that the press can be seen to silence a live
    // voice.
    DecayFragment::Removed.Raise();
    Step(6);
    ASSERT_NE(LoopVoice(), nullptr);
    EXPECT_GT(LoopVoice()->volume, 0.0f);

    SFXEnabledToggle::SfxToggled.Raise();
    EXPECT_EQ(prefs.GetInt("SfxEnabled", -1), 0);
    EXPECT_TRUE(oneShots->mute());
    EXPECT_TRUE(loop->mute());
    EXPECT_FALSE(sfx->canPlay());
    EXPECT_EQ(enabled.values, (std::vector<bool>{true, false}));
    // The voice holds what is heard, the source what the controller asked for. Muting brings the
    // first to 0 and leaves the second alone.
    EXPECT_EQ(LoopVoice()->volume, 0.0f);

    // Off, the controller still works: the crunch starts (unheard) and the loop keeps being fed.
    StagesController::StageFinished.Raise(0, true, false);
    ASSERT_NE(LastVoice(), nullptr);
    EXPECT_EQ(LastVoice()->clip, "stageSuccess");
    EXPECT_EQ(LastVoice()->volume, 0.0f);
    DecayFragment::Removed.Raise();
    Step(6);
    // The source has climbed past 0.5 while the voice stays at 0: the fade goes on behind the
    // mute, which is why switching on again needs no new rise.
    EXPECT_GT(loop->volume(), 0.5f);
    EXPECT_EQ(LoopVoice()->volume, 0.0f);

    // On again: the running loop is heard at once.
    SFXEnabledToggle::SfxToggled.Raise();
    EXPECT_EQ(prefs.GetInt("SfxEnabled", -1), 1);
    EXPECT_FALSE(oneShots->mute());
    EXPECT_FALSE(loop->mute());
    EXPECT_EQ(enabled.values, (std::vector<bool>{true, false, true}));
    EXPECT_GT(LoopVoice()->volume, 0.5f);
    EXPECT_FALSE(LoopVoice()->stopped);
}

// What the store holds before the start and the state that must follow. A missing value means on,
// 1 means on, and the other values tried, 0 and 7, mean off.
struct StoredCase {
    const char* name;
    int stored;  // -1: nothing stored
    bool on;
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class SFXStored : public SFXTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SFXStored, SettingHoldsFromTheFirstActivation) {
    // The -1 is not written. It leaves the key missing, and reading with a default of -1 further
    // down then gives the same number back.
    if (GetParam().stored >= 0) prefs.SetInt("SfxEnabled", GetParam().stored);
    Launch();
    EXPECT_EQ(enabled.values, std::vector<bool>{GetParam().on});
    EXPECT_EQ(oneShots->mute(), !GetParam().on);
    EXPECT_EQ(loop->mute(), !GetParam().on);
    SFXButton::RequestPositiveSoundEffect.Raise();
    ASSERT_NE(LastVoice(), nullptr);
    // The clip gets its voice in either state, so the volume is what tells on from off.
    EXPECT_EQ(LastVoice()->volume > 0.0f, GetParam().on);
    // Reading the setting writes nothing; the first press stores the other state.
    EXPECT_EQ(prefs.GetInt("SfxEnabled", -1), GetParam().stored);
    SFXEnabledToggle::SfxToggled.Raise();
    // The press flips the state, not the number: a stored 7 reads as off and becomes 1, while a
    // missing value reads as on and becomes 0.
    EXPECT_EQ(prefs.GetInt("SfxEnabled", -1), GetParam().on ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SFXStored,
                         ::testing::Values(StoredCase{"Nothing", -1, true}, StoredCase{"On", 1, true},
                                           StoredCase{"Off", 0, false}, StoredCase{"Unknown", 7, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SFXTest, DeadToothStepsClickEveryFifteenHundredthsOfProgress) {
    Launch();
    std::vector<int> clicks;
    // Progress rises by hundredths, so each step is met by itself and its percentage can be noted.
    // After 90 the next multiple of 15 would be 105, so the end of the pull adds no click.
    for (int percent = 0; percent <= 100; ++percent) {
        const std::size_t before = OneShots("decayPulling").size();
        DeadTooth::ProgressChanged.Raise(static_cast<float>(percent) / 100.0f);
        if (OneShots("decayPulling").size() > before) clicks.push_back(percent);
    }
    // Pulling out to half-way, then pushing the new tooth in.
    EXPECT_EQ(clicks, (std::vector<int>{15, 30, 45, 60, 75, 90}));
}

TEST_F(SFXTest, TheGripClacksAndCountsTheStepsAgainOneAFrame) {
    Launch();
    DeadTooth::ProgressChanged.Raise(0.5f);  // a jump: one step
    EXPECT_EQ(OneShots("decayPulling").size(), 1u);
    // Besides its own clack, the grip sets the step count back to the start, which the counts
    // below depend on.
    DeadTooth::RemovingStarted.Raise();
    EXPECT_EQ(OneShots("braceletAttached").size(), 1u);
    // From 0 again, one step per event however far the progress is.
    std::vector<std::size_t> counts;
    for (int i = 0; i < 5; ++i) {
        DeadTooth::ProgressChanged.Raise(0.5f);
        counts.push_back(OneShots("decayPulling").size());
    }
    // One click came from the jump before the grip. After it, 0.5 passes the steps 0.15, 0.30 and
    // 0.45 on three events, giving 2, 3 and 4, and 0.60 is out of reach. Had the grip not reset
    // the steps, just 0.30 and 0.45 would be left and the count would end at 3.
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 3, 4, 4, 4}));
}

TEST_F(SFXTest, ARouletteTicksFifteenTimesATenthApartAndTwoRunSideBySide) {
    Launch();
    std::vector<double> ticks;
    sfx->PlayRoulette();
    // Fifteen ticks have fourteen gaps: 1.4 s, or about 1.63 s if each comes a frame late. The
    // loop runs for 2 s, so a sixteenth tick would have time to show up.
    for (int frame = 0; frame < 120; ++frame) {
        // Takes one time per pass, before the next frame runs, so the clock still shows the frame
        // in which the tick was played.
        if (OneShots("rouletteJump").size() > ticks.size()) ticks.push_back(engine.time().time());
        Step();
    }
    ASSERT_EQ(ticks.size(), 15u);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_GE(ticks[i] - ticks[i - 1], 0.1 - 1e-4) << "tick " << i;
        EXPECT_LE(ticks[i] - ticks[i - 1], 0.1 + kFrame + 1e-4) << "tick " << i;
    }

    sfx->PlayRoulette();
    Step(3);
    sfx->PlayRoulette();
    Step(120);
    // Fifteen from the first run and fifteen from each of the two overlapping ones. If the second
    // call replaced or was dropped for the one under way, the total would be lower.
    EXPECT_EQ(OneShots("rouletteJump").size(), 45u);
}

// The three flags in order of precedence and the request expected from them: the first one set
// wins, and with none set the button asks for nothing.
struct ButtonCase {
    const char* name;
    bool isPositive, isNegative, isPurchase;
    Strings requests;
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

// Listens in the controller's place. This test launches none, so the lines are exactly what the
// button asked for.
struct RequestLog {
    Strings lines;
    void OnPositive() { lines.push_back("positive"); }
    void OnNegative() { lines.push_back("negative"); }
    void OnPurchase() { lines.push_back("purchase"); }
};

class SFXButtons : public SFXTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SFXButtons, AskForTheFirstSoundTheirFlagsName) {
    RequestLog log;
    SFXButton::RequestPositiveSoundEffect.Subscribe(&log, &RequestLog::OnPositive);
    SFXButton::RequestNegativeSoundEffect.Subscribe(&log, &RequestLog::OnNegative);
    SFXButton::RequestPurchaseSoundEffect.Subscribe(&log, &RequestLog::OnPurchase);
    engine::GameObject& go = scene->CreateObject("Button");
    auto& button = go.AddComponent<engine::Button>();
    auto& click = go.AddComponent<SFXButton>();
    click.isPositive = GetParam().isPositive;
    click.isNegative = GetParam().isNegative;
    click.isPurchase = GetParam().isPurchase;
    button.onClick.Raise();
    EXPECT_EQ(log.lines, GetParam().requests);
    // The events are static and the log lives on the stack, so it must unsubscribe before the test
    // returns, or a later event would call into a dead object.
    SFXButton::RequestPositiveSoundEffect.Unsubscribe(&log, &RequestLog::OnPositive);
    SFXButton::RequestNegativeSoundEffect.Unsubscribe(&log, &RequestLog::OnNegative);
    SFXButton::RequestPurchaseSoundEffect.Unsubscribe(&log, &RequestLog::OnPurchase);
}

INSTANTIATE_TEST_SUITE_P(Cases, SFXButtons,
                         ::testing::Values(ButtonCase{"Default", true, false, false, {"positive"}},
                                           ButtonCase{"AllSet", true, true, true, {"positive"}},
                                           ButtonCase{"Negative", false, true, false, {"negative"}},
                                           ButtonCase{"NegativeOverPurchase", false, true, true, {"negative"}},
                                           ButtonCase{"Purchase", false, false, true, {"purchase"}},
                                           ButtonCase{"None", false, false, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SFXTest, TheToggleShowsTheControllersStateAndOnlyAsksToChangeIt) {
    prefs.SetInt("SfxEnabled", 0);
    scene->BeginBatch();
    engine::GameObject& go = scene->CreateObject("SoundButton");
    auto& button = go.AddComponent<engine::Button>();
    // The plate sits on the button object and the icon on its child. The toggle is given the icon,
    // so the plate's sprite must stay untouched.
    auto& plate = go.AddComponent<engine::Image>("button");
    auto& icon = scene->CreateObject("SoundButtonState", &go.transform()).AddComponent<engine::Image>();
    auto& toggle = go.AddComponent<SFXEnabledToggle>();
    toggle.image = &icon;
    toggle.activeSprite = "on";
    toggle.inactiveSprite = "off";
    scene->EndBatch();
    Launch();
    EXPECT_FALSE(toggle.currentlyActive());
    EXPECT_EQ(icon.sprite(), "off");

    // Nothing but the request is raised by hand; the state, the icon and the stored value below
    // all change because the controller answers it.
    button.onClick.Raise();
    EXPECT_TRUE(sfx->canPlay());
    EXPECT_TRUE(toggle.currentlyActive());
    EXPECT_EQ(icon.sprite(), "on");
    EXPECT_EQ(prefs.GetInt("SfxEnabled", -1), 1);
    EXPECT_EQ(plate.sprite(), "button");  // the plate keeps its look

    // Without a controller a press changes nothing it shows.
    scene->Destroy(sfx->gameObject());
    Step();
    // With the controller gone nobody answers the request, so the toggle keeps the last state it
    // was told and the store keeps its 1.
    button.onClick.Raise();
    EXPECT_TRUE(toggle.currentlyActive());
    EXPECT_EQ(prefs.GetInt("SfxEnabled", -1), 1);
}

}  // namespace
}  // namespace sfx_test
