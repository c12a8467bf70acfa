#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A named node of the scene: a Transform, a list of components, a tag and a physics layer.
// Objects are created and destroyed through their Scene, which owns them.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene& scene() const { return *_scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Runs OnEnable/OnDisable (and a first Awake) on every component whose state changes.
    void SetActive(bool active);
    bool destroyed() const { return _destroyRequested; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        static_cast<Component&>(ref)._hooks = Component::HooksOf<T>();
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyRequested) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyRequested) out.push_back(t);
        return out;
    }
    // Nearest component of the type on this object or one of its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &_transform; t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            if (!includeInactive && !go.activeInHierarchy()) continue;
            if (T* c = go.GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // First component of the type in this object's subtree, depth first in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    // Calls `f(T&)` for every component of the type in this object's subtree (itself first), in hierarchy
    // order, without making a list: for hot paths. `f` must not add or remove objects or components.
    template <class T, class F>
    void ForEachComponentInChildren(F&& f, bool includeInactive = false) const {
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            for (const auto& c : go._components)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyRequested) f(*t);
            return true;
        });
    }
    // Every component of the type in this object's subtree (itself first), in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachComponentInChildren<T>([&](T& t) { out.push_back(&t); }, includeInactive);
        return out;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class Component;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    template <class F>
    void VisitSubtree(bool includeInactive, F&& f) const {
        if (!includeInactive && !_activeInHierarchy) return;
        VisitImpl(includeInactive, f);
    }
    template <class F>
    bool VisitImpl(bool includeInactive, F& f) const {
        if (!f(*this)) return false;
        for (Transform* child : _transform.children()) {
            const GameObject& go = child->gameObject();
            if (!includeInactive && !go._activeInHierarchy) continue;
            if (!go.VisitImpl(includeInactive, f)) return false;
        }
        return true;
    }

    Scene* _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyRequested = false;
    bool _dead = false;  // torn down; the scene frees it at the end of the flush
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
