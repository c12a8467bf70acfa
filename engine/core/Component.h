#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Scene;
class Engine;
class Collider;
namespace di {
class Container;
}

// Base of every behaviour attached to a GameObject. The scene calls the hooks in the order documented
// in Engine.h; a component never calls them on itself.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;

    // A disabled component gets no updates and no trigger callbacks; its object stays where it is.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return _destroyRequested; }

    // Deferred routines started here are stopped when this component is destroyed.
    std::uint64_t StartRoutine(class Routine routine);
    void StopRoutine(std::uint64_t handle);
    void StopAllRoutines();

protected:
    // Configuration assets are handed over here, before Awake.
    virtual void Inject(const di::Container&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class ComponentAccess;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  // OnEnable has run and OnDisable has not
    bool _destroyRequested = false;
    bool _destroyDone = false;
    bool _waitingForBatch = false;
    // Which per-step hooks the concrete class overrides; the scene calls only those.
    static constexpr std::uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
    std::uint8_t _hooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
    std::uint32_t _hookIndex[3] = {0, 0, 0};  // slots in the scene's per-hook lists

    // A hook counts as overridden when T (or a class between) redeclares it, public or not: naming it
    // through T then either gives another class's member or is not allowed from here.
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        std::uint8_t mask = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
            mask |= kFixedUpdateHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
            mask |= kUpdateHook;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
            mask |= kLateUpdateHook;
        return mask;
    }
    std::size_t _index = 0;  // slot in the scene's component list
};

// Lets engine subsystems (physics, ui) deliver callbacks without making every hook public.
class ComponentAccess {
public:
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void TriggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
    static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
};

}  // namespace engine
