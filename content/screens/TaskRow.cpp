/*
 * Builds the gameplay screen's task displays as plain object trees and hands their behaviour to
 * the components attached here. The row's slots and the current-task banner share no objects; what
 * ties a slot's parts together is the order number written into each of them. Both builders only
 * create and configure, so text, sprites and visibility start out neutral, with empty strings or
 * zero alpha.
 */
#include "content/screens/TaskRow.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AnimatorVisibility.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/tasks/TaskAnimationController.h"
#include "game/tasks/TaskDescriptionLabelController.h"
#include "game/tasks/TaskIconBackgroundController.h"
#include "game/tasks/TaskIconController.h"
#include "game/tasks/TaskIconFinished.h"
#include "game/tasks/TaskNumberController.h"
#include "game/tasks/TaskShineParticles.h"
#include "game/tasks/TaskWidget.h"

namespace screens {
namespace {

// Stages ask for up to this many kinds; the slots stand 200 units apart, so six span the screen.
constexpr int kSlots = 6;
// Shared by the row, each slot and the icon, so an icon exactly fills its slot.
constexpr float kIconSize = 110.0f;

// Gives one zero-based order to five components: the widget on the slot and the controllers of the
// disc, icon, check and count. They must agree, or a slot would mix the states of different tasks.
void BuildSlot(ScreenBuilder& b, engine::GameObject& row, int order) {
    engine::GameObject& slot = b.Element("TaskSlot" + std::to_string(order), row, anchors::center, {0, 0},
                                         {kIconSize, kIconSize});
    // Starts fully transparent, so a slot that no task claims stays unseen.
    slot.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    slot.AddComponent<TaskWidget>().taskOrder = order;
    // The disc is small at rest and grows to frame the icon while its task is in progress.
    engine::Image& disc = b.Image("TaskIconBackground", slot, anchors::center, {0, 0}, {62, 62}, palette::gold,
                                  "Circle");
    // None of the slot's images takes touches, so the row doesn't block input meant for what lies
    // behind it.
    disc.SetRaycastTarget(false);
    disc.gameObject().AddComponent<TaskIconBackgroundController>().taskOrder = order;
    engine::Image& icon =
        b.Image("TaskIcon", slot, anchors::center, {0, 0}, {kIconSize, kIconSize}, palette::lightText, "");
    icon.SetRaycastTarget(false);
    icon.gameObject().AddComponent<TaskIconController>().levelTaskOrder = order;
    // Overlaps the count's corner: across, the check covers 9 to 67 and the count 6 to 110, while
    // the icon ends at 55.
    engine::Image& check = b.Image("TaskDone", slot, anchors::center, {38, -34}, {58, 58}, palette::success, "Check");
    check.SetRaycastTarget(false);
    check.gameObject().AddComponent<TaskIconFinished>().taskOrder = order;
    engine::Image& count = b.Image("TaskCount", slot, anchors::center, {58, -48}, {104, 56}, palette::text, "button");
    count.SetRaycastTarget(false);
    count.gameObject().AddComponent<TaskNumberController>().taskOrder = order;
    b.Label("TaskCountLabel", count.gameObject(), anchors::center, {0, 0}, {104, 56}, "x0", 40, palette::lightText);
}

}  // namespace

void BuildCurrentTask(ScreenBuilder& b, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position) {
    engine::Image& plate = b.Image("CurrentTask", parent, anchor, position, {560, 92}, palette::track, "title_plate");
    plate.SetRaycastTarget(false);
    engine::GameObject& banner = plate.gameObject();
    banner.AddComponent<engine::CanvasGroup>();
    banner.AddComponent<engine::Animator>();
    banner.AddComponent<TaskAnimationController>();
    banner.AddComponent<engine::AnimatorVisibility>();
    engine::Image& icon = b.Image("CurrentTaskIcon", banner, anchors::left, {55, 0}, {76, 76}, palette::lightText);
    icon.SetRaycastTarget(false);
    // Slots use 0 to 5, so -1 ties this icon to no slot.
    icon.gameObject().AddComponent<TaskIconController>().levelTaskOrder = -1;
    // Shifted 40 to the right to leave room for the icon: the text box runs from -180 to 260 on a
    // plate that spans -280 to 280.
    b.Label("TaskDescription", banner, anchors::center, {40, 0}, {440, 80}, "", 50, palette::lightText)
        .gameObject()
        .AddComponent<TaskDescriptionLabelController>();

    engine::GameObject& shine = b.Element("TaskShine", banner, anchors::center, {0, 0}, {560, 92});
    auto& particles = shine.AddComponent<engine::ParticleSystem>();
    particles.loop = true;
    // With a lifetime of 0.8, about 12 * 0.8 = 9.6 particles are alive at once.
    particles.rateOverTime = 12.0f;
    particles.startLifetime = 0.8f;
    particles.startSpeed = 0.5f;
    particles.startSize = 0.1f;
    particles.shapeRadius = 0.4f;
    particles.SetStartColor(palette::gold, palette::lightText);
    shine.AddComponent<TaskShineParticles>();
}

void BuildTaskRow(ScreenBuilder& b, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position) {
    engine::GameObject& row = b.Element("TaskRow", parent, anchor, position, {kIconSize, kIconSize});
    // Every slot is created at the row's centre, whatever the stage asks for; nothing here spreads
    // them out.
    for (int order = 0; order < kSlots; ++order) BuildSlot(b, row, order);
}

}  // namespace screens
