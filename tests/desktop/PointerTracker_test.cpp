// The window's mouse and touch events as the game's single pointer.
#include "engine/platform/desktop/PointerTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace {

using engine::PointerTracker;
// The mouse and the fingers share one id type, so the tracker tells contacts apart by this number
// alone.
constexpr std::int64_t kMouse = PointerTracker::kMouse;
constexpr std::int64_t kFinger0 = 0, kFinger1 = 1;

// One event, or a frame boundary with what the game should see then.
struct Step {
    // The enumerators share their names with the helper functions below, which is why those write
    // Step::Press and the like. Inside the struct the two sets do not clash.
    enum Kind { Press, Move, Release, Cancel, Frame } kind;
    std::int64_t contact = 0;
    glm::vec2 position{0.0f};
    bool held = false;  // Frame only
};
Step Press(std::int64_t c, float x, float y) { return {Step::Press, c, {x, y}}; }
Step Move(std::int64_t c, float x, float y) { return {Step::Move, c, {x, y}}; }
Step Release(std::int64_t c, float x, float y) { return {Step::Release, c, {x, y}}; }
// Contact and position keep their defaults, because the loop reads nothing but the kind of a
// Cancel step.
Step Cancel() { return {Step::Cancel}; }
Step Frame(bool held, float x, float y) { return {Step::Frame, 0, {x, y}, held}; }

// The name becomes the last part of the test's name, so it must be unique and made of letters,
// digits or underscores, as GoogleTest demands.
struct Case {
    std::string name;
    std::vector<Step> steps;
};

class PointerTrackerCases : public ::testing::TestWithParam<Case> {};

// One tracker and one snapshot live through all steps of a case. What an earlier frame left in
// them carries over, so the order of the steps is part of what is checked.
TEST_P(PointerTrackerCases, FramesSeeWhatTheyShould) {
    PointerTracker tracker;
    engine::InputSnapshot snapshot;
    int frame = 0;
    for (const Step& s : GetParam().steps) {
        switch (s.kind) {
            case Step::Press:
                tracker.Press(s.contact, s.position);
                break;
            case Step::Move:
                tracker.Move(s.contact, s.position);
                break;
            case Step::Release:
                tracker.Release(s.contact, s.position);
                break;
            case Step::Cancel:
                tracker.Cancel();
                break;
            case Step::Frame:
                // Counted before the checks, so a failure message numbers the frames of its case
                // from 1.
                ++frame;
                tracker.Apply(snapshot);
                EXPECT_EQ(snapshot.pointerHeld, s.held) << "frame " << frame;
                // Exact comparison is fine for these floats: the cases use small whole numbers and
                // expect a position that was passed in, not a computed one.
                EXPECT_EQ(snapshot.pointerPosition, s.position) << "frame " << frame;
                break;
        }
    }
}

// In the first case press and release both arrive before any frame. The first Apply must still
// show the press at (10, 20), the second the release at (12, 22), and the third repeats the
// second. The next case is the mirror image: a release and a new press between two frames come out
// as one frame up at (2, 2), then one down at (3, 3). In the focus case the late release at (8, 8)
// must not move the pointer from (4, 4).
INSTANTIATE_TEST_SUITE_P(
    Pointer, PointerTrackerCases,
    ::testing::Values(Case{"ClickBetweenTwoFramesIsHeldForOneFrame",
                           {Press(kMouse, 10, 20), Release(kMouse, 12, 22), Frame(true, 10, 20), Frame(false, 12, 22),
                            Frame(false, 12, 22)}},
                      Case{"ReleaseAndPressInOneFrameShowBothEdges",
                           {Press(kMouse, 1, 1), Frame(true, 1, 1), Release(kMouse, 2, 2), Press(kMouse, 3, 3),
                            Frame(false, 2, 2), Frame(true, 3, 3)}},
                      Case{"DragMovesTheHeldPointer",
                           {Press(kFinger0, 5, 5), Move(kFinger0, 6, 7), Frame(true, 6, 7), Move(kFinger0, 9, 9),
                            Frame(true, 9, 9)}},
                      Case{"SecondFingerIsIgnoredWhileTheFirstHolds",
                           {Press(kFinger0, 5, 5), Press(kFinger1, 50, 50), Move(kFinger1, 60, 60), Frame(true, 5, 5),
                            Release(kFinger1, 60, 60), Frame(true, 5, 5), Release(kFinger0, 7, 7), Frame(false, 7, 7)}},
                      Case{"TheMouseIsIgnoredWhileAFingerHolds",
                           {Press(kFinger0, 5, 5), Press(kMouse, 50, 50), Move(kMouse, 51, 51), Frame(true, 5, 5),
                            Release(kMouse, 51, 51), Frame(true, 5, 5)}},
                      Case{"HoveringMouseMovesThePointerButAFingerDoesNot",
                           {Move(kMouse, 30, 40), Frame(false, 30, 40), Move(kFinger0, 99, 99), Frame(false, 30, 40)}},
                      Case{"LosingTheFocusReleases",
                           {Press(kMouse, 4, 4), Frame(true, 4, 4), Cancel(), Frame(false, 4, 4), Release(kMouse, 8, 8),
                            Frame(false, 4, 4)}},
                      Case{"AReleaseWithoutAPressChangesNothing", {Release(kMouse, 3, 3), Frame(false, 0, 0)}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
