/*
 * Runs the game one frame at a time over two scenes: a persistent one that survives loads and an
 * active one that loads replace. Frame takes both through each phase before the next phase begins,
 * so all fixed steps come before Update, and Update before LateUpdate. Destroyed objects are
 * flushed and a requested load is carried out only after that.
 */
#include "engine/core/Engine.h"

#include "engine/events/Tracer.h"

namespace engine {

Engine::Engine() : _routines(_time), _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {}

Engine::~Engine() { Shutdown(); }

SceneList Engine::scenes() const {
    SceneList out;
    if (_persistent) out.push_back(_persistent.get());
    if (_active) out.push_back(_active.get());
    return out;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

bool Engine::LoadScene(const std::string& name, bool now) {
    if (!HasScene(name)) return false;
    // An immediate load tears down the active scene inside this call. A deferred one waits for the
    // end of the frame, and a later request overwrites an earlier one.
    if (now) ReplaceActiveScene(name);
    else _pendingLoad = name;
    return true;
}

void Engine::ReplaceActiveScene(const std::string& name) {
    // The old scene is gone before the new one is constructed, so the two never exist side by
    // side.
    _active.reset();
    _active = std::make_unique<Scene>(*this, name);
    Scene& scene = *_active;
    scene.BeginBatch();
    _builders.at(name)(scene);
    scene.EndBatch();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // The whole hierarchy moves, so the search climbs to its topmost object.
    GameObject* root = &object;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    if (&root->scene() != _persistent.get()) root->scene().MoveToScene(*root, *_persistent);
}

GameObject* Engine::Find(const std::string& name) const {
    for (Scene* s : scenes())
        if (GameObject* go = s->Find(name)) return go;
    return nullptr;
}

void Engine::Frame(double seconds) {
    const int steps = _time.BeginFrame(seconds);
    _input.BeginFrame(_time.frameCount());
    Tracer::SetClock(_time.frameCount(), _time.time());
    // The scenes are read per phase (a phase may move objects into the persistent scene), persistent
    // first, without building a list: a frame of the engine itself allocates nothing.
    auto each = [this](auto phase) {
        if (_persistent) phase(*_persistent);
        if (_active) phase(*_active);
    };
    each([](Scene& s) { s.RunStarts(); });
    for (int i = 0; i < steps; ++i) {
        _time.SetInFixedStep(true);
        _time.AdvanceFixedTime();
        each([](Scene& s) { s.RunFixedUpdate(); });
        each([this](Scene& s) { s.RunSystemsFixedStep(_time.fixedDeltaTime()); });
        _time.SetInFixedStep(false);
    }
    // Run again so that starts falling due during the fixed steps come before Update.
    each([](Scene& s) { s.RunStarts(); });
    each([](Scene& s) { s.RunSystemsBeforeUpdate(); });
    each([](Scene& s) { s.RunUpdate(); });
    _routines.ResumeFrame();
    each([](Scene& s) { s.RunLateUpdate(); });
    for (auto& hook : _frameObservers) hook();
    _routines.ResumeEndOfFrame();
    each([](Scene& s) { s.FlushDestroyed(); });
    if (!_pendingLoad.empty()) {
        // The request is taken out before building, so a load asked for by the scene's builder is
        // kept for the next frame.
        const std::string name = std::move(_pendingLoad);
        _pendingLoad.clear();
        ReplaceActiveScene(name);
    }
    for (auto& hook : _endOfFrameHooks) hook();
}

void Engine::Shutdown() {
    // Active scene first, then the persistent one, then the routines. A second call, as from the
    // destructor, finds the scenes already gone.
    _active.reset();
    if (_persistent) _persistent.reset();
    _routines.StopAll();
}

}  // namespace engine
