/*
 * Turns the mouse button's state into clicks on controls. The hit test finds the topmost raycast
 * target and walks up its parents to a control; the result is cached by frame number, so later
 * questions in the same frame reuse it. BeforeUpdate drops what the fixed steps cached, and
 * carries a press from one frame to the next as an id that the release must match.
 */
#include "engine/ui/UiEventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// A disabled control does not stop the walk, so an enabled one further up can take the press.
// Interactability is not checked here: a non-interactable control is still returned and keeps the
// press from its parents.
Selectable* NearestSelectable(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled() && !s->destroyed()) return s;
    return nullptr;
}

GameObject* HitAt(Engine& engine, glm::vec2 screenPoint, std::vector<UiDrawItem>& elements,
                  std::vector<const Canvas*>& roots) {
    CollectUiElements(engine.scenes(), elements, roots);
    const UiDrawItem* top = TopmostRaycastTarget(elements, screenPoint);
    return top ? &top->graphic->gameObject() : nullptr;
}

}  // namespace

GameObject* UiEventSystem::Raycast(Engine& engine, glm::vec2 screenPoint) {
    std::vector<UiDrawItem> elements;
    std::vector<const Canvas*> roots;
    return HitAt(engine, screenPoint, elements, roots);
}

const UiEventSystem::Hit& UiEventSystem::CurrentHit() const {
    Engine& engine = _scene->engine();
    const std::int64_t frame = engine.time().frameCount();
    if (frame == _hitFrame) return _hit;
    _hitFrame = frame;
    _hit.object = HitAt(engine, engine.input().mousePosition(), _elements, _roots);
    _hit.control = _hit.object ? NearestSelectable(*_hit.object) : nullptr;
    return _hit;
}

GameObject* UiEventSystem::hitObject() const { return CurrentHit().object; }

bool UiEventSystem::IsPressed(const Selectable& control) const {
    return _pressedId != 0 && control._id == _pressedId;
}

bool UiEventSystem::Handles(const Selectable& control) const {
    Scene& owner = control.scene();
    if (&owner == _scene) return true;
    // A control moved into a scene that has no event system of its own is handled by the first scene's.
    if (owner.FindSystem<UiEventSystem>()) return false;
    // The first scene in the engine's order that has an event system claims the control, so two
    // systems do not both click it.
    for (Scene* s : _scene->engine().scenes())
        if (auto* system = s->FindSystem<UiEventSystem>()) return system == this;
    return false;
}

void UiEventSystem::BeforeUpdate() {
    _hitFrame = -1;  // objects may have moved during the fixed steps
    const Input& input = _scene->engine().input();
    // Only a press or a release needs the hit test; game code that asks in between gets it computed then.
    if (!input.GetMouseButtonDown() && !input.GetMouseButtonUp()) {
        // While the button stays held, the pressed id is kept for the release to compare with.
        if (!input.GetMouseButton()) {
            _pressedId = 0;
            _pressStartedOverUi = false;
        }
        return;
    }
    const Hit& hit = CurrentHit();
    Selectable* control = hit.control && Handles(*hit.control) ? hit.control : nullptr;
    if (input.GetMouseButtonDown()) {
        _pressedId = control ? control->_id : 0;
        _pressStartedOverUi = hit.object != nullptr;
    } else if (input.GetMouseButtonUp()) {
        const bool sameControl = control && _pressedId != 0 && control->_id == _pressedId;
        _pressedId = 0;
        // The pressed id is already cleared, so IsPressed is false inside the click handler.
        if (sameControl && control->IsInteractable()) control->OnClick();
    } else if (!input.GetMouseButton()) {
        _pressedId = 0;
        _pressStartedOverUi = false;
    }
}

}  // namespace engine
