/*
 * Checks the ways the tasks of a stage are shown: a row of icons sliding under a fixed frame,
 * ready-made layouts for two and three tasks, slots centred by the number of kinds, and the
 * blinking frame with its shine. Each fixture builds a small canvas, keeps raw pointers to its
 * parts and then drives them through stage events and the cleaning-stage event. Effects due at
 * once are read straight after the event, delayed ones after Run has let time pass. A stage's
 * issues must be filled in before it is spawned, since the number of tasks comes from them.
 */
#include "game/tasks/TaskBar.h"

#include "../ui/ScreenTestScene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/TeethController.h"
#include "game/tasks/TaskAnimationController.h"
#include "game/tasks/TaskBarController.h"
#include "game/tasks/TaskShineParticles.h"
#include "game/tasks/TaskWidget.h"

namespace screen_test {
namespace {

using Kind = ToothIssueDefinition;
using screens::anchors::center;

// The current kind comes first and the previous one second. A previous kind of None means that
// nothing was completed, a current one of None that no cleaning stage follows.
void Change(Kind current, Kind previous, int teeth = 3) {
    TeethController::CleaningStageChanged.Raise(current, previous, teeth);
}

// A sliding row of task icons under a fixed frame, built the way a screen would, for a stage of three
// placed kinds.
TaskBar& BuildBarRow(screens::ScreenBuilder& b, engine::GameObject& parent) {
    using namespace screens;
    engine::GameObject& root = b.Element("TaskRow", parent, center, {0, 0}, {TaskBar::kElementSize, TaskBar::kElementSize});
    auto& bar = root.AddComponent<TaskBar>();
    // The row starts with no width: the bar sizes it from the number of tasks when a stage comes.
    engine::GameObject& row = b.Element("TaskBarPivot", root, center, {0, 0}, {0, TaskBar::kElementSize});
    engine::Image& strip = b.Image("DecoBar", row, center, {0, TaskBar::kElementHeight}, {0, 10}, palette::track);
    // Hidden at first, so a test that finds the row active knows the bar switched it on.
    row.SetActive(false);
    // The frame hangs on the root and not on the row, so it stays in place while the icons slide
    // beneath it.
    engine::GameObject& frame =
        b.Image("TaskFrame", root, center, {0, TaskBar::kElementHeight}, {130, 130}, palette::gold, "task_frame")
            .gameObject();
    auto& animator = frame.AddComponent<engine::Animator>();
    // The bar calls this for each icon it needs. Left anchors and a left pivot make an icon's x
    // the distance from the row's left edge to its own, which is what IconX reads.
    bar.taskElement = [](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject& go = scene.CreateObject("TaskElement", parent);
        auto& rect = go.AddComponent<engine::RectTransform>();
        rect.SetAnchors(anchors::left, anchors::left);
        rect.SetPivot({0.0f, 0.5f});
        rect.SetSizeDelta({TaskBar::kElementSize, TaskBar::kElementSize});
        go.AddComponent<engine::Image>("task_pending");
        return &go;
    };
    bar.taskFrame = &animator;
    bar.taskCompleteSprite = "task_complete";
    bar.elementSpacing = 20.0f;
    bar.taskBarPivot = row.GetComponent<engine::RectTransform>();
    bar.decoBar = strip.gameObject().GetComponent<engine::RectTransform>();
    return bar;
}

class TaskRow : public ScreenTest {
protected:
    TaskBar* bar = nullptr;
    engine::Animator* frame = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        Build([&](screens::ScreenBuilder& b) {
            bar = &BuildBarRow(b, b.Canvas("Canvas", 0));
        });
        frame = bar->taskFrame;
        // One tooth for each of three different kinds makes three tasks. This is only the stage's
        // data: nothing is built until StartStage, so a test can still change the list.
        stage.teethIssues = {{11, Kind::Plaque, ""}, {12, Kind::Caries, ""}, {13, Kind::Braces, ""}};
    }
    float RowX() const { return bar->taskBarPivot->anchoredPosition().x; }
    float IconX(int i) const {
        return bar->taskElements[static_cast<std::size_t>(i)]
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition()
            .x;
    }
    // The order is that of a real stage: the spawn comes first, then the start, then the first
    // cleaning stage, whose previous kind of None completes no task.
    void StartStage() {
        Spawn();
        Start();
        Change(Kind::Plaque, Kind::None);
    }
};

// The width is three steps of icon plus spacing, 3 x (100 + 20) = 360. The row is placed by its
// centre, so x = 180 - 50 = 130 puts the middle of the first icon at the root's centre, under the
// frame.
TEST_F(TaskRow, ThreeTasksWithSpacingTwentyMakeARowOf360At130) {
    StartStage();
    ASSERT_EQ(bar->amountOfTasks, 3);
    ASSERT_EQ(bar->taskElements.size(), 3u);
    EXPECT_EQ(bar->taskBarPivot->sizeDelta(), glm::vec2(360, 100));
    EXPECT_EQ(bar->decoBar->sizeDelta(), glm::vec2(360, 10));
    EXPECT_EQ(RowX(), 130.0f);
    EXPECT_EQ(bar->taskBarPivot->anchoredPosition().y, 0.0f);
    EXPECT_EQ(IconX(0), 0.0f);
    // Icons after the current one stand 40 further along than their plain step of 120, so the
    // second is at 120 + 40 and the third at 240 + 40.
    EXPECT_EQ(IconX(1), 160.0f);
    EXPECT_EQ(IconX(2), 280.0f);
    EXPECT_TRUE(bar->taskBarPivot->gameObject().activeSelf());
    EXPECT_EQ(bar->currentIssue, Kind::Plaque);
    EXPECT_TRUE(frame->IsTriggerSet("Show"));
    // The first icon sits under the frame.
    const engine::UiRect icon = bar->taskElements[0]->GetComponent<engine::RectTransform>()->screenRect();
    const engine::UiRect marker = frame->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_NEAR(icon.center().x, marker.center().x, 0.01f);
    EXPECT_NEAR(icon.center().y, marker.center().y, 0.01f);
}

TEST_F(TaskRow, FirstCompletionSlidesTheRowToMinusThirtyAndOpensTheGap) {
    StartStage();
    // The trigger set at the start of the stage stays set until cleared. Left alone, it would hide
    // whether the frame waits for the slide before it shows again.
    frame->ResetTrigger("Show");
    Change(Kind::Caries, Kind::Plaque);
    EXPECT_TRUE(frame->IsTriggerSet("Hide"));
    // The finished icon changes its sprite inside the event, before the row has arrived.
    EXPECT_EQ(bar->taskElementIcons[0]->sprite(), "task_complete");
    EXPECT_EQ(bar->taskElementIcons[1]->sprite(), "task_pending");
    EXPECT_EQ(bar->currentTask, 1);
    // The slide starts three sevenths of the way along.
    EXPECT_LT(RowX(), 130.0f - 160.0f * 3.0f / 7.0f + 0.5f);
    Run(0.45);
    // The first slide covers the 160 between the first two icons: 130 - 160 = -30, which brings
    // the second one under the frame.
    EXPECT_NEAR(RowX(), -30.0f, 0.01f);
    EXPECT_FALSE(frame->IsTriggerSet("Show"));
    // Now 0.75 s after the completion: the frame is back, but the icons haven't moved within the
    // row yet.
    Run(0.3);
    EXPECT_TRUE(frame->IsTriggerSet("Show"));
    EXPECT_EQ(IconX(1), 160.0f);  // not yet: the gap opens 0.3 s after the slide
    Run(0.35);
    EXPECT_EQ(IconX(0), 0.0f);
    EXPECT_EQ(IconX(1), 40.0f + 120.0f);
    // The wider gap after the second icon adds another 40, so the third moves from 280 to 320,
    // while the second keeps its 160.
    EXPECT_EQ(IconX(2), 80.0f + 240.0f);

    Change(Kind::Braces, Kind::Caries);
    Run(0.8);
    // This slide is one icon plus spacing, 120 and not 160, so the row goes from -30 to -150.
    EXPECT_NEAR(RowX(), -30.0f - 100.0f - 20.0f, 0.01f);
    EXPECT_EQ(bar->taskElementIcons[1]->sprite(), "task_complete");
}

TEST_F(TaskRow, StageEndRemovesTheRowEvenMidSlide) {
    StartStage();
    // The completion starts a slide and the stage ends with no time run in between, so the row is
    // removed while that slide is pending.
    Change(Kind::None, Kind::Plaque);
    Finish(0, true);
    EXPECT_TRUE(bar->taskElements.empty());
    EXPECT_FALSE(bar->taskBarPivot->gameObject().activeSelf());
    // Two seconds outlast the slide and its delayed steps, so anything still scheduled would run
    // now, after the icons are gone.
    Run(2.0);
    // The strip is counted although its row is inactive, because the search includes inactive
    // objects. A leftover icon would raise the count.
    EXPECT_EQ(scene->FindObjectsOfType<engine::Image>(true).size(), 2u);  // the strip and the frame
}

TEST_F(TaskRow, MoreCompletionsThanIconsOnlyMoveTheRow) {
    // Must come before StartStage, as the spawn reads the list. One kind is left, so the row has a
    // single icon for three completions.
    stage.teethIssues.resize(1);
    StartStage();
    Change(Kind::Caries, Kind::Plaque);
    Change(Kind::Braces, Kind::Caries);
    Change(Kind::None, Kind::Braces);
    Run(2.0);
    // The counter passes the number of icons, so it can't be used as an icon index without a range
    // check.
    EXPECT_EQ(bar->currentTask, 3);
}

// The fixed layouts: child 0 of each is a background, then the task icons; the three-task layout ends
// with a marker for the frame after the last task.
class TaskLayouts : public ScreenTest {
protected:
    TaskBarController* controller = nullptr;
    engine::GameObject* two = nullptr;
    engine::GameObject* three = nullptr;
    engine::RectTransform* frame = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        Build([&](screens::ScreenBuilder& b) {
            engine::GameObject& canvas = b.Canvas("Canvas", 0);
            engine::GameObject& root = b.Element("Tasks", canvas, center, {0, 300}, {600, 150});
            two = &Layout(b, root, "Two", 2);
            three = &Layout(b, root, "Three", 3);
            // Added after the icons, the marker becomes child 4 of the three-task layout, the
            // place the frame takes once the third task is done.
            b.Element("EndMarker", *three, center, {300, 0}, {10, 10});
            engine::GameObject& f = b.Element("Frame", canvas, center, {0, 0}, {120, 120});
            frame = f.GetComponent<engine::RectTransform>();
            controller = &root.AddComponent<TaskBarController>();
            controller->twoTasks = two;
            controller->threeTasks = three;
            controller->taskFrame = &f.AddComponent<engine::Animator>();
            controller->taskNotCompleteSprite = "todo";
            controller->taskCompleteSprite = "done";
        });
    }
    engine::GameObject& Layout(screens::ScreenBuilder& b, engine::GameObject& root, const std::string& name, int n) {
        engine::GameObject& layout = b.Element(name, root, center, {0, 0}, {600, 150});
        b.Image("Background", layout, center, {0, 0}, {600, 150}, engine::colors::gray);
        for (int i = 1; i <= n; ++i)
            b.Image("Icon" + std::to_string(i), layout, center, {static_cast<float>(200 * i - 400), 0}, {100, 100},
                    engine::colors::white, "blank");
        return layout;
    }
    // Child 0 is the background, so task 1 is child 1. The child must carry an Image, which the
    // end marker doesn't.
    std::string Sprite(engine::GameObject& layout, int child) const {
        return layout.transform().GetChild(child)->gameObject().GetComponent<engine::Image>()->sprite();
    }
    // The frame's centre relative to the layouts' centre.
    glm::vec2 FrameAt() const {
        // The frame sits on the canvas and the layouts under a root 300 higher, so their anchored
        // positions can't be compared. Screen rectangles can, and they work for a hidden layout
        // too.
        return frame->screenRect().center() - two->GetComponent<engine::RectTransform>()->screenRect().center();
    }
    // Replaces the stage's issues with one tooth per kind and spawns it. The table holds four
    // kinds, so tasks must not exceed 4.
    void SpawnWith(int tasks) {
        static const Kind kinds[] = {Kind::Plaque, Kind::Caries, Kind::Braces, Kind::Engravings};
        stage.teethIssues.clear();
        for (int i = 0; i < tasks; ++i) stage.teethIssues.push_back({11 + i, kinds[i], ""});
        Spawn();
    }
    // The controller applies a completion with a delay: nothing has changed after 0.25 s, but it
    // has by 0.35 s, so this wait leaves the result ready to read.
    void CompleteOne(Kind next, Kind previous) {
        Change(next, previous);
        Run(0.35);
    }
};

