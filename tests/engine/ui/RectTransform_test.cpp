/*
 * Checks the rectangles that RectTransform computes from anchors, pivot, position, size and scale,
 * and how a Canvas fits them to the screen. Two tables do most of the work: one nests a child in a
 * panel on an unscaled canvas, the other keeps the layout fixed and varies the screen and the
 * match value. The remaining tests cover the setters that derive position and size from a wanted
 * result, and an element without a canvas. Rectangles are given as lower left corner and size,
 * with y pointing up.
 */
#include "UiTestScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace engine {
namespace {

// The tables fill these by position, so the order of the fields matters. The defaults place a 100
// unit square on the centre of its parent.
struct RectValues {
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.0f}, size{100.0f};
    glm::vec2 scale{1.0f};
};

void Apply(GameObject& go, const RectValues& s) {
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchors(s.anchorMin, s.anchorMax);
    rt.SetPivot(s.pivot);
    rt.SetAnchoredPosition(s.position);
    rt.SetSizeDelta(s.size);
    go.transform().SetLocalScale({s.scale, 1.0f});
}

std::string Describe(const UiRect& r) {
    std::ostringstream os;
    os << "{min (" << r.min.x << ", " << r.min.y << ") size (" << r.size.x << ", " << r.size.y << ")}";
    return os.str();
}

// Compares with a small tolerance, as the layout is float arithmetic, and prints the whole
// rectangle whichever component is off.
void ExpectRect(const UiRect& got, const UiRect& want) {
    EXPECT_NEAR(got.min.x, want.min.x, 1e-3f) << Describe(got);
    EXPECT_NEAR(got.min.y, want.min.y, 1e-3f) << Describe(got);
    EXPECT_NEAR(got.size.x, want.size.x, 1e-3f) << Describe(got);
    EXPECT_NEAR(got.size.y, want.size.y, 1e-3f) << Describe(got);
}

