// The shipped braces: every adult tooth carries a braces view, the start-up keeps the stages' braces,
// some of the first stages ask for them, and a brace on a tooth the mouth does not have is refused at load.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ShippedContent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Teeth.h"
#include "game/core/Tooth.h"
#include "game/issues/braces/Braces.h"

namespace {

using Kind = ToothIssueDefinition;
using ShippedBraces = ShippedContent;

TEST_F(ShippedBraces, EveryAdultToothHasAGhostABracketAndTwoWires) {
    engine::GameObject* teeth = Spawn("teeth_adult");
    ASSERT_NE(teeth, nullptr);
    int count = 0;
    for (Tooth* tooth : teeth->GetComponentsInChildren<Tooth>(true)) {
        // The view is asked for directly from each tooth, so the check does not depend on which
        // teeth the stages give braces to.
        engine::GameObject* view = tooth->BuildView(Kind::Braces);
        ASSERT_NE(view, nullptr) << tooth->toothId;
        const Braces* braces = view->GetComponent<Braces>();
        ASSERT_NE(braces, nullptr);
        EXPECT_EQ(braces->parentTooth(), tooth);
        for (engine::GameObject* piece :
             {braces->placeholderObject, braces->baseObject, braces->leftWireObject, braces->rightWireObject}) {
            ASSERT_NE(piece, nullptr);
            EXPECT_FALSE(piece->activeSelf()) << "hidden until the brace is needed";
            EXPECT_NE(piece->GetComponent<engine::MeshRenderer>(), nullptr);
        }
        const auto* touch = view->GetComponent<engine::Collider>();
        ASSERT_NE(touch, nullptr);
        EXPECT_TRUE(touch->isTrigger());
        EXPECT_FALSE(touch->enabled()) << "off until the ghost shows";
        // On the crown's front (its local -Z), between the gum and the biting edge.
        EXPECT_LT(view->transform().localPosition().z, 0.0f);
        ++count;
    }
    // Four quarters of eight teeth. Without this count the test would pass if the loop found no
    // teeth at all.
    EXPECT_EQ(count, 32);
}

TEST_F(ShippedBraces, TheStartUpKeepsThemAndTheFirstStagesAskForThem) {
    for (const std::string& line : assets->issuesLeftOut) EXPECT_EQ(line.find("Braces"), std::string::npos) << line;
    int stages = 0;
    // Capped at the number of stages there are, so a shorter list is not read past its end.
    const std::size_t first = std::min<std::size_t>(assets->stages_control.size(), 30);
    for (std::size_t i = 0; i < first; ++i) {
        const auto& placed = assets->stages_control[i].teethIssues;
        // Adds one for a stage with braces, however many of its teeth have them.
        stages +=
            std::any_of(placed.begin(), placed.end(), [](const ToothIssue& t) { return t.issue == Kind::Braces; });
    }
    EXPECT_GE(stages, 3);
}

// Works on its own copy of the assets, so the shipped files stay as they are.
TEST(BracesDesignData, ABraceOnAnIdThatIsNoToothIsNamedAtLoad) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(testing::TempDir()) / "braces_bad_id_assets";
    // The folder's name is fixed, so an earlier run may have left it behind, and the copy would
    // fail on files that already exist.
    fs::remove_all(dir);
    fs::copy(DefaultAssetsDir(), dir, fs::copy_options::recursive);
    // Replaces one file of the copy; the rest must still load. Tooth ids are a quarter from 1 to 4
    // followed by a place from 1 to 8, so 19 fails on its place and 51 on its quarter. The valid
    // 11 shows that good ids are not reported.
    std::ofstream(dir / "stages_control.json") << R"([
        {"teethIssues": [{"id": 11, "issue": "Braces"}, {"id": 19, "issue": "Braces"}]},
        {"teethIssues": [{"id": 51, "issue": "Braces"}]}
    ])";
    engine::di::AssetStore store{dir};
    GameAssets assets(store);
    // The file is well formed, so loading succeeds; the bad ids come out of the separate check of
    // references below.
    ASSERT_TRUE(store.ok()) << store.Report();
    // The whole list is compared, so an extra problem or another order fails too. Positions count
    // from zero: [0].teethIssues[1] is the second issue of the first stage.
    EXPECT_EQ(assets.ReferenceProblems(),
              (std::vector<std::string>{
                  "stages_control.json: [0].teethIssues[1].id: 19 is not a tooth (11-18, 21-28, 31-38, 41-48)",
                  "stages_control.json: [1].teethIssues[0].id: 51 is not a tooth (11-18, 21-28, 31-38, 41-48)"}));
}

}  // namespace
