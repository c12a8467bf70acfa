#pragma once

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/time/Routines.h"
#include "engine/time/Time.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// The loaded scenes, persistent first: at most two, held by value so that asking costs nothing.
class SceneList {
public:
    void push_back(Scene* scene) { _items[_count++] = scene; }
    Scene* const* begin() const { return _items.data(); }
    Scene* const* end() const { return _items.data() + _count; }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    Scene* front() const { return _items[0]; }

private:
    std::array<Scene*, 2> _items{};
    std::size_t _count = 0;
};

// Builds a scene's content: installers first, then the objects. Registered by name, loaded by name.
using SceneBuilder = std::function<void(Scene&)>;

// The running game: clock, input, routines, the loaded scenes and the engine-wide services.
//
// One frame (Frame) runs in this order:
//   1. the clock advances (Time::BeginFrame) and input is polled (Input::BeginFrame);
//   2. Start for every enabled component that has not started yet;
//   3. for each fixed step due this frame (0.02 s of game time each): FixedUpdate of every component,
//      then each scene system's FixedStep: the physics world steps and then delivers the trigger
//      enter/stay/exit callbacks of that step;
//   4. Start again for components enabled during the fixed steps; the scene systems' BeforeUpdate
//      (the screens' pointer hit test and button clicks);
//   5. Update of every component, in creation order;
//   6. routines waiting for a frame, game seconds, real seconds or a condition are resumed;
//   7. LateUpdate of every component;
//   8. the frame observers (the renderer reads the scene here, after all per-frame updates);
//   9. routines waiting for the end of the frame are resumed;
//  10. objects and components destroyed during the frame are torn down (OnDisable, OnDestroy);
//  11. a requested scene load replaces the loaded scene;
//  12. the end-of-frame hooks (the preference store commits what the frame wrote).
// Components run in creation order within each phase. The persistent scene runs before the loaded one.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Time& time() { return _time; }
    const Time& time() const { return _time; }
    Input& input() { return _input; }
    Routines& routines() { return _routines; }

    // Objects that survive scene changes live here.
    Scene& persistentScene() { return *_persistent; }
    // The scene loaded by name; null before the first load.
    Scene* activeScene() const { return _active.get(); }
    SceneList scenes() const;

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _builders.count(name) != 0; }
    // Replaces the loaded scene at the end of the current frame (at once when called between frames
    // with `now`). Returns false when no scene of that name is registered.
    bool LoadScene(const std::string& name, bool now = false);
    void DontDestroyOnLoad(GameObject& object);

    // Finds across every loaded scene, persistent scene first.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : scenes()) {
            auto part = s->FindObjectsOfType<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    GameObject* Find(const std::string& name) const;

    // Engine-wide services (preference store, platform, audio backend...). Not owned.
    template <class T>
    void SetService(T* service) { _services[typeid(T)] = service; }
    template <class T>
    T* service() const {
        auto it = _services.find(typeid(T));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second);
    }

    using Hook = std::function<void()>;
    void AddFrameObserver(Hook hook) { _frameObservers.push_back(std::move(hook)); }
    void AddEndOfFrameHook(Hook hook) { _endOfFrameHooks.push_back(std::move(hook)); }

    // Runs one frame that lasted `seconds` of real time.
    void Frame(double seconds);
    // Tears every scene down (OnDisable, OnDestroy), persistent objects included.
    void Shutdown();

private:
    void ReplaceActiveScene(const std::string& name);

    Time _time;
    Input _input;
    Routines _routines;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    std::unordered_map<std::string, SceneBuilder> _builders;
    std::string _pendingLoad;
    std::unordered_map<std::type_index, void*> _services;
    std::vector<Hook> _frameObservers;
    std::vector<Hook> _endOfFrameHooks;
};

}  // namespace engine
