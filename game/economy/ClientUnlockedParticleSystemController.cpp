/*
 * Turns a popup request into one delayed particle burst: the unlock event only arms a countdown,
 * and Update runs it down and plays the system when it reaches zero. Unlocks that ask for no popup
 * leave the countdown untouched.
 */
#include "game/economy/ClientUnlockedParticleSystemController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/economy/ClientsController.h"

void ClientUnlockedParticleSystemController::Awake() {
    _particleSystem = gameObject().GetComponent<engine::ParticleSystem>();
    ClientsController::ClientUnlocked.Subscribe(this, &ClientUnlockedParticleSystemController::OnClientUnlocked);
}

void ClientUnlockedParticleSystemController::OnDestroy() {
    ClientsController::ClientUnlocked.Unsubscribe(this, &ClientUnlockedParticleSystemController::OnClientUnlocked);
}

void ClientUnlockedParticleSystemController::OnClientUnlocked(const ClientConfig&, bool popUpRequest) {
    if (!popUpRequest) return;
    // A second request during the countdown starts it over, so the two share a single burst.
    _timer = delayTime;
    _running = true;
}

void ClientUnlockedParticleSystemController::Update() {
    if (!_running) return;
    _timer -= engine().time().deltaTime();
    if (_timer > 0.0f) return;
    _running = false;
    if (_particleSystem) _particleSystem->Play();
}
