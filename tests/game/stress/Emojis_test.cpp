// The client's emojis: which moment shows which picture, on which side, the cool-down between two,
// and the pop of a slot.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game/issues/sharpening/SharpeningFragment.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/stress/EmojiUIWidget.h"
#include "game/stress/EmojisConfig.h"
#include "game/stress/EmojisController.h"
#include "game/tools/ToolMover.h"

namespace {

using Kind = ToothIssueDefinition;

// The requests as "left plaque", "right happy1", with their game times.
struct EmojiRequests {
    std::vector<std::string> lines;
    // Has to be set before the first emoji event, because Add reads the game time through it.
    const engine::Engine* engine = nullptr;
    std::vector<double> times;
    void Add(const std::string& line) {
        lines.push_back(line);
        times.push_back(engine->time().time());
    }
    void OnLeft(const std::string& picture) { Add("left " + picture); }
    void OnRight(const std::string& picture) { Add("right " + picture); }
};

// Fixture with the controller, a left and a right slot, and a recorder on both request events. The
// engine is declared last so that it is destroyed before the container and the config.
class Emojis : public ::testing::Test {
protected:
    engine::Platform platform;
    engine::di::Container container;
    EmojisConfig config;
    EmojiRequests requests;
    EmojisController* controller = nullptr;
    EmojiUIWidget* left = nullptr;
    EmojiUIWidget* right = nullptr;
    engine::Image* leftImage = nullptr;
    engine::Engine engine;

