#pragma once

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}
struct ClientConfig;

// A burst over the unlock popup, `delayTime` seconds after it is asked for, once the popup has faded
// in. Plays the particle system on its own object.
class ClientUnlockedParticleSystemController : public engine::Component {
public:
    float delayTime = 0.5f;

    bool running() const { return _running; }
    void OnClientUnlocked(const ClientConfig& client, bool popUpRequest);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::ParticleSystem* _particleSystem = nullptr;
    float _timer = 0.0f;
    bool _running = false;
};
