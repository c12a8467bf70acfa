// The pictures screens can name: found without regard to case, and a name nobody drew still shows.
#include "engine/ui/desktop/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"

namespace {

using engine::SpriteLibrary;
using engine::UiShape;

struct Case {
    const char* name;
    UiShape shape;
};

class SpriteNames : public ::testing::TestWithParam<Case> {};

TEST_P(SpriteNames, ResolveToTheirShape) {
    SpriteLibrary library;
    EXPECT_EQ(library.Find(GetParam().name).shape, GetParam().shape);
    EXPECT_TRUE(library.Knows(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Names, SpriteNames,
                         ::testing::Values(Case{"", UiShape::Rect}, Case{"circle", UiShape::Ellipse},
                                           Case{"badge", UiShape::Ellipse}, Case{"RING", UiShape::Ring},
                                           Case{"button", UiShape::Rounded}, Case{"title_plate", UiShape::Rounded},
                                           Case{"task_frame", UiShape::Frame}, Case{"coin", UiShape::Picture},
                                           Case{"Alert", UiShape::Picture}, Case{"star", UiShape::Picture}));

TEST(SpriteLibrary, UnknownNamesAreAPlainRectangleLoggedOnce) {
    engine::LogCapture log;
    SpriteLibrary library;
    EXPECT_FALSE(library.Knows("no_such_picture"));
    EXPECT_EQ(library.Find("no_such_picture").shape, UiShape::Rect);
    library.Find("no_such_picture");
    EXPECT_EQ(log.texts(engine::LogLevel::Warning).size(), 1u);
}

TEST(SpriteLibrary, PicturesAreSquareWithSomethingDrawnAndTransparentCorners) {
    SpriteLibrary library;
    ASSERT_FALSE(library.pictures().empty());
    for (const engine::SpritePicture& p : library.pictures()) {
        ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.size * p.size * 4)) << p.name;
        int covered = 0;
        for (std::size_t i = 3; i < p.rgba.size(); i += 4) covered += p.rgba[i] > 128;
        EXPECT_GT(covered, p.size * p.size / 10) << p.name;
        EXPECT_EQ(p.rgba[3], 0) << p.name << ": the corner should be see-through";
    }
}

}  // namespace
