// The client figure's moods: the triggers its controller sets at a spawn, after a result and beside the
// stress meter, and the looks the figure plays for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/stress/ClientAnimationController.h"
#include "game/stress/ClientFigureMood.h"
#include "game/stress/StressConfig.h"
#include "game/stress/StressController.h"

namespace {

// Take looks for these names in this order, so if several triggers were set its text would list
// them in this order, parted by spaces.
const char* const kTriggers[] = {"Sad", "Out", "Happy", "Stress_Happy", "Stress_Sad"};

// Fixture with an empty scene into which each test puts its figures. The engine is the last member
// and so is destroyed first, while the container and the configs it uses still exist.
class ClientMoods : public ::testing::Test {
protected:
    engine::Platform platform;
    engine::di::Container container;
    StressConfig stress;
    StageConfig stage;
    // Filled in when the scene loads and owned by the engine. It is null before LoadScene has run.
    engine::Scene* scene = nullptr;
    engine::Engine engine;

    void SetUp() override {
        platform.ConfigureHeadless(2);
        platform.Install(engine);
        container.Bind(stress);
        engine.RegisterScene("Moods", [this](engine::Scene& s) {
            s.SetContainer(&container);
            scene = &s;
        });
        engine.LoadScene("Moods", true);
    }
    // Every figure listens to static events. If one stayed subscribed after Shutdown, a raise in a
    // later test would reach a dead object.
    void TearDown() override {
        engine.Shutdown();
        EXPECT_EQ(engine::StaticEventBase::EventsWithSubscribers(), std::vector<std::string_view>{});
    }

    // A figure with an animator and the controller, set up as the spawner sets it.
    ClientAnimationController& Figure(bool mainMenu, bool stressMeter) {
        engine::GameObject& go = scene->CreateObject("Figure");
        go.AddComponent<engine::Animator>();
        auto& controller = go.AddComponent<ClientAnimationController>();
        controller.SetAsMainMenu(mainMenu);
        // Passing true sets the "Stress_Happy" trigger at once. A test that wants only the later
        // triggers has to take this one first.
        controller.SetAsStressMeter(stressMeter);
        return controller;
    }
    // The triggers set and not yet consumed, in the order of kTriggers, consuming them.
    static std::string Take(ClientAnimationController& figure) {
        // Nothing else consumes triggers on a figure made by Figure, so they wait here however
        // many frames have passed. Taking them clears them, and a second call returns an empty
        // text until something new is set.
        auto* animator = figure.gameObject().GetComponent<engine::Animator>();
        std::string set;
        for (const char* name : kTriggers)
            if (animator->ConsumeTrigger(name)) set += (set.empty() ? "" : " ") + std::string(name);
        return set;
    }
    void Run(double seconds) {
        // Rounds to whole frames, so 2.9 seconds are 174 frames and 0.2 are 12.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) engine.Frame(1.0 / 60);
    }
};

TEST_F(ClientMoods, ANewStageSendsTheOldFigureAway) {
    auto& menu = Figure(true, false);
    auto& gameplay = Figure(false, false);
    auto& meter = Figure(false, true);
    // Removes the trigger the meter figure got when it was made, so that the empty result below
    // speaks only of the stage event.
    Take(meter);
    // One event, three answers: the main menu figure turns sad, the gameplay figure leaves, and
    // the meter figure does nothing.
    StagesController::RequestStageSpawn.Raise(1, stage);
    EXPECT_EQ(Take(menu), "Sad");
    EXPECT_EQ(Take(gameplay), "Out");
    EXPECT_EQ(Take(meter), "");  // the stress meter's figure ignores stage events
}

TEST_F(ClientMoods, TheResultMoodComesThreeSecondsAfterTheResult) {
    auto& figure = Figure(true, false);
    StagesController::StageFinished.Raise(0, true, false);
    // Nothing may be set at 2.9 seconds and the mood must be there at 3.1, which places the delay
    // at three seconds.
    Run(2.9);
    EXPECT_EQ(Take(figure), "");
    Run(0.2);
    EXPECT_EQ(Take(figure), "Happy");
    // The same figure takes a second result, so the delayed mood works again after it has fired
    // once.
    StagesController::StageFinished.Raise(1, false, false);
    Run(3.1);
    EXPECT_EQ(Take(figure), "Sad");
}

// One reading of the stress level, the trigger it sets, and whether the figure counts as stressing
// afterwards. An empty text means the mood did not change.
struct LevelStep {
    float level;
    const char* triggers;  // set by this level
    bool stressing;
};

// The two thresholds keep the figure from flickering between moods when the level hovers around
// one value. They come from the StressConfig, which this test leaves at its defaults.
TEST_F(ClientMoods, TheStressMeterFigureTurnsSadAtTheHighThresholdAndHappyOnlyAtTheLowOne) {
    auto& meter = Figure(false, true);
    EXPECT_EQ(Take(meter), "Stress_Happy");  // made a stress-meter figure: calm
    // The steps depend on their order. 0.59 is still calm, and 0.6 itself turns the figure sad. On
    // the way down 0.5 and 0.41 change nothing, and 0.4 itself calms it. After that 0.5 sets no
    // trigger, although the same level a moment earlier belonged to a stressed figure.
    for (const LevelStep& s :
         {LevelStep{0.0f, "", false}, LevelStep{0.59f, "", false}, LevelStep{0.6f, "Stress_Sad", true},
          LevelStep{1.0f, "", true}, LevelStep{0.5f, "", true}, LevelStep{0.41f, "", true},
          LevelStep{0.4f, "Stress_Happy", false}, LevelStep{0.2f, "", false}, LevelStep{0.5f, "", false},
          LevelStep{0.8f, "Stress_Sad", true}, LevelStep{0.0f, "Stress_Happy", false}}) {
        StressController::LevelChanged.Raise(s.level);
        EXPECT_EQ(Take(meter), s.triggers) << "at " << s.level;
        EXPECT_EQ(meter.isStressing(), s.stressing) << "at " << s.level;
        // The animator's number follows each reading, also those between the thresholds that set
        // no trigger.
        EXPECT_FLOAT_EQ(meter.gameObject().GetComponent<engine::Animator>()->GetFloat("Stress"), s.level);
    }
}

TEST_F(ClientMoods, OtherFiguresIgnoreTheStress) {
    auto& menu = Figure(true, false);
    // 0.9 is well above the threshold that upsets a meter figure, so the silence comes from the
    // kind of figure and not from the level.
    StressController::LevelChanged.Raise(0.9f);
    EXPECT_EQ(Take(menu), "");
    EXPECT_FALSE(menu.isStressing());
}

// The figure's looks: a mouth, two eyes and a drop of sweat under a mood player.
class FigureLooks : public ClientMoods {
protected:
    engine::Animator* animator = nullptr;
    ClientFigureMood* mood = nullptr;
    engine::Image* mouth = nullptr;
    engine::Transform* sweat = nullptr;
    engine::RectTransform* rect = nullptr;

