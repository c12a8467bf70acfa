/*
 * Reaches the scene and the engine through the owning object, so these calls need a component that
 * is already attached. Routines are started with the component as their owner, which is how they
 * can be stopped together.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }
Scene& Component::scene() const { return _gameObject->scene(); }
Engine& Component::engine() const { return _gameObject->scene().engine(); }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // On an inactive object, or once destruction is done, only the flag changes.
    if (!_gameObject->activeInHierarchy() || _destroyDone) return;
    if (value) scene().Activate(*this);
    else scene().Deactivate(*this);
}

std::uint64_t Component::StartRoutine(Routine routine) { return engine().routines().Start(this, std::move(routine)); }
void Component::StopRoutine(std::uint64_t handle) { engine().routines().Stop(handle); }
void Component::StopAllRoutines() { engine().routines().StopOwnedBy(this); }

}  // namespace engine
