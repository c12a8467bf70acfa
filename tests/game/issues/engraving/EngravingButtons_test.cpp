// The engraving's buttons: hidden beyond the screen's edge when a stage is built, sliding in with the
// first gem, accept breathing while it shows; their panel seen and usable only in the engraving stage.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/issues/engraving/EngravingButtonAccept.h"
#include "game/issues/engraving/EngravingButtonReset.h"
#include "game/issues/engraving/EngravingButtonsPanel.h"
#include "game/issues/engraving/EngravingToolRaycaster.h"

namespace {

using Kind = ToothIssueDefinition;

// Builds a panel with an accept and a reset button in a headless engine, raises the game's static
// events by hand and reads back positions, scales and alpha after a number of frames. The fixture
// itself listens to both button requests and counts them. Since the events are static and outlive
// each test, every subscription made in SetUp has to be undone in TearDown. The engine is shut
// down first, so that the scene's own listeners are gone when the last check looks for leftovers.
class EngravingButtons : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    EngravingButtonAccept* accept = nullptr;
    EngravingButtonReset* reset = nullptr;
    EngravingButtonsPanel* panel = nullptr;
    int accepts = 0, resets = 0;
    void OnAccept() { ++accepts; }
    void OnReset() { ++resets; }

    void SetUp() override {
        platform.ConfigureHeadless(1);
        platform.Install(engine);
        EngravingButtonAccept::EngravingAcceptRequested.Subscribe(this, &EngravingButtons::OnAccept);
        EngravingButtonReset::EngravingResetRequested.Subscribe(this, &EngravingButtons::OnReset);
        engine.RegisterScene("Buttons", [this](engine::Scene& s) {
            engine::GameObject& root = s.CreateObject("Panel");
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::CanvasGroup>();
            panel = &root.AddComponent<EngravingButtonsPanel>();
            // The return type is spelled out because plain deduction would drop the reference and
            // try to return the object by value. Each button object needs its RectTransform, which
            // X() dereferences without a null check.
            auto button = [&s, &root](const char* name) -> engine::GameObject& {
                engine::GameObject& go = s.CreateObject(name, &root.transform());
                go.AddComponent<engine::RectTransform>();
                go.AddComponent<engine::Button>();
                return go;
            };
            accept = &button("Accept").AddComponent<EngravingButtonAccept>();
            reset = &button("Reset").AddComponent<EngravingButtonReset>();
        });
        engine.LoadScene("Buttons", true);
    }
    void TearDown() override {
        engine.Shutdown();
        EngravingButtonAccept::EngravingAcceptRequested.Unsubscribe(this, &EngravingButtons::OnAccept);
        EngravingButtonReset::EngravingResetRequested.Unsubscribe(this, &EngravingButtons::OnReset);
        EXPECT_TRUE(engine::StaticEventBase::EventsWithSubscribers().empty());
    }
    static float X(const EngravingButton& b) {
        return b.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }
    // The frame count is cut down to a whole number: 0.1 s gives 6 frames, and anything under 1/60
    // s gives none.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.Frame(1.0 / 60.0);
    }
};

TEST_F(EngravingButtons, HiddenAtStageBuildTheySlideInWithTheFirstGemAndOutAtTheNext) {
    StageConfig stage;
    StagesController::RequestStageSpawn.Raise(0, stage);
    Seconds(1);
    // The two buttons mirror each other: accept travels from 125 down to -125 and reset from -125
    // up to 125.
    EXPECT_FLOAT_EQ(X(*accept), 125.0f);
    EXPECT_FLOAT_EQ(X(*reset), -125.0f);
    // No gem exists here, so the handlers have to manage with a null transform; the event alone
    // starts the slide.
    EngravingToolRaycaster::GemPlaced.Raise(nullptr);
    EXPECT_TRUE(accept->isShowing() && reset->isShowing());
    Seconds(0.1);
    // After six frames accept must still be short of its end position. The three seconds that
    // follow let it settle, to within one unit.
    EXPECT_GT(X(*accept), -125.0f);  // eases in, no jump
    Seconds(3);
    EXPECT_NEAR(X(*accept), -125.0f, 1.0f);
    EXPECT_NEAR(X(*reset), 125.0f, 1.0f);
    // Accept breathes by up to 7.5 per cent.
    float smallest = 2.0f, largest = 0.0f;
    // One frame per sample over a second. The starting values 2 and 0 lie outside the expected
    // range, so the first sample replaces both, and the lower bound on the largest shows that the
    // scale really moves.
    for (int i = 0; i < 60; ++i) {
        Seconds(1.0 / 60);
        smallest = std::min(smallest, accept->transform().localScale().x);
        largest = std::max(largest, accept->transform().localScale().x);
    }
    EXPECT_GE(smallest, 1.0f);
    EXPECT_LE(largest, 1.075f + 1e-5f);
    EXPECT_GT(largest, 1.05f);
    StagesController::RequestStageSpawn.Raise(1, stage);
    Seconds(3);
    EXPECT_NEAR(X(*accept), 125.0f, 1.0f);
}

TEST_F(EngravingButtons, APressRaisesTheButtonsRequest) {
    // The click event is raised directly, with no pointer involved. Unequal counts, one and two,
    // would expose a button wired to the other's request.
    accept->button()->onClick.Raise();
    reset->button()->onClick.Raise();
    reset->button()->onClick.Raise();
    EXPECT_EQ(accepts, 1);
    EXPECT_EQ(resets, 2);
}

TEST_F(EngravingButtons, ThePanelIsSeenAndUsableOnlyInTheEngravingStage) {
    auto* group = panel->gameObject().GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(group->interactable());
    EXPECT_EQ(group->alpha(), 0.0f);
    // The new stage comes first and the one being left second. Input is switched within the call,
    // before any frame runs, while alpha needs frames to fade.
    TeethController::CleaningStageChanged.Raise(Kind::Engravings, Kind::Plaque, 3);
    EXPECT_TRUE(group->interactable() && group->blocksRaycasts());
    Seconds(3);
    EXPECT_GT(group->alpha(), 0.99f);
    TeethController::CleaningStageChanged.Raise(Kind::None, Kind::Engravings, 0);
    // Negating the "or" demands that both flags are off, just as the "and" above demands that both
    // are on.
    EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
    Seconds(3);
    EXPECT_LT(group->alpha(), 0.01f);
}

}  // namespace