TEST_F(TaskLayouts, TwoTasksShowTheTwoTaskLayoutWithTheFrameOnTheFirst) {
    SpawnWith(2);
    EXPECT_TRUE(two->activeSelf());
    EXPECT_FALSE(three->activeSelf());
    EXPECT_EQ(Sprite(*two, 1), "todo");
    EXPECT_EQ(Sprite(*two, 2), "todo");
    EXPECT_NEAR(FrameAt().x, -200.0f, 0.01f);
    // The spawn alone shows the frame: no start and no cleaning stage has been raised yet.
    EXPECT_TRUE(controller->taskFrame->IsTriggerSet("Show"));

    Change(Kind::Caries, Kind::Plaque);
    EXPECT_TRUE(controller->taskFrame->IsTriggerSet("Hide"));
    Run(0.25);
    EXPECT_EQ(Sprite(*two, 1), "todo");  // the frame hides first
    Run(0.1);
    EXPECT_EQ(Sprite(*two, 1), "done");
    EXPECT_NEAR(FrameAt().x, 0.0f, 0.01f);
    // The count here starts at 1 and names the task in hand, unlike the sliding row, which counts
    // completed tasks from 0.
    EXPECT_EQ(controller->currentTask, 2);

    CompleteOne(Kind::None, Kind::Caries);
    EXPECT_EQ(Sprite(*two, 2), "todo");  // the layout marks its first icon each time
    EXPECT_EQ(controller->currentTask, 3);
    CompleteOne(Kind::None, Kind::None);  // no previous stage: nothing to complete
    EXPECT_EQ(controller->currentTask, 3);
}

