// The pictures screens can name: found without regard to case, and a name nobody drew still shows.
#include "engine/ui/desktop/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "../engine/prefs/PrefsTestSupport.h"

#include <filesystem>
#include <set>
#include <string>

#include "GameSession.h"
#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "engine/core/Engine.h"
#include "engine/di/AssetStore.h"
#include "engine/platform/Log.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"

namespace {

using engine::SpriteLibrary;
using engine::UiShape;

struct Case {
    const char* name;
    UiShape shape;
};

class SpriteNames : public ::testing::TestWithParam<Case> {};

// Find yields a shape for unknown names too, so Knows is checked as well. Without it, a rectangle
// could not be told from the fallback.
TEST_P(SpriteNames, ResolveToTheirShape) {
    SpriteLibrary library;
    EXPECT_EQ(library.Find(GetParam().name).shape, GetParam().shape);
    EXPECT_TRUE(library.Knows(GetParam().name));
}

// RING and Alert are spelled with capitals to check that case is ignored. Several names share one
// shape, and names with artwork of their own resolve to Picture.
INSTANTIATE_TEST_SUITE_P(Names, SpriteNames,
                         ::testing::Values(Case{"", UiShape::Rect}, Case{"circle", UiShape::Ellipse},
                                           Case{"badge", UiShape::Ellipse}, Case{"RING", UiShape::Ring},
                                           Case{"button", UiShape::Rounded}, Case{"title_plate", UiShape::Rounded},
                                           Case{"task_frame", UiShape::Frame}, Case{"coin", UiShape::Picture},
                                           Case{"Alert", UiShape::Picture}, Case{"star", UiShape::Picture}));

// The name is looked up three times, once through Knows and twice through Find, and the whole test
// may leave a single warning.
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
        // Four bytes per pixel, so a picture of size 64 needs 64 * 64 * 4 = 16,384. The check is
        // fatal because the lines below index into the buffer.
        ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.size * p.size * 4)) << p.name;
        int covered = 0;
        // Starting at 3 and stepping by 4 visits the alpha bytes alone. Pixels more than half
        // opaque count as covered, and more than a tenth of the picture must be: for size 64, over
        // 409 of 4096.
        for (std::size_t i = 3; i < p.rgba.size(); i += 4) covered += p.rgba[i] > 128;
        EXPECT_GT(covered, p.size * p.size / 10) << p.name;
        // Byte 3 is the alpha of the first pixel in the buffer.
        EXPECT_EQ(p.rgba[3], 0) << p.name << ": the corner should be see-through";
    }
}

// What the shipped game names is drawn, not left as a plain rectangle: the stress moods, and every picture
// on screen while the bot plays the first stage through to the main menu.
TEST(SpriteLibrary, KnowsEveryPictureTheShippedGameNames) {
    // Held for its lifetime alone: nothing in this test reads what it caught.
    engine::LogCapture quiet;
    SpriteLibrary library;
    std::set<std::string> missing;
    // Names are gathered in a set and reported at the end, so a picture seen on hundreds of frames
    // appears once and one run lists all the gaps.
    auto check = [&](const std::string& name) {
        if (!library.Knows(name)) missing.insert(name);
    };

    engine::di::AssetStore store{DefaultAssetsDir()};
    GameAssets assets(store);
    // Checked before the configurations are read, since a store with errors may leave their names
    // unset.
    ASSERT_TRUE(store.ok()) << store.Report();
    for (const StressConfig* c : {&assets.stress, &assets.stress_highStress})
        for (const std::string* name : {&c->smallStressEmoji, &c->mediumStressEmoji, &c->highStressEmoji}) check(*name);

    const engine::prefs_test::TempDir dir;  // its own: other runs of the suite may play at the same time
    const std::filesystem::path prefs = dir.File("prefs.sqlite3");
    dentist::Options options;
    options.headless = true;
    options.prefsPath = prefs.string();
    options.stages = 1;
    {
        // The session lives in a block of its own, so it is gone before the temporary directory
        // that holds its preferences file.
        dentist::GameSession session(options);
        std::string error;
        ASSERT_TRUE(session.Start(error)) << error;
        session.StartAutoPlayer();
        // The limit is 3000 / 60 = 50 seconds of game time. It keeps a stuck bot from hanging the
        // suite, and the loop ends earlier once the stage is done.
        for (int frame = 0; frame < 3000 && !session.stagesDone(); ++frame) {
            session.Frame(1.0 / 60.0);
            // Looking at every tenth frame gives six looks per second of game time, which catches
            // what stays on screen for a sixth of a second or longer.
            if (frame % 10 == 0)
                for (const engine::UiDrawItem& item : engine::UiElements(session.engine()))
                    if (item.image) check(item.image->sprite());
        }
        // Without this check a bot that got stuck early would leave few screens visited, and an
        // empty list of missing names would mean little.
        EXPECT_TRUE(session.stagesDone());
    }
    std::string list;
    for (const std::string& name : missing) list += " '" + name + "'";
    EXPECT_TRUE(missing.empty()) << "drawn as plain rectangles:" << list;
}

}  // namespace
