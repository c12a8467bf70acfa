#include "content/screens/TaskRow.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/tasks/TaskAnimationController.h"
#include "game/tasks/TaskBar.h"
#include "game/tasks/TaskShineParticles.h"

namespace screens {

engine::GameObject* BuildTaskElement(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& go = scene.CreateObject("TaskElement", parent);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchors::left, anchors::left);
    rect.SetPivot({0.0f, 0.5f});
    rect.SetSizeDelta({TaskBar::kElementSize, TaskBar::kElementSize});
    go.AddComponent<engine::Image>("task_pending").SetColor(palette::panel);
    return &go;
}

TaskBar& BuildTaskRow(ScreenBuilder& b, engine::GameObject& parent, glm::vec2 anchor, glm::vec2 position) {
    engine::GameObject& root =
        b.Element("TaskRow", parent, anchor, position, {TaskBar::kElementSize, TaskBar::kElementSize});
    auto& bar = root.AddComponent<TaskBar>();

    // The row slides under the frame; the strip and the icons move with it. Built empty and hidden: the
    // start of a stage sizes it and fills it.
    engine::GameObject& row = b.Element("TaskBarPivot", root, anchors::center, {0, 0}, {0, TaskBar::kElementSize});
    engine::Image& strip =
        b.Image("DecoBar", row, anchors::center, {0, TaskBar::kElementHeight}, {0, 10}, palette::track);
    row.SetActive(false);

    // The frame sits where the row puts the task in progress: the row's anchor point, at the icons' height.
    engine::GameObject& frame = b.Image("TaskFrame", root, anchors::center, {0, TaskBar::kElementHeight}, {130, 130},
                                        palette::gold, "task_frame")
                                    .gameObject();
    auto& animator = frame.AddComponent<engine::Animator>();
    frame.AddComponent<TaskAnimationController>();
    engine::GameObject& shine = b.Element("TaskShine", frame, anchors::center, {0, 0}, {130, 130});
    auto& particles = shine.AddComponent<engine::ParticleSystem>();
    particles.loop = true;
    particles.rateOverTime = 12.0f;
    particles.startLifetime = 0.8f;
    particles.startSpeed = 0.5f;
    particles.startSize = 0.1f;
    particles.shapeRadius = 0.4f;
    particles.SetStartColor(palette::gold, palette::lightText);
    shine.AddComponent<TaskShineParticles>();

    bar.taskElement = BuildTaskElement;
    bar.taskFrame = &animator;
    bar.taskCompleteSprite = "task_complete";
    bar.elementSpacing = 20.0f;
    bar.taskBarPivot = row.GetComponent<engine::RectTransform>();
    bar.decoBar = strip.gameObject().GetComponent<engine::RectTransform>();
    return bar;
}

}  // namespace screens
