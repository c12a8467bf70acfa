// The gameplay screen's tasks as the game builds them: a slot per kind of the stage with its icon, disc,
// check mark and count, and under them what the task in progress asks for.
#include "../ui/ScreenTestScene.h"
#include "content/screens/TaskRow.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"
#include "game/tasks/TaskIconController.h"

namespace screen_test {
namespace {

using Kind = ToothIssueDefinition;

// Puts the task row and the current task on one canvas and drives them by raising the static
// events of the teeth directly, so no tooth or level is needed. Objects are found by name, so the
// names used in the helpers must match those the screen builders give.
class TaskIcons : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Build([](screens::ScreenBuilder& b) {
            engine::GameObject& canvas = b.Canvas("Canvas", 0);
            screens::BuildTaskRow(b, canvas, screens::anchors::center, {0, 200});
            screens::BuildCurrentTask(b, canvas, screens::anchors::center, {0, -200});
        });
    }
    // The order starts at 0 and must belong to a slot that was built, as the result of the lookup
    // is dereferenced at once.
    engine::GameObject& Slot(int order) { return *engine.Find("TaskSlot" + std::to_string(order)); }
    engine::GameObject& Part(int order, const char* name) { return Slot(order).transform().Find(name)->gameObject(); }
    const engine::Image& Icon(int order) { return *Part(order, "TaskIcon").GetComponent<engine::Image>(); }
    bool Done(int order) { return Part(order, "TaskDone").GetComponent<engine::Image>()->enabled(); }
    float Disc(int order) { return Part(order, "TaskIconBackground").transform().localScale().x; }
    // A hidden count reads as an empty string, so one comparison covers both whether it shows and
    // what it says.
    std::string Count(int order) {
        const engine::GameObject& count = Part(order, "TaskCount");
        return count.activeInHierarchy() ? count.GetComponentInChildren<engine::TextLabel>()->text() : "";
    }
    std::string Description() { return engine.Find("TaskDescription")->GetComponent<engine::TextLabel>()->text(); }
    void Define(std::vector<Kind> kinds) { TeethController::DefinedLevelIssues.Raise(kinds); }
    void Change(Kind current, Kind previous, int count) {
        TeethController::CleaningStageChanged.Raise(current, previous, count);
    }
    // The tooth is null: the tests here tell fixes apart by kind alone.
    void Fix(Kind kind) { Tooth::IssueFixed.Raise(nullptr, kind); }
};

TEST_F(TaskIcons, TheSecondOfTwoTasksInProgress) {
    Define({Kind::Plaque, Kind::Caries});
    EXPECT_EQ(Slot(0).GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(Slot(1).GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    // Two kinds fill slots 0 and 1; the third slot exists but stays transparent, with its icon
    // switched off.
    EXPECT_EQ(Slot(2).GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_EQ(Icon(0).sprite(), "task_plaque");
    EXPECT_EQ(Icon(1).sprite(), "task_caries");
    EXPECT_FALSE(Icon(2).enabled());
    Start();
    Change(Kind::Plaque, Kind::None, 2);
    Change(Kind::Caries, Kind::Plaque, 4);
    // Three seconds give the discs time to settle within 0.01 of their sizes, 2.2 for the task in
    // progress and 1.0 for the finished one.
    Run(3.0);
    EXPECT_TRUE(Done(0));
    EXPECT_FALSE(Done(1));
    EXPECT_NEAR(Disc(1), 2.2f, 0.01f);
    EXPECT_NEAR(Disc(0), 1.0f, 0.01f);
    EXPECT_EQ(engine.Find("CurrentTaskIcon")->GetComponent<engine::Image>()->sprite(), "task_caries");
}

TEST_F(TaskIcons, TheCountFollowsTheFixesAndStaysAtOneAfterTheLast) {
    Define({Kind::Plaque, Kind::Caries});
    Change(Kind::Plaque, Kind::None, 2);
    // No frame is run in this test, so the count has to change within the event itself.
    EXPECT_EQ(Count(0), "x2");
    EXPECT_EQ(Count(1), "");
    Change(Kind::Caries, Kind::Plaque, 4);
    EXPECT_EQ(Count(0), "");
    EXPECT_EQ(Count(1), "x4");
    Fix(Kind::Caries);
    EXPECT_EQ(Count(1), "x3");
    Fix(Kind::Plaque);  // another kind's fix changes nothing here
    EXPECT_EQ(Count(1), "x3");
    // From x3 the fixes lead to x2 and x1, and the last one leaves x1 standing instead of showing
    // x0.
    for (int i = 0; i < 3; ++i) Fix(Kind::Caries);
    EXPECT_EQ(Count(1), "x1");
    // Engravings were not among the defined kinds and have no slot, yet the change still hides the
    // count of the caries.
    Change(Kind::Engravings, Kind::Caries, 2);
    EXPECT_EQ(Count(1), "");
}

TEST_F(TaskIcons, TheDescriptionComesASecondAfterEachChange) {
    struct Case {
        Kind kind;
        const char* text;
    };
    Define({Kind::Plaque, Kind::Destruction, Kind::SuckWater, Kind::Braces});
    Start();
    Kind previous = Kind::None;
    // Destruction and SuckWater have no text, so for them the description must still be empty once
    // the delay is over.
    for (const Case& c : {Case{Kind::Plaque, "Clean Plaque"}, Case{Kind::Destruction, ""}, Case{Kind::SuckWater, ""},
                          Case{Kind::Braces, "Attach Braces"}}) {
        Change(c.kind, previous, 1);
        previous = c.kind;
        // Checked before any frame runs: the text of the previous task has to go at once, not when
        // the new one arrives.
        EXPECT_EQ(Description(), "");
        // The two runs enclose the delay of one second: nothing after 0.9 s, the text after 1.1 s.
        Run(0.9);
        EXPECT_EQ(Description(), "");
        Run(0.2);
        EXPECT_EQ(Description(), c.text);
    }
    TeethController::AllTeethFixed.Raise();
    EXPECT_EQ(Description(), "");
}

TEST_F(TaskIcons, TheCurrentTaskBlinksOffBetweenCleaningStages) {
    const auto& banner = *engine.Find("CurrentTask")->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(banner.alpha(), 0.0f);
    Define({Kind::Plaque, Kind::Caries});
    Change(Kind::Plaque, Kind::None, 2);
    Run(1.0);
    EXPECT_GT(banner.alpha(), 0.95f);
    Change(Kind::Caries, Kind::Plaque, 1);
    // Looks into the gap of the blink: 0.45 s after the change the banner is nearly gone, and a
    // second later it is back.
    Run(0.45);
    EXPECT_LT(banner.alpha(), 0.1f);
    Run(1.0);
    EXPECT_GT(banner.alpha(), 0.95f);
    // A change to None fades the banner out and, unlike a change between two kinds, does not bring
    // it back.
    Change(Kind::None, Kind::Caries, 0);
    Run(1.0);
    EXPECT_LT(banner.alpha(), 0.05f);
}

}  // namespace
}  // namespace screen_test
