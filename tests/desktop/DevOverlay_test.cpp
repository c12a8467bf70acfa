// The developer overlay: its keys are taken from the game, and it shows the frame times it was given.
#include "engine/ui/desktop/DevOverlay.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

using engine::DevOverlay;
using engine::Key;

// Sets both flags, as in the frame where a key goes down: pressed for that frame, held for as long
// as it is down.
engine::InputSnapshot Pressed(Key key) {
    engine::InputSnapshot s;
    s.keysPressed[static_cast<std::size_t>(key)] = true;
    s.keysHeld[static_cast<std::size_t>(key)] = true;
    return s;
}

TEST(DevOverlay, ItsToggleKeyShowsAndHidesItAndIsTakenFromTheGame) {
    DevOverlay overlay;
    engine::InputSnapshot input = Pressed(DevOverlay::kToggleKey);
    overlay.FilterInput(input);
    EXPECT_TRUE(overlay.visible());
    EXPECT_FALSE(input.keysPressed[static_cast<std::size_t>(DevOverlay::kToggleKey)]);
    // Needs a fresh snapshot, since the filter has cleared the press in the first one.
    input = Pressed(DevOverlay::kToggleKey);
    overlay.FilterInput(input);
    EXPECT_FALSE(overlay.visible());
    // Other keys go through.
    input = Pressed(Key::Escape);
    overlay.FilterInput(input);
    EXPECT_TRUE(input.keysPressed[static_cast<std::size_t>(Key::Escape)]);
}

TEST(DevOverlay, TheAutoplayKeyStartsTheAutoplayerOrSaysThereIsNone) {
    DevOverlay overlay;
    overlay.SetVisible(true);
    engine::InputSnapshot input = Pressed(DevOverlay::kAutoplayKey);
    overlay.FilterInput(input);
    EXPECT_NE(overlay.Text().find("no autoplayer"), std::string::npos);

    int starts = 0;
    // Counts its calls and returns true, which the overlay takes as a successful start and words
    // its notice accordingly.
    overlay.SetAutoplayStarter([&] { return ++starts > 0; });
    input = Pressed(DevOverlay::kAutoplayKey);
    overlay.FilterInput(input);
    EXPECT_EQ(starts, 1);
    EXPECT_NE(overlay.Text().find("autoplayer started"), std::string::npos);
    // The search is for the bare word, so neither of the two notices may be left in the text after
    // these five seconds.
    overlay.Update(5.0);
    EXPECT_EQ(overlay.Text().find("autoplayer"), std::string::npos) << "the notice goes after a while";
}

TEST(DevOverlay, ShowsTheMeanOfTheLastFramesAndTheStatus) {
    DevOverlay overlay;
    // Old frames fall out of the mean.
    for (int i = 0; i < DevOverlay::kAveragedFrames; ++i) overlay.AddFrame({100.0, 100.0, 100.0, 100.0});
    // Exactly enough frames to push out all the 100s. Game times alternate 3.0 and 1.0, giving a
    // mean of 2.0.
    for (int i = 0; i < DevOverlay::kAveragedFrames; ++i) overlay.AddFrame({i % 2 ? 1.0 : 3.0, 0.5, 4.0, 20.0});
    const engine::FrameTimes mean = overlay.average();
    EXPECT_DOUBLE_EQ(mean.game, 2.0);
    EXPECT_DOUBLE_EQ(mean.render, 0.5);
    overlay.SetStatusProvider([] { return std::string("stage 3, stress 0.40"); });
    const std::string text = overlay.Text();
    // CPU is game plus render, 2.00 + 0.50; the third time of 4.0 is not part of it. The rate
    // comes from the whole frame: 1000 / 20 ms is 50 fps.
    EXPECT_NE(text.find("CPU 2.50 ms: game 2.00 + render 0.50"), std::string::npos) << text;
    EXPECT_NE(text.find("50 fps"), std::string::npos) << text;
    EXPECT_NE(text.find("stage 3, stress 0.40"), std::string::npos) << text;
}

TEST(DevOverlay, CountsTheFramesThatOverranTheirBudget) {
    DevOverlay overlay;
    // About 16.67 ms, so the limit with a tenth added is about 18.33: 16.0 and 18.0 pass, 18.5 and
    // 34.0 are late.
    const double budget = 1000.0 / 60.0;
    // On time, a little over (within a tenth), a refresh late, and one not paced at all.
    for (const double frame : {16.0, 18.0, 18.5, 34.0}) overlay.AddFrame({1.0, 1.0, 0.0, frame, budget});
    // With a budget of 0 there is nothing to overrun, so 50 ms adds to the frames, making five,
    // but not to the late ones.
    overlay.AddFrame({1.0, 1.0, 0.0, 50.0, 0.0});
    EXPECT_EQ(overlay.tally().frames, 5);
    EXPECT_EQ(overlay.tally().late, 2);
    EXPECT_NE(overlay.Text().find("2 late"), std::string::npos) << overlay.Text();
}

}  // namespace
