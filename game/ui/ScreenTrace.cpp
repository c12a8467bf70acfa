/*
 * Writes trace lines for pointer clicks and label changes, and sets the label text whether or not
 * tracing is on.
 */
#include "game/ui/ScreenTrace.h"

#include "engine/core/Engine.h"
#include "engine/events/Tracer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiEventSystem.h"

namespace ScreenTrace {

void Click(const engine::Button& button) {
    if (!engine::Tracer::on()) return;
    engine::Engine& engine = button.engine();
    const engine::Input& input = engine.input();
    if (!input.GetMouseButtonUp()) return;
    const glm::vec2 at = input.mousePosition();
    const engine::GameObject* hit = engine::UiEventSystem::Raycast(engine, at);
    // The raycast can land on a child of the button, such as its caption, so the test is on
    // ancestry.
    if (!hit || !hit->transform().IsChildOf(button.transform())) return;
    engine::Tracer::Write("Pointer.Click", button, at.x, at.y);
}

void SetText(engine::TextLabel& label, std::string text) {
    // Must come before SetText: the move there may leave the string empty.
    if (engine::Tracer::on()) engine::Tracer::Write("Label.Text", label, text);
    label.SetText(std::move(text));
}

}  // namespace ScreenTrace
