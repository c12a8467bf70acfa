// A placed bracket clicks into place: one of the bracelet clips, picked at random.
#include "SFXTestScene.h"
#include "game/issues/braces/Braces.h"

namespace sfx_test {
namespace {

TEST_F(SFXTest, APlacedBracketPlaysOneBraceletClip) {
    Launch();
    Braces::Attached.Raise();
    EXPECT_EQ(OneShots("braceletAttached").size(), 1u);
}

}  // namespace
}  // namespace sfx_test