TEST_F(TaskLayouts, ThreeTasksWalkTheFrameToTheEndMarker) {
    SpawnWith(3);
    EXPECT_FALSE(two->activeSelf());
    EXPECT_TRUE(three->activeSelf());
    CompleteOne(Kind::Caries, Kind::Plaque);
    CompleteOne(Kind::Braces, Kind::Caries);
    EXPECT_EQ(Sprite(*three, 2), "done");
    EXPECT_NEAR(FrameAt().x, 200.0f, 0.01f);
    CompleteOne(Kind::None, Kind::Braces);
    EXPECT_EQ(Sprite(*three, 3), "done");
    // With the last task done the frame leaves the icons, at 200 for the third, and rests on the
    // marker at 300.
    EXPECT_NEAR(FrameAt().x, 300.0f, 0.01f);
    EXPECT_EQ(controller->currentTask, 4);
    CompleteOne(Kind::None, Kind::Braces);  // beyond the layout: ignored
    EXPECT_EQ(controller->currentTask, 4);
    // The end of the stage puts the count back to the first task, ready for the next spawn.
    Finish(0, true);
    EXPECT_EQ(controller->currentTask, 1);
}

TEST_F(TaskLayouts, OneTaskHidesBothLayoutsAndOtherCountsLeaveThem) {
    SpawnWith(1);
    EXPECT_FALSE(two->activeSelf());
    EXPECT_FALSE(three->activeSelf());
    // With a single task there is no icon to point at, so the frame takes the layouts' shared
    // centre.
    EXPECT_NEAR(FrameAt().x, 0.0f, 0.01f);
    EXPECT_NEAR(FrameAt().y, 0.0f, 0.01f);
    // Switched on by hand, so that the spawn of four tasks would be caught if it hid the layout.
    // The other one stays off, so showing it would be caught as well.
    two->SetActive(true);
    SpawnWith(4);
    EXPECT_TRUE(two->activeSelf());
    EXPECT_FALSE(three->activeSelf());
}

