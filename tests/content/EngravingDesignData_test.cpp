// The engraving's shipped design data, and the messages that bad engraving data gets when the game loads.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/templates/GemTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/AssetStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/issues/engraving/GemView.h"

namespace {

using Kind = ToothIssueDefinition;

// Each test gets a fresh fixture, and SetUp loads the shipped design data into it again, so a test
// may change `assets` without touching the next one. The plain tests check the data as shipped;
// the parameterised ones spoil one value in the loaded copy and compare the whole list from
// ReferenceProblems with the one message expected.
class EngravingDesignData : public ::testing::Test {
protected:
    // Declared before `assets`, so it is built first and destroyed last; GameAssets is constructed
    // from it.
    engine::di::AssetStore store{DefaultAssetsDir()};
    std::optional<GameAssets> assets;
    void SetUp() override {
        assets.emplace(store);
        // Checked after GameAssets has been built, so problems met during that load count too. A
        // fatal failure here keeps the test body from running on incomplete data.
        ASSERT_TRUE(store.ok()) << store.Report();
    }
    // The first shipped stage with an engraving, and the position of that issue in it.
    std::pair<std::size_t, std::size_t> FirstEngraving() const {
        for (std::size_t i = 0; i < assets->stages_control.size(); ++i)
            for (std::size_t k = 0; k < assets->stages_control[i].teethIssues.size(); ++k)
                if (assets->stages_control[i].teethIssues[k].issue == Kind::Engravings) return {i, k};
        // Also the answer when no stage has an engraving, so {0, 0} alone does not prove a find;
        // the shipped-data test therefore expects a stage above 0.
        return {0, 0};
    }
};

TEST_F(EngravingDesignData, TheShippedDataIsSoundAndTheEarlyStagesUseIt) {
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(assets->ReferenceProblems().empty()) << assets->ReferenceProblems().front();
    EXPECT_GE(assets->engraving._engravingViews.size(), 5u);
    int stages = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(30, assets->stages_control.size()); ++i) {
        bool engraved = false;
        for (const ToothIssue& issue : assets->stages_control[i].teethIssues)
            engraved |= issue.issue == Kind::Engravings;
        // Adds 1 for a stage with engravings, however many it has: two engraved teeth in one stage
        // still count once.
        stages += engraved;
    }
    EXPECT_GE(stages, 3);
    // Left in the stages when they load: the engraving view is there to show them.
    EXPECT_EQ(FirstEngraving().first > 0, true);
}

TEST_F(EngravingDesignData, EveryGemSkinIsAGemOfItsOwnShape) {
    engine::Engine engine;
    // An empty scene is enough: it only gives Instantiate an active scene to put the gems in.
    engine.RegisterScene("Gems", [](engine::Scene&) {});
    engine.LoadScene("Gems", true);
    // Meshes are compared by address, so two skins sharing one mesh collapse into one entry and
    // the count falls below the number of skins.
    std::set<const engine::Mesh*> shapes;
    for (const std::string& name : assets->skins.gemsSkins) {
        SCOPED_TRACE(name);
        engine::GameObject* gem = engine.activeScene()->Instantiate(assets->templates.FindTemplate(name));
        ASSERT_NE(gem, nullptr);
        const GemView* view = gem->GetComponent<GemView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->attachedView, nullptr);
        shapes.insert(view->attachedView->mesh.get());
        EXPECT_GT(view->attachedView->mesh->triangleCount(), 0u);
    }
    EXPECT_EQ(shapes.size(), assets->skins.gemsSkins.size());
    engine.Shutdown();
}

// Both functions take the position of the engraving because it is only known once a test has
// loaded the data, while the cases are listed before that.
struct BadDataCase {
    const char* name;
    std::function<void(GameAssets&, std::size_t stage, std::size_t issue)> spoil;
    std::function<std::string(std::size_t stage, std::size_t issue)> message;
};

// WithParamInterface, not TestWithParam, because the fixture already derives from ::testing::Test.
class BadEngravingData : public EngravingDesignData, public ::testing::WithParamInterface<BadDataCase> {};

