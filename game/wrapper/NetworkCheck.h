#pragma once

#include "engine/events/Event.h"
#include "game/wrapper/SingletonCreate.h"

// The wrapper's own answer, once a frame, to whether the device is online. Nothing is sent anywhere:
// the answer is the device's report of its network.
class NetworkCheck : public SingletonCreate<NetworkCheck> {
public:
    bool _isConnected = false;
    bool _wasConnected = false;
    bool ForceOff = false;

    engine::Event<> Connected;
    engine::Event<> Disconnected;
    engine::Event<> ShowNoInternetMessage;

    bool HasInternetConnection() const { return _isConnected; }
    void ShowNoInternetConnectionMessage() { ShowNoInternetMessage.Raise(); }

protected:
    void Awake() override;
    void Update() override;

private:
    bool DeviceReachable();
};
