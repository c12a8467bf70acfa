/*
 * Builds the stage result window on a hidden root, from the backdrop up to the title, result
 * lines, client figure and buttons, and adds two particle bursts timed to its fade-in. The
 * continue button is made before the offers because AddResultScreenOffers keeps a pointer to it.
 * The burst delays are counted from StageFinishedWindow::kOpenDelay, so a change to that delay
 * moves them along.
 */
#include "content/screens/StageFinishedScreen.h"

#include "content/screens/ScreenBuilder.h"
#include "content/screens/StudioScreens.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/GoldRewardLabel.h"
#include "game/ui/ContinueButton.h"
#include "game/ui/StageFinishedBursts.h"
#include "game/ui/StageFinishedLabelBackground.h"
#include "game/ui/StageFinishedWindow.h"
#include "game/ui/StageFinishedWindowStageLabel.h"
#include "game/ui/StageResultLabel.h"
#include "game/ui/Window.h"

namespace screens {
namespace {

// Burst is the component type that goes with the particles; it has to have a stageFinishedDelay
// member, which takes `delay` in seconds.
template <class Burst>
void AddBurst(ScreenBuilder& b, engine::GameObject& parent, const char* name, glm::vec2 position, float delay,
              const engine::Color& from, const engine::Color& to) {
    engine::GameObject& go = b.Element(name, parent, anchors::top, position, {200, 200});
    auto& particles = go.AddComponent<engine::ParticleSystem>();
    particles.loop = false;
    particles.duration = 1.0f;
    // With a rate of zero and no loop, one play gives a single burst of 80 particles at its start.
    // They live for 2 seconds, so they outlast the 1 second duration.
    particles.rateOverTime = 0.0f;
    particles.bursts = {engine::ParticleBurst{0.0f, 80}};
    particles.startLifetime = 2.0f;
    particles.startSpeed = 4.0f;
    particles.startSize = 0.15f;
    particles.gravityModifier = 0.5f;
    particles.SetStartColor(from, to);
    go.AddComponent<Burst>().stageFinishedDelay = delay;
}

}  // namespace

Window& BuildStageFinishedScreen(ScreenBuilder& b, engine::GameObject& canvas) {
    engine::GameObject& root = b.WindowRoot("StageFinishedWindow", canvas);
    root.AddComponent<StageFinishedWindow>();
    b.Backdrop(root);

    engine::Image& plate = b.Image("StageFinishedLabelBackground", root, anchors::top, {0, -430}, {760, 190},
                                   palette::success, "title_plate");
    auto& tint = plate.gameObject().AddComponent<StageFinishedLabelBackground>();
    // The plate is built in the success colour, and the component gets both colours so that it can
    // show either outcome.
    tint.successColor = palette::success;
    tint.failureColor = palette::danger;
    b.Label("StageFinishedWindowStageLabel", plate.gameObject(), anchors::center, {0, 0}, {720, 170}, "Level 1", 104,
            palette::lightText)
        .gameObject()
        .AddComponent<StageFinishedWindowStageLabel>();

    b.Label("StageResultLabel", root, anchors::top, {0, -660}, {800, 130}, "COMPLETE", 88, palette::lightText)
        .gameObject()
        .AddComponent<StageResultLabel>();
    b.Label("GoldRewardLabel", root, anchors::top, {0, -820}, {800, 110}, "", 64, palette::gold)
        .gameObject()
        .AddComponent<GoldRewardLabel>();

    // The client comes back into view after the stage and shows how it went: happy or sad.
    b.ClientFigure("ResultClient", root, anchors::center, {0, -90}, 1.25f, false, false);

    // Covers 435 to 605 units from the bottom. The double gold offer covers 655 to 825, so 50
    // units lie between them; moving or enlarging either one has to respect that.
    auto& next = b.Button("ContinueButton", root, anchors::bottom, {0, 520}, {600, 170}, "Next level", palette::success, 68)
                     .gameObject()
                     .AddComponent<ContinueButton>();
    AddResultScreenOffers(b, root, next);

    // The bursts go off once the screen has faded in (a third of a second after its delay), so they are
    // seen with it: the confetti as it settles, the sparkles half a second later.
    const float shown = StageFinishedWindow::kOpenDelay + 0.35f;
    AddBurst<StageFinishedConfettiController>(b, root, "Confetti", {0, -300}, shown, palette::gold, palette::primary);
    AddBurst<StageFinishedParticleSystem>(b, root, "WinSparkles", {0, -600}, shown + 0.5f, palette::lightText,
                                          palette::gold);
    return *root.GetComponent<Window>();
}

}  // namespace screens
