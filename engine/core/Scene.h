#pragma once

#include "engine/core/GameObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
class Scene;
namespace di {
class Container;
}

// A template builds a fresh hierarchy under `parent` and returns its root. "Spawning a copy" of a
// template is calling it through Scene::Instantiate, so every component in it is awoken together.
using Template = std::function<GameObject*(Scene&, Transform* parent)>;

// Per-scene engine service (physics world, screen event system). Created on first use.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void FixedStep(float /*dt*/) {}
    virtual void BeforeUpdate() {}
};

// Owns the objects of one loaded scene and drives their components through the frame phases.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();  // destroys every object now: OnDisable, then OnDestroy

    const std::string& name() const { return _name; }
    Engine& engine() const { return *_engine; }

    // Configuration assets handed to every component before its Awake.
    void SetContainer(const di::Container* container) { _container = container; }
    const di::Container* container() const { return _container; }

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a template; its components are injected and awoken after the whole hierarchy exists.
    GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);

    // While a batch is open, new components wait for Awake until the outermost batch closes.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();

    // Deferred to the end of the frame (the object keeps running until then).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Immediate, for tearing down; never call this from inside a component's own hook.
    void DestroyImmediate(GameObject& object);

    // Moves a root object (and its subtree) into `target`, as objects that survive a scene change.
    void MoveToScene(GameObject& root, Scene& target);

    GameObject* Find(const std::string& name) const;  // first active object with that name
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindObjectsWithTag(const std::string& tag) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObjectOfType<T>([&out](T& t) { out.push_back(&t); }, includeInactive);
        return out;
    }
    // The same walk without building a list: `f(T&)` for each, in creation order. The components of
    // each type asked for are kept aside until a component comes or goes, so that a frame asking every
    // time does not test every component of the scene.
    template <class T, class F>
    void ForEachObjectOfType(F&& f, bool includeInactive = false) const {
        const std::vector<Component*>& typed =
            ComponentsOfType(typeid(T), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
        // By index: `f` may ask again after adding components, which refills the list.
        for (std::size_t i = 0; i < typed.size(); ++i) {
            Component* c = typed[i];
            if (c->_destroyRequested || !(includeInactive || c->gameObject().activeInHierarchy())) continue;
            if constexpr (std::is_base_of_v<Component, T>)
                f(*static_cast<T*>(c));
            else
                f(*dynamic_cast<T*>(c));
        }
    }
    std::vector<GameObject*> roots() const;
    std::size_t objectCount() const { return _objects.size(); }

    template <class T>
    T& System() {
        auto it = _systems.find(typeid(T));
        if (it != _systems.end()) return static_cast<T&>(*it->second);
        auto created = std::make_unique<T>(*this);
        T& ref = *created;
        _systemOrder.push_back(created.get());
        _systems.emplace(typeid(T), std::move(created));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        auto it = _systems.find(typeid(T));
        return it == _systems.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Frame phases, called by Engine in the order documented there.
    void RunStarts();
    void RunFixedUpdate();
    void RunSystemsFixedStep(float dt);
    void RunSystemsBeforeUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();

private:
    friend class GameObject;
    friend class Component;

    void Register(Component& c);
    const std::vector<Component*>& ComponentsOfType(std::type_index type, bool (*isOfType)(const Component*)) const;
    void Awaken(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void DestroyComponentNow(Component& c);
    void DestroyObjectNow(GameObject& go);
    void MarkForDestroy(GameObject& go);

    Engine* _engine;
    std::string _name;
    const di::Container* _container = nullptr;
    int _batchDepth = 0;
    std::vector<Component*> _pendingAwake;
    std::vector<std::unique_ptr<GameObject>> _objects;  // creation order
    std::vector<Component*> _components;               // creation order; null once destroyed
    // Moves whenever a component goes or the list closes its holes. A list of one type takes new
    // components from where it last looked (they come at the end), and is made anew only after one went:
    // a gem set in play then costs a look at its own components, not at every component of the scene.
    std::uint64_t _componentRemovals = 0;
    struct TypedComponents {
        std::uint64_t removals = ~std::uint64_t{0};
        std::size_t scanned = 0;  // of _components
        std::vector<Component*> list;
    };
    mutable std::unordered_map<std::type_index, TypedComponents> _typed;
    // The components whose class overrides FixedUpdate, Update and LateUpdate, in creation order (null
    // once destroyed): a frame walks only these.
    std::vector<Component*> _hookLists[3];
    bool _hookListsHaveHoles = false;
    void AddToHookLists(Component& c);
    void RemoveFromHookLists(Component& c);
    void RunHook(int hook);
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    bool _componentsHaveHoles = false;
    std::size_t _startsPending = 0;  // components made live since the last start pass (an upper bound)
    bool _tearingDown = false;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> _systems;
    std::vector<SceneSystem*> _systemOrder;
};

}  // namespace engine
