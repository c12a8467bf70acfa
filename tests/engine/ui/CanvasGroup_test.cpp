/*
 * Checks how nested CanvasGroups combine into one state for an element, and which elements end up
 * in the draw list. A table of cases builds a three-level tree, asks CanvasGroup::Effective for
 * the leaf's state and compares it with what UiElements works out for the same leaf. Two further
 * tests compare UiElements, which keeps invisible elements, with DrawList, which leaves them out.
 */
#include "UiTestScene.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace engine {
namespace {

// The defaults describe a group that changes nothing. The table fills the fields by position, so
// their order matters: {1.0f, true, false} turns off blocksRaycasts.
struct GroupValues {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    bool enabled = true;
};

// Canvas (root) > Window > Leaf, each with an optional group; the leaf carries an image.
struct GroupCase {
    const char* name;
    std::optional<GroupValues> root, window, leaf;
    UiGroupState expected;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

// Without settings no component is added at all, which is a different case from a group holding
// default values or a disabled one.
void AddGroup(GameObject& go, const std::optional<GroupValues>& settings) {
    if (!settings) return;
    auto& g = go.AddComponent<CanvasGroup>();
    g.SetAlpha(settings->alpha);
    g.SetInteractable(settings->interactable);
    g.SetBlocksRaycasts(settings->blocksRaycasts);
    g.SetIgnoreParentGroups(settings->ignoreParentGroups);
    g.SetEnabled(settings->enabled);
}

class GroupCombination : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupCombination, EffectiveStateOfTheLeaf) {
    const GroupCase& c = GetParam();
    Engine engine;
    Scene scene(engine, "ui");
    test::UiBuilder ui{scene};
    GameObject& root = ui.Canvas("Canvas");
    GameObject& window = ui.FullScreen("Window", root);
    GameObject& leaf = ui.ImageElement("Leaf", window, {100, 100}, {50, 50});
    AddGroup(root, c.root);
    AddGroup(window, c.window);
    AddGroup(leaf, c.leaf);

    const UiGroupState got = CanvasGroup::Effective(leaf);
    EXPECT_FLOAT_EQ(got.alpha, c.expected.alpha);
    EXPECT_EQ(got.interactable, c.expected.interactable);
    EXPECT_EQ(got.blocksRaycasts, c.expected.blocksRaycasts);

    // The draw list combines the groups top-down; it must agree with the bottom-up answer.
    const auto elements = UiElements(scene);
    // The canvas object has no graphic, so the list holds the images of the window and the leaf,
    // parent first, which puts the leaf at index 1.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(&elements[1].graphic->gameObject(), &leaf);
    EXPECT_EQ(elements[1].group, got);
    // The two alphas agree because the leaf's image keeps its default colour; an element's alpha
    // also takes in the alpha of its own colour.
    EXPECT_FLOAT_EQ(elements[1].alpha, got.alpha);
}

const GroupValues kHalf{0.5f};
const GroupValues kLocked{1.0f, false};
const GroupValues kPassThrough{1.0f, true, false};

// Groups multiply alphas and combine flags so that one false wins: three halves give 0.125. An
// ignoring group cuts off what is above it but still counts for what is below: in
// IgnoringInTheMiddleStillPassesDown the root's 0.2 and its lock drop out, leaving 0.5 * 0.5 =
// 0.25. A disabled group is skipped together with its ignore flag, so the root's lock still
// reaches the leaf. Each alpha is clamped to 0..1, so 2 and -1 count as 1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Table, GroupCombination,
    ::testing::Values(
        GroupCase{"NoGroups", {}, {}, {}, {1.0f, true, true}},
        GroupCase{"AlphasMultiply", kHalf, kHalf, GroupValues{0.5f}, {0.125f, true, true}},
        GroupCase{"NonInteractableAboveWins", kLocked, {}, GroupValues{}, {1.0f, false, true}},
        GroupCase{"PassThroughInTheMiddle", {}, kPassThrough, GroupValues{}, {1.0f, true, false}},
        GroupCase{"LeafIgnoresParents", GroupValues{0.2f, false, false}, kHalf, GroupValues{0.8f, true, true, true},
                  {0.8f, true, true}},
        GroupCase{"IgnoringInTheMiddleStillPassesDown", GroupValues{0.2f, false}, GroupValues{0.5f, true, true, true},
                  GroupValues{0.5f}, {0.25f, true, true}},
        GroupCase{"DisabledGroupCountsForNothing", GroupValues{0.0f, false, false, false, false}, {}, {},
                  {1.0f, true, true}},
        GroupCase{"DisabledGroupDoesNotCutTheParentsOff", kLocked, GroupValues{1.0f, true, true, true, false}, {},
                  {1.0f, false, true}},
        GroupCase{"AlphaIsClamped", GroupValues{2.0f}, GroupValues{-1.0f}, {}, {0.0f, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawList, TransparentElementsAreListedButNotDrawn) {
    Engine engine;
    Scene scene(engine, "ui");
    test::UiBuilder ui{scene};
    GameObject& canvas = ui.Canvas("Canvas");
    GameObject& hidden = ui.FullScreen("Hidden", canvas);
    // This element vanishes through its group, the next one through its own colour; either is
    // enough to keep it out of the draw list.
    hidden.AddComponent<CanvasGroup>().SetAlpha(0.0f);
    GameObject& clear = ui.ImageElement("ClearColour", canvas, {10, 10}, {5, 5});
    clear.GetComponent<Image>()->SetColor(colors::clear);
    ui.ImageElement("Shown", canvas, {10, 10}, {5, 5}).GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});

    EXPECT_EQ(UiElements(scene).size(), 3u);
    const auto drawn = DrawList(scene);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].graphic->gameObject().name(), "Shown");
    EXPECT_FLOAT_EQ(drawn[0].alpha, 0.5f);
}

TEST(DrawList, ElementsScaledToNothingAreNotDrawn) {
    Engine engine;
    Scene scene(engine, "ui");
    test::UiBuilder ui{scene};
    GameObject& canvas = ui.Canvas("Canvas");
    GameObject& label = ui.Element("Label", canvas, {50, 50}, {200, 80});
    label.AddComponent<TextLabel>("$5").SetFontSize(60.0f);
    GameObject& bar = ui.ImageElement("Bar", canvas, {10, 10}, {100, 20});
    ui.ImageElement("Shown", canvas, {10, 10}, {5, 5});
    // At this scale the 200x80 label measures 0.2 by 0.08 pixels: not exactly zero, yet it must be
    // left out as well.
    label.transform().SetLocalScale(glm::vec3(0.001f));
    // One axis at zero is enough to leave no area, although the height is unchanged.
    bar.transform().SetLocalScale({0.0f, 1.0f, 1.0f});  // a progress bar at nothing

    EXPECT_EQ(UiElements(scene).size(), 3u);
    const auto drawn = DrawList(scene);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].graphic->gameObject().name(), "Shown");
}

}  // namespace
}  // namespace engine
