/*
 * Owns a scene's objects and carries their components from registration through awakening,
 * enabling and starting to teardown. Register enters a component in the creation-order list and
 * the hook lists; Activate and Deactivate then set the flags that RunStarts and RunHook read to
 * decide what runs. Removal leaves null slots, so that indices stay valid while a list is being
 * walked, and FlushDestroyed closes them. Destroy only marks and queues; the teardown hooks and
 * the freeing wait for FlushDestroyed.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Scene::Scene(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {}

Scene::~Scene() {
    _tearingDown = true;
    for (GameObject* root : roots()) DestroyObjectNow(*root);
    _objects.clear();
    _components.clear();
    ++_componentRemovals;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *_objects.back();
    if (parent) go.transform().SetParent(parent, false);
    return go;
}

GameObject* Scene::Instantiate(const Template& tmpl, Transform* parent) {
    if (!tmpl) return nullptr;
    // Batches nest: a template instantiated inside another returns its root with the components
    // still waiting for the outermost EndBatch.
    BeginBatch();
    GameObject* root = tmpl(*this, parent);
    EndBatch();
    return root;
}

void Scene::AddToHookLists(Component& c) {
    for (int k = 0; k < 3; ++k) {
        // Bits 0, 1 and 2 of _hooks stand for FixedUpdate, Update and LateUpdate. A value of 6
        // (binary 110) enters the component in lists 1 and 2 only.
        if (!(c._hooks & (1u << k))) continue;
        c._hookIndex[k] = static_cast<std::uint32_t>(_hookLists[k].size());
        _hookLists[k].push_back(&c);
    }
}

void Scene::RemoveFromHookLists(Component& c) {
    for (int k = 0; k < 3; ++k) {
        auto& list = _hookLists[k];
        if ((c._hooks & (1u << k)) && c._hookIndex[k] < list.size() && list[c._hookIndex[k]] == &c) {
            // The slot is emptied, not erased: erasing would shift the entries behind it, making
            // their _hookIndex wrong and upsetting a RunHook in progress.
            list[c._hookIndex[k]] = nullptr;
            _hookListsHaveHoles = true;
        }
    }
}

const std::vector<Component*>& Scene::ComponentsOfType(std::type_index type,
                                                       bool (*isOfType)(const Component*)) const {
    TypedComponents& typed = _typed[type];
    // A changed removal count means the list may hold pointers to components that are gone, so it
    // is rebuilt from the start. Otherwise the scan resumes: with 100 components already scanned
    // and 3 added since, only those 3 are tested.
    if (typed.removals != _componentRemovals) {
        typed.list.clear();
        typed.scanned = 0;
        typed.removals = _componentRemovals;
    }
    for (; typed.scanned < _components.size(); ++typed.scanned)
        if (Component* c = _components[typed.scanned]; c && isOfType(c)) typed.list.push_back(c);
    return typed.list;
}

void Scene::Register(Component& c) {
    c._index = _components.size();
    _components.push_back(&c);
    AddToHookLists(c);
    if (_batchDepth > 0) {
        c._waitingForBatch = true;
        _pendingAwake.push_back(&c);
    } else {
        Awaken(c);
    }
}

void Scene::EndBatch() {
    // Closing the inner of two batches takes the depth from 2 to 1 and returns; only the step to 0
    // awakens. A call without an open batch does nothing.
    if (_batchDepth == 0 || --_batchDepth > 0) return;
    // Components added while awakening are awoken in the same pass, in the order they were added.
    for (std::size_t i = 0; i < _pendingAwake.size(); ++i) {
        // An Awake that instantiates a template closes a batch of its own: that inner call walks
        // this same list to its end and clears it, after which the outer loop stops at size 0.
        Component* c = _pendingAwake[i];
        c->_waitingForBatch = false;
        if (!c->_destroyDone) Awaken(*c);
    }
    _pendingAwake.clear();
}

void Scene::Awaken(Component& c) {
    if (c.gameObject().activeInHierarchy()) Activate(c);
}

// Awake runs once in a component's life, OnEnable each time it becomes live. A component on an
// inactive object is not awoken until UpdateActiveInHierarchy brings it here.
void Scene::Activate(Component& c) {
    if (c._waitingForBatch || c._destroyDone) return;
    if (!c._awoken) {
        // Set before the call, so that an Awake that leads back here does not run twice.
        c._awoken = true;
        if (_container) c.Inject(*_container);
        c.Awake();
        // Awake may have switched the object or the component off.
        if (!c.gameObject().activeInHierarchy()) return;
    }
    if (c._enabled && !c._live && !c._destroyRequested) {
        c._live = true;
        if (!c._started) ++_startsPending;
        c.OnEnable();
    }
}

void Scene::Deactivate(Component& c) {
    // Only a live component gets OnDisable, so each OnEnable is paired with at most one, however
    // often this is called.
    if (!c._live) return;
    c._live = false;
    c.OnDisable();
}

void Scene::MarkForDestroy(GameObject& go) {
    go._destroyRequested = true;
    // The flag hides components from lookups at once, but RunHook does not test it, so they keep
    // updating until the flush.
    for (auto& c : go._components) c->_destroyRequested = true;
    for (Transform* child : go.transform().children()) MarkForDestroy(child->gameObject());
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyRequested) return;
    MarkForDestroy(object);
    _destroyObjects.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component._destroyRequested) return;
    component._destroyRequested = true;
    _destroyComponents.push_back(&component);
}

void Scene::DestroyImmediate(GameObject& object) {
    DestroyObjectNow(object);
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return !o || o->_dead; });
}

void Scene::DestroyComponentNow(Component& c) {
    if (c._destroyDone) return;
    c._destroyRequested = true;
    Deactivate(c);
    // Set before OnDestroy so that a nested teardown request returns early. A component that never
    // awoke gets no OnDestroy, and its routines are stopped after the hook, which also catches
    // those started in it.
    c._destroyDone = true;
    if (c._awoken) c.OnDestroy();
    _engine->routines().StopOwnedBy(&c);
    if (c._index < _components.size() && _components[c._index] == &c) {
        _components[c._index] = nullptr;
        _componentsHaveHoles = true;
        ++_componentRemovals;
    }
    RemoveFromHookLists(c);
}

void Scene::DestroyObjectNow(GameObject& root) {
    if (root._dead) return;
    // Pre-order list of the subtree: hooks run parent first, memory is freed children first.
    std::vector<GameObject*> subtree{&root};
    // The list grows as it is walked: a root A with children B and C, and D under B, gives A, B,
    // C, D. A parent always precedes its children, and the reverse walk below frees D first.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    for (GameObject* go : subtree) {
        go->_destroyRequested = true;
        for (auto& c : go->_components) c->_destroyRequested = true;
    }
    // The whole subtree is disabled before the first OnDestroy runs, so no component is still live
    // when another one is destroyed.
    for (GameObject* go : subtree)
        for (std::size_t i = 0; i < go->_components.size(); ++i) Deactivate(*go->_components[i]);
    for (GameObject* go : subtree)
        for (std::size_t i = 0; i < go->_components.size(); ++i) DestroyComponentNow(*go->_components[i]);
    root.transform().DetachFromParent();
    // A component asked to go on its own in the same frame goes with its object: forget the request
    // before the memory it points at is freed.
    std::erase_if(_destroyComponents, [](const Component* c) { return c->_destroyDone; });
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* go = *it;
        // The object itself stays in _objects, marked dead, until the caller erases it.
        go->_dead = true;
        // Components go before the transform tree they may still look at.
        while (!go->_components.empty()) go->_components.pop_back();
        go->_transform._children.clear();
    }
}

void Scene::FlushDestroyed() {
    bool freedObjects = false;
    // Hooks run below may request more destruction, so the queues are taken out and processed
    // until both stay empty.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        auto objects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (GameObject* go : objects)
            if (!go->_dead) {
                DestroyObjectNow(*go);
                freedObjects = true;
            }
        // Taken only after the objects are done, because DestroyObjectNow strikes from this queue
        // the components whose memory it frees.
        auto components = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (Component* c : components) {
            if (c->_destroyDone) continue;
            GameObject& go = c->gameObject();
            DestroyComponentNow(*c);
            std::erase_if(go._components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
    }
    // Freed only after the loop: an object queued on its own and also torn down with its parent
    // must still be readable for the _dead test above.
    if (freedObjects) std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_dead; });
    if (_componentsHaveHoles) {
        std::erase(_components, nullptr);
        for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->_index = i;
        _componentsHaveHoles = false;
        // Closing holes shifts positions: in [a, null, b], b moves from 2 to 1. The scan positions
        // kept in _typed no longer fit, so the count moves to force a rebuild.
        ++_componentRemovals;
    }
    if (_hookListsHaveHoles) {
        for (int k = 0; k < 3; ++k) {
            auto& list = _hookLists[k];
            std::erase(list, nullptr);
            for (std::size_t i = 0; i < list.size(); ++i) list[i]->_hookIndex[k] = static_cast<std::uint32_t>(i);
        }
        _hookListsHaveHoles = false;
    }
}

void Scene::MoveToScene(GameObject& root, Scene& target) {
    // Only roots move; a child is left where it is, since its parent would stay behind.
    if (&target == this || root.transform().parent()) return;
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    for (GameObject* go : subtree) {
        auto it = std::find_if(_objects.begin(), _objects.end(), [go](auto& p) { return p.get() == go; });
        if (it == _objects.end()) continue;
        // Only the owning pointer changes hands, so the object keeps its address and outside
        // pointers to it stay valid.
        target._objects.push_back(std::move(*it));
        _objects.erase(it);
        go->_scene = &target;
        for (auto& c : go->_components) {
            if (c->_index < _components.size() && _components[c->_index] == c.get()) {
                _components[c->_index] = nullptr;
                _componentsHaveHoles = true;
                ++_componentRemovals;
            }
            // Must come before AddToHookLists, which overwrites the _hookIndex values needed to
            // find the old slots.
            RemoveFromHookLists(*c);
            c->_index = target._components.size();
            target._components.push_back(c.get());
            target.AddToHookLists(*c);
            // Without this the target's RunStarts could see a zero count, return early and never
            // start the component.
            if (c->_live && !c->_started) ++target._startsPending;
        }
    }
}

GameObject* Scene::Find(const std::string& name) const {
    for (const auto& o : _objects)
        if (o && !o->_destroyRequested && o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (const auto& o : _objects)
        if (o && !o->_destroyRequested && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : _objects)
        if (o && !o->_destroyRequested && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : _objects)
        if (o && !o->_dead && !o->transform().parent()) out.push_back(o.get());
    return out;
}

// Most frames start nothing: the pass runs only while some component has become live unstarted.
void Scene::RunStarts() {
    if (_startsPending == 0) return;
    // Reset before the walk, so that components made live by a Start are counted for another pass.
    // Those later in the list are still started in this one.
    _startsPending = 0;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        if (c && c->_live && !c->_started && !c->_destroyRequested) {
            c->_started = true;
            c->Start();
        }
    }
}

// Components added during the pass wait for the next one (they have not started yet anyway).
void Scene::RunHook(int hook) {
    auto& list = _hookLists[hook];
    // The length is fixed up front and the list read by index, since a hook may add components and
    // make the vector reallocate.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->_live || !c->_started) continue;
        if (hook == 0) c->FixedUpdate();
        else if (hook == 1) c->Update();
        else c->LateUpdate();
    }
}

void Scene::RunFixedUpdate() { RunHook(0); }

// By index: a system's callbacks may create another system.
void Scene::RunSystemsFixedStep(float dt) {
    for (std::size_t i = 0; i < _systemOrder.size(); ++i) _systemOrder[i]->FixedStep(dt);
}

void Scene::RunSystemsBeforeUpdate() {
    for (std::size_t i = 0; i < _systemOrder.size(); ++i) _systemOrder[i]->BeforeUpdate();
}

void Scene::RunUpdate() { RunHook(1); }

void Scene::RunLateUpdate() { RunHook(2); }

}  // namespace engine
