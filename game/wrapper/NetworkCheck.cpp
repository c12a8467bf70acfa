/*
 * Polls the device's reachability each frame and raises an event when the answer changes.
 * _wasConnected holds the state last announced, so an unchanged answer raises nothing.
 */
#include "game/wrapper/NetworkCheck.h"

#include "engine/platform/Reachability.h"

bool NetworkCheck::DeviceReachable() {
    auto* reachability = engine().service<engine::Reachability>();
    return reachability && reachability->isReachable();
}

// Replaces the singleton's own creation step: this object stays where it was made.
void NetworkCheck::Awake() {
    _isConnected = DeviceReachable();
    // Starting from false makes the first Update on a reachable device raise Connected, even
    // though _isConnected is already true.
    _wasConnected = false;
}

void NetworkCheck::Update() {
    if (ForceOff) {
        _isConnected = false;
    } else {
        _isConnected = DeviceReachable();
        if (_isConnected) {
            if (_wasConnected) return;
            Connected.Raise();
            // Tested again because a Connected listener can change this public flag.
            if (_isConnected) {
                _wasConnected = true;
                return;
            }
        }
    }
    if (_wasConnected) {
        Disconnected.Raise();
        _wasConnected = _isConnected;
    } else {
        _wasConnected = false;
    }
}