class TaskSlots : public ScreenTest {};

TEST_F(TaskSlots, SlotsAreCentredByTheNumberOfKinds) {
    std::vector<TaskWidget*> slots;
    Build([&](screens::ScreenBuilder& b) {
        engine::GameObject& canvas = b.Canvas("Canvas", 0);
        for (int i = 0; i < 3; ++i) {
            // All slots start at x = 0, so the positions checked later come from the widgets
            // alone.
            engine::GameObject& slot = b.Element("Slot" + std::to_string(i), canvas, center, {0, 0}, {150, 150});
            slot.AddComponent<engine::CanvasGroup>();
            auto& widget = slot.AddComponent<TaskWidget>();
            widget.taskOrder = i;
            slots.push_back(&widget);
        }
    });
    TeethController::DefinedLevelIssues.Raise(std::vector<Kind>{Kind::Plaque, Kind::Caries});
    // Slots are 200 apart and centred for two kinds: x = 200 x order - 100 x (2 - 1), giving -100
    // and 100. The third slot follows the same formula to 300 but has no task, so it is made
    // transparent.
    const float expectedX[] = {-100.0f, 100.0f, 300.0f};
    const float expectedAlpha[] = {1.0f, 1.0f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        const engine::GameObject& go = slots[static_cast<std::size_t>(i)]->gameObject();
        EXPECT_EQ(go.GetComponent<engine::RectTransform>()->anchoredPosition(), glm::vec2(expectedX[i], 0)) << i;
        EXPECT_EQ(go.GetComponent<engine::CanvasGroup>()->alpha(), expectedAlpha[i]) << i;
        EXPECT_EQ(slots[static_cast<std::size_t>(i)]->currentAmountOfTasks(), 2);
    }
}

