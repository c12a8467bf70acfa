#include "engine/core/Engine.h"

#include "engine/events/Tracer.h"

namespace engine {

Engine::Engine() : _routines(_time), _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {}

Engine::~Engine() { Shutdown(); }

std::vector<Scene*> Engine::scenes() const {
    std::vector<Scene*> out;
    if (_persistent) out.push_back(_persistent.get());
    if (_active) out.push_back(_active.get());
    return out;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

bool Engine::LoadScene(const std::string& name, bool now) {
    if (!HasScene(name)) return false;
    if (now) ReplaceActiveScene(name);
    else _pendingLoad = name;
    return true;
}

void Engine::ReplaceActiveScene(const std::string& name) {
    _active.reset();
    _active = std::make_unique<Scene>(*this, name);
    Scene& scene = *_active;
    scene.BeginBatch();
    _builders.at(name)(scene);
    scene.EndBatch();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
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
    // The scene list is read per phase: a phase may move objects into the persistent scene.
    for (Scene* s : scenes()) s->RunStarts();
    for (int i = 0; i < steps; ++i) {
        _time.SetInFixedStep(true);
        _time.AdvanceFixedTime();
        for (Scene* s : scenes()) s->RunFixedUpdate();
        for (Scene* s : scenes()) s->RunSystemsFixedStep(_time.fixedDeltaTime());
        _time.SetInFixedStep(false);
    }
    for (Scene* s : scenes()) s->RunStarts();
    for (Scene* s : scenes()) s->RunSystemsBeforeUpdate();
    for (Scene* s : scenes()) s->RunUpdate();
    _routines.ResumeFrame();
    for (Scene* s : scenes()) s->RunLateUpdate();
    for (auto& hook : _frameObservers) hook();
    _routines.ResumeEndOfFrame();
    for (Scene* s : scenes()) s->FlushDestroyed();
    if (!_pendingLoad.empty()) {
        const std::string name = std::move(_pendingLoad);
        _pendingLoad.clear();
        ReplaceActiveScene(name);
    }
    for (auto& hook : _endOfFrameHooks) hook();
}

void Engine::Shutdown() {
    _active.reset();
    if (_persistent) _persistent.reset();
    _routines.StopAll();
}

}  // namespace engine