    // Puts the figure together by hand, without the ClientAnimationController, so the tests set
    // the triggers and the stress number themselves. The mouth and the sweat are handed to the
    // mood inside the batch, before the figure runs a frame.
    void Build() {
        scene->BeginBatch();
        engine::GameObject& go = scene->CreateObject("Figure");
        rect = &go.AddComponent<engine::RectTransform>();
        // A position away from zero, so that a hop which ended at the origin instead of at the
        // starting point would be noticed.
        rect->SetAnchoredPosition({10, 20});
        animator = &go.AddComponent<engine::Animator>();
        mood = &go.AddComponent<ClientFigureMood>();
        mouth = &scene->CreateObject("Mouth", &go.transform()).AddComponent<engine::Image>("figure_smile");
        sweat = &scene->CreateObject("Sweat", &go.transform()).transform();
        mood->mouth = mouth;
        mood->sweat = sweat;
        scene->EndBatch();
    }
};

// A trigger with the stress at that moment, and the look it should lead to. The stress matters
// because "Stress_Sad" can mean two moods.
struct LookCase {
    const char* trigger;
    float stress;
    ClientFigureMood::Mood mood;
    const char* mouth;
    bool sweating;
};

TEST_F(FigureLooks, EachTriggerPlaysItsMood) {
    Build();
    using Mood = ClientFigureMood::Mood;
    // All cases run on the same figure, one after the other. "Stress_Sad" gives Worried at 0.7 and
    // Panic at 0.95, with a different mouth. "Out" has to be the last, as it shrinks the figure to
    // nothing.
    for (const LookCase& c : {LookCase{"Happy", 0.0f, Mood::Happy, "figure_smile", false},
                              LookCase{"Sad", 0.0f, Mood::Sad, "figure_frown", false},
                              LookCase{"Stress_Sad", 0.7f, Mood::Worried, "figure_frown", true},
                              LookCase{"Stress_Sad", 0.95f, Mood::Panic, "figure_gasp", true},
                              LookCase{"Stress_Happy", 0.1f, Mood::Calm, "figure_smile", false},
                              LookCase{"Out", 0.0f, Mood::Out, "figure_smile", false}}) {
        // The number goes in before the trigger, because the mood that "Stress_Sad" starts depends
        // on it.
        animator->SetFloat("Stress", c.stress);
        animator->SetTrigger(c.trigger);
        Run(1.0);
        EXPECT_EQ(mood->mood(), c.mood) << c.trigger << " " << c.stress;
        EXPECT_EQ(mouth->sprite(), c.mouth) << c.trigger << " " << c.stress;
        // The sweat drop is shown and hidden through its scale, so more than half size counts as
        // visible.
        EXPECT_EQ(sweat->localScale().x > 0.5f, c.sweating) << c.trigger << " " << c.stress;
        EXPECT_FALSE(animator->IsTriggerSet(c.trigger));  // consumed
    }
    EXPECT_FLOAT_EQ(mood->transform().localScale().x, 0.0f);  // gone after leaving
}

TEST_F(FigureLooks, APanicCalmsToWorryWhenTheStressFallsBelowIt) {
    Build();
    animator->SetFloat("Stress", 0.95f);
    animator->SetTrigger("Stress_Sad");
    Run(0.5);
    EXPECT_EQ(mood->mood(), ClientFigureMood::Mood::Panic);
    // No new trigger is set here. The drop from 0.95 to 0.7 alone has to bring the change, so the
    // mood keeps reading the number while it plays.
    animator->SetFloat("Stress", 0.7f);
    Run(0.1);
    EXPECT_EQ(mood->mood(), ClientFigureMood::Mood::Worried);
}

TEST_F(FigureLooks, AHappyFigureHopsAndSettlesWhereItWas) {
    Build();
    animator->SetTrigger("Happy");
    float highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        engine.Frame(1.0 / 60);
        // The starting height of 20 is taken off, which leaves the height of the hop itself.
        highest = std::max(highest, rect->anchoredPosition().y - 20.0f);
    }
    EXPECT_GT(highest, 10.0f);
    // Two more seconds let the movement finish. The position must then be exactly the starting
    // one, since a small remainder would add up over many hops.
    Run(2.0);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 20.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 10.0f);
}

}  // namespace