class TaskFrameEffects : public ScreenTest {
protected:
    engine::Animator* animator = nullptr;
    engine::ParticleSystem* shine = nullptr;

    void SetUp() override {
        ScreenTest::SetUp();
        Build([&](screens::ScreenBuilder& b) {
            engine::GameObject& f = b.Element("Frame", b.Canvas("Canvas", 0), center, {0, 0}, {120, 120});
            animator = &f.AddComponent<engine::Animator>();
            f.AddComponent<TaskAnimationController>();
            // The shine is a child of the frame with a controller of its own, so it follows the
            // cleaning stage independently of the frame's "Showing" flag.
            engine::GameObject& s = b.Element("Shine", f, center, {0, 0}, {120, 120});
            shine = &s.AddComponent<engine::ParticleSystem>();
            s.AddComponent<TaskShineParticles>();
        });
    }
};

TEST_F(TaskFrameEffects, FrameBlinksOffForHalfASecondBetweenCleaningStages) {
    Change(Kind::Plaque, Kind::None);
    // Coming from None there is no blink: the frame shows at once. Only a change between two real
    // kinds switches it off first.
    EXPECT_TRUE(animator->GetBool("Showing"));
    Change(Kind::Caries, Kind::Plaque);
    EXPECT_FALSE(animator->GetBool("Showing"));
    Run(0.45);
    EXPECT_FALSE(animator->GetBool("Showing"));
    // 0.55 s after the change, just past the half second, the frame is on again.
    Run(0.1);
    EXPECT_TRUE(animator->GetBool("Showing"));
    Change(Kind::None, Kind::Caries);
    EXPECT_FALSE(animator->GetBool("Showing"));
}

TEST_F(TaskFrameEffects, TheLastStageEndingDuringTheBlinkKeepsTheFrameOff) {
    Change(Kind::Caries, Kind::Plaque);
    // The frame is due back at 0.5 s, so None arrives at 0.2 s while that is still pending. The
    // later wait runs well past it, and the frame must not come back.
    Run(0.2);
    Change(Kind::None, Kind::Caries);
    Run(1.0);
    EXPECT_FALSE(animator->GetBool("Showing"));
}

TEST_F(TaskFrameEffects, ShinePlaysDuringGoldenGrillsAndEngravingsOnly) {
    const std::pair<Kind, bool> steps[] = {{Kind::Plaque, false},
                                           {Kind::GoldenGrill, true},
                                           {Kind::Caries, false},
                                           {Kind::Engravings, true},
                                           {Kind::None, false}};
    // Each step hands its kind on as the next one's previous, so the events form the unbroken
    // chain a real stage would raise.
    Kind previous = Kind::None;
    for (auto [kind, playing] : steps) {
        Change(kind, previous);
        EXPECT_EQ(shine->isPlaying(), playing) << engine::EnumToString(kind);
        previous = kind;
    }
}

}  // namespace
}  // namespace screen_test
