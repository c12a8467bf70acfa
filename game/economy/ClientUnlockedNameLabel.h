#pragma once

#include "engine/core/Component.h"

namespace engine {
class TextLabel;
}
struct ClientConfig;

// The newly met client's name in the unlock popup: set at every unlock, popup or not. Needs a
// TextLabel on its object.
class ClientUnlockedNameLabel : public engine::Component {
public:
    void OnClientUnlocked(const ClientConfig& client, bool popUpRequest);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::TextLabel* _label = nullptr;
};