TEST_P(BadEngravingData, IsNamedAtLoad) {
    const auto [stage, issue] = FirstEngraving();
    GetParam().spoil(*assets, stage, issue);
    // Comparing the whole list means one spoiled value must give exactly one message, with no
    // follow-up problems beside it.
    EXPECT_EQ(assets->ReferenceProblems(), std::vector<std::string>{GetParam().message(stage, issue)});
}

// Positions count from 0: At(3, 1) gives "stages_control.json: [3].teethIssues[1]".
std::string At(std::size_t stage, std::size_t issue) {
    return "stages_control.json: [" + std::to_string(stage) + "].teethIssues[" + std::to_string(issue) + "]";
}

// Each case's name ends up in the test's name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadEngravingData,
    ::testing::Values(
        BadDataCase{"APatternWithoutSpots",
                    [](GameAssets& a, std::size_t, std::size_t) { a.engraving._engravingViews[0].spots.clear(); },
                    [](std::size_t, std::size_t) {
                        return std::string(
                            "engraving/config.json: _engravingViews[0].spots: a pattern needs at "
                            "least one spot");
                    }},
        BadDataCase{"TwoPatternsOfOneName",
                    [](GameAssets& a, std::size_t, std::size_t) {
                        a.engraving._engravingViews.push_back(a.engraving._engravingViews[0]);
                    },
                    [](std::size_t, std::size_t) {
                        // The copy lands at index 7 because the shipped list holds seven patterns,
                        // 0 to 6, with "dot" first. Adding or removing a shipped pattern changes
                        // this number.
                        return std::string(
                            "engraving/config.json: _engravingViews[7].id: \"dot\" names an earlier "
                            "pattern too, which hides this one");
                    }},
        BadDataCase{
            "AStageNamesAPatternThatIsMissing",
            [](GameAssets& a, std::size_t s, std::size_t i) { a.stages_control[s].teethIssues[i].args = "Dot"; },
            [](std::size_t s, std::size_t i) {
                // Pattern names are case-sensitive: "dot" exists, "Dot" does not.
                return At(s, i) + ".args: no engraving pattern named \"Dot\" in engraving/config.json";
            }},
        BadDataCase{"AnEngravingOnAnIdThatIsNoTooth",
                    [](GameAssets& a, std::size_t s, std::size_t i) { a.stages_control[s].teethIssues[i].id = 29; },
                    [](std::size_t s, std::size_t i) {
                        // 29 lies in the gap between 21-28 and 31-38, so a plain check from 11 to
                        // 48 would let it through.
                        return At(s, i) + ".id: 29 is not a tooth (11-18, 21-28, 31-38, 41-48)";
                    }},
        BadDataCase{"AGemSkinWithoutItsTemplate",
                    [](GameAssets& a, std::size_t, std::size_t) { a.skins.gemsSkins[2] = "gem_missing"; },
                    [](std::size_t, std::size_t) {
                        return std::string("skins/config.json: gemsSkins[2]: no gem template named \"gem_missing\"");
                    }},
        BadDataCase{"NoSpacingBetweenGems",
                    [](GameAssets& a, std::size_t, std::size_t) { a.engraving.gemPlaceDelayTimer = 0.0f; },
                    [](std::size_t, std::size_t) {
                        return std::string("engraving/config.json: gemPlaceDelayTimer: must be above 0, got 0.000000");
                    }},
        BadDataCase{"APerfectDistanceBeyondTheMaximum",
                    [](GameAssets& a, std::size_t, std::size_t) { a.engraving.gemPerfectDistance = 0.5f; },
                    [](std::size_t, std::size_t) {
                        // The 0.120000 is the shipped gemMaximumDistance, left unspoiled, so this
                        // text must follow when that setting changes.
                        return std::string(
                            "engraving/config.json: gemPerfectDistance and gemMaximumDistance: need 0 "
                            "<= gemPerfectDistance < gemMaximumDistance, got 0.500000 and 0.120000");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
