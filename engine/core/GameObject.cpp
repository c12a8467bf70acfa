/*
 * Tracks whether each object is active in its hierarchy and passes every change, like every new
 * component, to the owning Scene, which decides what hooks run.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& c = *component;
    // Ownership and the back pointer are settled before Register, which may run Awake at once.
    _components.push_back(std::move(component));
    _scene->Register(c);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Transform* parent = _transform.parent();
    UpdateActiveInHierarchy(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && _activeSelf;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Components react before the children, the way a subtree switches on from the top.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& c = *_components[i];
        if (c._destroyDone) continue;
        if (now) _scene->Activate(c);
        else _scene->Deactivate(c);
    }
    // Walks a copy of the child list, because hooks run further down may reparent or add children
    // and so change the original.
    for (Transform* child : std::vector<Transform*>(_transform.children()))
        child->gameObject().UpdateActiveInHierarchy(now);
}

}  // namespace engine