    void SetUp() override {
        platform.ConfigureHeadless(7);
        platform.Install(engine);
        // Every picture has its own name, so a recorded line tells which moment it came from.
        config.happyEmojies = {"happy1", "happy2"};
        config.scaredEmojies = {"scared1", "scared2"};
        config.angryEmojies = {"angry1", "angry2"};
        config.goldenGrillsStartEmoji = "bling";
        config.decayStartEmoji = "pain";
        config.plaqueStartEmoji = "plaque";
        container.Bind(config);
        requests.engine = &engine;
        // The recorder listens before the scene loads, so no request can slip past it.
        EmojisController::RequesteEmojiOnLeft.Subscribe(&requests, &EmojiRequests::OnLeft);
        EmojisController::RequesteEmojiOnRight.Subscribe(&requests, &EmojiRequests::OnRight);
        engine.RegisterScene("Emojis", [this](engine::Scene& s) {
            s.SetContainer(&container);
            controller = &s.CreateObject("EmojisController").AddComponent<EmojisController>();
            // The slots are built in one batch, so isLeft and the image are set before the batch
            // ends and the first frame runs.
            s.BeginBatch();
            for (const bool isLeft : {true, false}) {
                engine::GameObject& slot = s.CreateObject(isLeft ? "Left" : "Right");
                engine::Image& image = s.CreateObject("Emoji", &slot.transform()).AddComponent<engine::Image>();
                auto& widget = slot.AddComponent<EmojiUIWidget>();
                widget.isLeft = isLeft;
                widget.emojiImage = &image;
                (isLeft ? left : right) = &widget;
                if (isLeft) leftImage = &image;
            }
            s.EndBatch();
        });
        engine.LoadScene("Emojis", true);
    }
    // Shutdown removes the subscriptions of the scene's components, and the recorder's own two are
    // dropped by hand. Only then can the check demand that no static event has a subscriber.
    void TearDown() override {
        engine.Shutdown();
        EmojisController::RequesteEmojiOnLeft.Unsubscribe(&requests, &EmojiRequests::OnLeft);
        EmojisController::RequesteEmojiOnRight.Unsubscribe(&requests, &EmojiRequests::OnRight);
        EXPECT_EQ(engine::StaticEventBase::EventsWithSubscribers(), std::vector<std::string_view>{});
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
    // Announces a change of cleaning stage. The count of 3 is the same for all tests, and the
    // previous stage is None unless a test gives one.
    void Begin(Kind current, Kind previous = Kind::None) {
        TeethController::CleaningStageChanged.Raise(current, previous, 3);
    }
    // Pictures from a pool are drawn at random, so a test can only ask that the line names the
    // right side and some member of the pool.
    static bool OneOf(const std::string& line, const std::string& side, const std::vector<std::string>& pool) {
        for (const std::string& picture : pool)
            if (line == side + " " + picture) return true;
        return false;
    }
};

struct StageCase {
    Kind current;
    const char* expected;  // a picture, "scared" for one of the scared pool, "" for none
};
// GoogleTest finds this by argument lookup and uses it to print the parameter, so it has to stay
// in the same namespace as StageCase.
void PrintTo(const StageCase& c, std::ostream* os) { *os << engine::EnumToString(c.current); }

class EmojisForStages : public Emojis, public ::testing::WithParamInterface<StageCase> {};

TEST_P(EmojisForStages, ACleaningStageOpensWithItsEmoji) {
    const StageCase& c = GetParam();
    Begin(c.current, Kind::Plaque);
    const std::string expected = c.expected;
    if (expected.empty()) {
        EXPECT_TRUE(requests.lines.empty());
        // A stage without an emoji must not start the cool-down, or it would swallow the emoji of
        // the next moment.
        EXPECT_LE(controller->showEmojisDelayTimer(), 0.0f);  // nothing shown, no cool-down
    } else if (expected == "scared") {
        // Stops the test here when nothing was requested, since the next line reads the first
        // entry.
        ASSERT_EQ(requests.lines.size(), 1u);
        EXPECT_TRUE(OneOf(requests.lines[0], "left", config.scaredEmojies)) << requests.lines[0];
    } else {
        EXPECT_EQ(requests.lines, std::vector<std::string>{"left " + expected});
    }
}

// GoldenGrill and Engravings share one picture, and None, Destruction and SuckWater have none. The
// test names are made from the enum names, so each stage may stand in the list only once.
INSTANTIATE_TEST_SUITE_P(Stages, EmojisForStages,
                         ::testing::Values(StageCase{Kind::Plaque, "plaque"}, StageCase{Kind::Decay, "pain"},
                                           StageCase{Kind::GoldenGrill, "bling"}, StageCase{Kind::Engravings, "bling"},
                                           StageCase{Kind::Caries, "scared"}, StageCase{Kind::Braces, "scared"},
                                           StageCase{Kind::ShapeChange, "scared"}, StageCase{Kind::None, ""},
                                           StageCase{Kind::Destruction, ""}, StageCase{Kind::SuckWater, ""}),
                         [](const auto& info) { return std::string(engine::EnumToString(info.param.current)); });

TEST_F(Emojis, OnlyTheFirstOfTwoEmojisWithinTheCoolDownShows) {
    Begin(Kind::Plaque);
    // The cool-down lasts five seconds. The request at 4.9 comes too early, and at 5.1 the list
    // still holds one line, so the early one was not kept for later. The next request then goes
    // through.
    Run(4.9);
    Begin(Kind::Decay, Kind::Plaque);  // dropped, not queued
    Run(0.2);
    EXPECT_EQ(requests.lines, std::vector<std::string>{"left plaque"});
    Begin(Kind::GoldenGrill, Kind::Decay);
    EXPECT_EQ(requests.lines, (std::vector<std::string>{"left plaque", "left bling"}));
}

TEST_F(Emojis, TheEmojiShowsOnTheSideTheToolIsOn) {
    // The first number picks the side: 0.7 is right, 0.5 and below is left. The second number,
    // high or low, makes no difference. The side is read when the emoji is requested.
    ToolMover::ToolNormalizedPositionChanged.Raise(0.7f, 0.2f);
    Begin(Kind::Plaque);
    Run(5.1);
    ToolMover::ToolNormalizedPositionChanged.Raise(0.5f, 0.9f);  // the middle counts as left
    Begin(Kind::Decay, Kind::Plaque);
    EXPECT_EQ(requests.lines, (std::vector<std::string>{"right plaque", "left pain"}));
}

TEST_F(Emojis, TheStagesEndShowsAHappyOrAnAngryEmoji) {
    StagesController::StageFinished.Raise(0, true, false);
    // Waits out the cool-down of the first emoji. Without this the angry one would be dropped, as
    // the next test shows.
    Run(5.1);
    StagesController::StageFinished.Raise(1, false, false);
    ASSERT_EQ(requests.lines.size(), 2u);
    EXPECT_TRUE(OneOf(requests.lines[0], "left", config.happyEmojies)) << requests.lines[0];
    EXPECT_TRUE(OneOf(requests.lines[1], "left", config.angryEmojies)) << requests.lines[1];
}

TEST_F(Emojis, FailingSoonAfterAnotherEmojiShowsNoAngryOne) {
    Begin(Kind::Caries);
    // Three seconds is inside the five second cool-down, and a lost stage gets no priority over
    // it.
    Run(3.0);
    StagesController::StageFinished.Raise(0, false, false);
    EXPECT_EQ(requests.lines.size(), 1u);
}

TEST_F(Emojis, AFragmentThatShouldHaveStayedAngersTheClient) {
    SharpeningFragment::Removed.Raise(true);  // meant to come off: no reaction
    EXPECT_TRUE(requests.lines.empty());
    // The request right after the ignored removal goes through, so the ignored one did not start a
    // cool-down.
    SharpeningFragment::Removed.Raise(false);
    ASSERT_EQ(requests.lines.size(), 1u);
    EXPECT_TRUE(OneOf(requests.lines[0], "left", config.angryEmojies)) << requests.lines[0];
    SharpeningFragment::Removed.Raise(false);  // within the cool-down
    EXPECT_EQ(requests.lines.size(), 1u);
}

TEST_F(Emojis, EveryPictureOfAPoolComesUp) {
    std::vector<std::string> seen;
    // With two pictures and an even draw, 40 rounds would miss one of them about once in 2^39
    // runs. Each round waits 5.1 seconds so that the cool-down drops none.
    for (int i = 0; i < 40; ++i) {
        StagesController::StageFinished.Raise(i, true, false);
        Run(5.1);
    }
    for (const std::string& picture : config.happyEmojies)
        EXPECT_NE(std::find(requests.lines.begin(), requests.lines.end(), "left " + picture), requests.lines.end())
            << picture;
}

TEST_F(Emojis, AMomentWithoutAPictureShowsNothingAndKeepsNoCoolDown) {
    // The pictures are taken away after the scene has loaded, so the controller has to read the
    // config at each moment.
    config.plaqueStartEmoji = "";
    config.angryEmojies.clear();
    Begin(Kind::Plaque);
    StagesController::StageFinished.Raise(0, false, false);
    EXPECT_TRUE(requests.lines.empty());
    // No time passes between the three events. This one can only show because the two empty
    // moments before it left the cool-down alone.
    Begin(Kind::Decay, Kind::Plaque);
    EXPECT_EQ(requests.lines, std::vector<std::string>{"left pain"});
}

struct PopSample {
    float at;  // seconds after the request
    float scale;
};

// The slot grows for half a second, stays at full size until 3.5 seconds and is gone at 4.0. At
// 0.25 and at 3.75 it is half way, so the scale changes evenly.
TEST_F(Emojis, ASlotPopsInStaysAndShrinksAway) {
    EXPECT_FLOAT_EQ(left->transform().localScale().x, 0.0f);  // hidden from the start
    Begin(Kind::Plaque);
    EXPECT_EQ(leftImage->sprite(), "plaque");
    float elapsed = 0.0f;
    for (const PopSample& s :
         {PopSample{0.25f, 0.5f}, PopSample{0.5f, 1.0f}, PopSample{2.0f, 1.0f}, PopSample{3.5f, 1.0f},
          PopSample{3.75f, 0.5f}, PopSample{4.0f, 0.0f}, PopSample{5.0f, 0.0f}}) {
        // The samples hold times since the request, so only the difference to the sample before is
        // run: 0.25 seconds, 0.25 again, then 1.5.
        Run(s.at - elapsed);
        elapsed = s.at;
        // A full change of size in half a second is about 0.033 per frame. The tolerance is
        // smaller than that, so a pop that is one frame off at half size fails.
        EXPECT_NEAR(left->transform().localScale().x, s.scale, 0.02f) << "at " << s.at;
        EXPECT_NEAR(left->transform().localScale().y, s.scale, 0.02f) << "at " << s.at;
    }
    EXPECT_FALSE(left->popping());
    EXPECT_FLOAT_EQ(right->transform().localScale().x, 0.0f);  // the other side stayed hidden
}

TEST_F(Emojis, ARequestDuringAPopStartsItAgain) {
    // Calls the slot directly, past the controller and its cool-down, because through the
    // controller a second request could not arrive during a pop.
    left->OnEmojiRequested("one");
    Run(3.75);
    left->OnEmojiRequested("two");
    // At 3.75 seconds the first pop is half shrunk. A quarter of a second later it would have
    // reached 0, so a scale of 0.5 shows that the pop began again from nothing with the new
    // picture.
    Run(0.25);
    EXPECT_EQ(leftImage->sprite(), "two");
    EXPECT_NEAR(left->transform().localScale().x, 0.5f, 0.02f);
}

}  // namespace
