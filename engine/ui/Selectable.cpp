#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void Selectable::Awake() {
    // Clicks of this scene's controls are handled by this scene's event system.
    scene().System<UiEventSystem>();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::Effective(gameObject()).interactable; }

}  // namespace engine