// Anchors on opposite corners with a zero size delta give exactly the parent's rectangle, so a
// panel with these values leaves the child's numbers relative to the canvas.
const RectValues kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// A panel inside a 1080x1920 canvas (one pixel per unit), a child inside the panel.
struct LayoutCase {
    const char* name;
    std::optional<RectValues> panel;  // nullopt: the panel has no RectTransform
    RectValues child;
    UiRect childRect;  // canvas units
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

// The expected numbers follow one rule per axis: size = anchor span * parent size + size delta,
// and min = the anchor point, taken at the pivot's fraction of the span, + position - pivot *
// size. For StretchedBothWaysAndShifted the width is 1080 - 100 = 980 and the left edge 540 + 10 -
// 490 = 60.
TEST_P(RectLayout, ChildRectOnTheCanvas) {
    const LayoutCase& c = GetParam();
    Engine engine;
    Scene scene(engine, "ui");
    test::UiBuilder ui{scene};
    GameObject& canvas = ui.Canvas("Canvas");
    GameObject& panel = scene.CreateObject("Panel", &canvas.transform());
    if (c.panel) Apply(panel, *c.panel);
    GameObject& child = scene.CreateObject("Child", &panel.transform());
    Apply(child, c.child);

    const auto& rt = *child.GetComponent<RectTransform>();
    ExpectRect(rt.canvasRect(), c.childRect);
    // No screen service is set, so the canvas has a scale factor of 1 and canvas units equal
    // pixels.
    ExpectRect(rt.screenRect(), c.childRect);
    // The canvas has to be found through the panel, even when the panel has no RectTransform.
    EXPECT_EQ(rt.canvas(), canvas.GetComponent<Canvas>());
}

// Scale works about the pivot after the layout. In PanelScaleShrinksChildrenAboutItsPivot the 400
// unit panel shrinks to half around (540, 960), which moves its upper right corner to (640, 1060);
// the child centred there becomes 50 units wide and starts at (615, 1035). A negative scale flips
// the rectangle over the pivot but its size stays positive: the mirrored child runs from x -100 to
// 100.
INSTANTIATE_TEST_SUITE_P(
    Table, RectLayout,
    ::testing::Values(
        LayoutCase{"PointAnchorAtTheCentre", kStretch, {}, {{490, 910}, {100, 100}}},
        LayoutCase{"PivotPicksThePointThatIsPlaced", kStretch, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}},
                   {{540, 960}, {100, 100}}},
        LayoutCase{"LowerLeftCornerWithOffset", kStretch, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 50}},
                   {{10, 20}, {200, 50}}},
        LayoutCase{"UpperRightCornerInset", kStretch, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}},
                   {{970, 1870}, {100, 40}}},
        LayoutCase{"StretchedAcrossWithMargins", kStretch, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, 100}},
                   {{20, 910}, {1040, 100}}},
        LayoutCase{"StretchedBothWaysAndShifted", kStretch, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-100, -200}},
                   {{60, 100}, {980, 1720}}},
        LayoutCase{"NestedInAPinnedPanel", RectValues{{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}},
                   {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}}, {{450, 450}, {50, 50}}},
        LayoutCase{"ChildStretchesOverItsPanel", RectValues{{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}}, kStretch,
                   {{100, 200}, {400, 300}}},
        LayoutCase{"PanelScaleShrinksChildrenAboutItsPivot",
                   RectValues{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}, {0.5f, 0.5f}},
                   {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {100, 100}}, {{615, 1035}, {50, 50}}},
        LayoutCase{"MirroredChildKeepsItsArea", kStretch,
                   {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 50}, {-1, 1}}, {{-100, 100}, {200, 50}}},
        LayoutCase{"PanelWithoutRectTransformCoversItsParent", std::nullopt,
                   {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 100}}, {{980, 0}, {100, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The reference canvas is 1080x1920; one element is pinned to the upper right corner (100 units square),
// one covers the canvas.
struct ScaleCase {
    const char* name;
    glm::vec2 screen;  // {0, 0}: no screen service
    float match;
    float scaleFactor;
    glm::vec2 canvasSize;
    UiRect cornerScreenRect;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, ElementsFollowTheScreen) {
    const ScaleCase& c = GetParam();
    Engine engine;
    UiScreen screen{c.screen};
    // A zero size leaves the service unset, so the canvas has to fall back to its reference size.
    if (c.screen.x > 0) engine.SetService<UiScreen>(&screen);
    Scene scene(engine, "ui");
    test::UiBuilder ui{scene};
    GameObject& canvasObject = ui.Canvas("Canvas");
    auto& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.SetMatchWidthOrHeight(c.match);
    GameObject& corner = scene.CreateObject("Corner", &canvasObject.transform());
    Apply(corner, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    GameObject& cover = ui.FullScreen("Cover", canvasObject);

    EXPECT_NEAR(canvas.scaleFactor(), c.scaleFactor, 1e-4f);
    EXPECT_NEAR(canvas.size().x, c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(canvas.size().y, c.canvasSize.y, 1e-2f);
    const auto& cornerRt = *corner.GetComponent<RectTransform>();
    ExpectRect(cornerRt.screenRect(), c.cornerScreenRect);
    const glm::vec2 screenSize = c.screen.x > 0 ? c.screen : glm::vec2(1080, 1920);
    ExpectRect(cover.GetComponent<RectTransform>()->screenRect(), {{0, 0}, screenSize});
    ExpectRect(canvasObject.GetComponent<RectTransform>()->screenRect(), {{0, 0}, screenSize});

    // The second point lies one pixel outside the lower left corner on both axes, so the hit area
    // must follow the scaled rectangle and not the one in canvas units.
    EXPECT_TRUE(cornerRt.Contains(c.cornerScreenRect.center()));
    EXPECT_FALSE(cornerRt.Contains(c.cornerScreenRect.min - glm::vec2(1.0f)));
}

// Match 0 takes the width ratio as the scale factor, match 1 the height ratio. For
// TallerMatchingHeight that is 2400 / 1920 = 1.25, so the canvas is 1080 / 1.25 = 864 units wide
// and the corner element 125 pixels, starting at 1080 - 125 = 955. Halfway the ratios blend
// geometrically: 2 and 0.5 give 1, where a plain average would give 1.25.
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasScaling,
    ::testing::Values(ScaleCase{"NoScreenServiceUsesTheReference", {0, 0}, 0, 1, {1080, 1920},
                                {{980, 1820}, {100, 100}}},
                      ScaleCase{"ReferenceSize", {1080, 1920}, 0, 1, {1080, 1920}, {{980, 1820}, {100, 100}}},
                      ScaleCase{"HalfSize", {540, 960}, 0, 0.5f, {1080, 1920}, {{490, 910}, {50, 50}}},
                      ScaleCase{"TallerMatchingWidth", {1080, 2400}, 0, 1, {1080, 2400}, {{980, 2300}, {100, 100}}},
                      ScaleCase{"TallerMatchingHeight", {1080, 2400}, 1, 1.25f, {864, 1920}, {{955, 2275}, {125, 125}}},
                      ScaleCase{"WideAndShortMatchingHalfway", {2160, 960}, 0.5f, 1, {2160, 960},
                                {{2060, 860}, {100, 100}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, SizeWithCurrentAnchorsAccountsForTheStretch) {
    Engine engine;
    Scene scene(engine, "ui");
    test::UiBuilder ui{scene};
    GameObject& canvas = ui.Canvas("Canvas");
    GameObject& bar = scene.CreateObject("Banner", &canvas.transform());
    Apply(bar, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10}});
    auto& rt = *bar.GetComponent<RectTransform>();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 150);  // the height alone changes
    ExpectRect(rt.canvasRect(), {{0, 0}, {1080, 150}});
    // The anchors already span 1080 units, so a width of 500 needs a size delta of -580. The pivot
    // stays at x 540, which puts the left edge at 540 - 250 = 290.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    ExpectRect(rt.canvasRect(), {{290, 0}, {500, 150}});
}

TEST(RectTransform, OffsetsMoveOneCornerOnly) {
    Engine engine;
    Scene scene(engine, "ui");
    test::UiBuilder ui{scene};
    GameObject& canvas = ui.Canvas("Canvas");
    GameObject& panel = scene.CreateObject("Panel", &canvas.transform());
    // The off-centre pivot matters here: moving one corner changes both the size and the pivot's
    // position, and a mistake in sharing out the change would not show with symmetric values.
    Apply(panel, {{0, 0}, {1, 1}, {0.3f, 0.7f}, {0, 0}, {0, 0}});
    auto& rt = *panel.GetComponent<RectTransform>();
    rt.SetOffsetMin({20, 30});
    rt.SetOffsetMax({-40, -50});
    ExpectRect(rt.canvasRect(), {{20, 30}, {1020, 1840}});
    // Read after the upper corner was set, so this also shows that SetOffsetMax left the lower one
    // alone.
    EXPECT_NEAR(rt.offsetMin().x, 20, 1e-4f);
    EXPECT_NEAR(rt.offsetMax().y, -50, 1e-4f);
}

TEST(RectTransform, OutsideACanvasIsLaidOutAtTheOrigin) {
    Engine engine;
    Scene scene(engine, "ui");
    GameObject& loose = scene.CreateObject("Loose");
    // Without a parent rectangle the anchors have no span to act on, so the pivot lands at (10, 0)
    // and half the size is taken off: min is (0, -10).
    Apply(loose, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {20, 20}});
    const auto& rt = *loose.GetComponent<RectTransform>();
    EXPECT_EQ(rt.canvas(), nullptr);
    ExpectRect(rt.screenRect(), {{0, -10}, {20, 20}});
}

}  // namespace
}  // namespace engine
