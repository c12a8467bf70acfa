#pragma once

#include "engine/input/Input.h"

namespace engine {

// Two sources where one takes over from the other: `under` is still polled every frame, for what it does
// besides input (a script's debug lines), but the pointer and keys are `over`'s (the bot's).
class InputChain : public InputBackend {
public:
    InputChain(InputBackend& under, InputBackend& over) : _under(&under), _over(&over) {}

    void Poll(std::int64_t frame, InputSnapshot& snapshot) override {
        _underState.keysPressed.fill(false);
        _under->Poll(frame, _underState);
        _over->Poll(frame, snapshot);
    }

private:
    InputBackend* _under;
    InputBackend* _over;
    InputSnapshot _underState;  // kept from frame to frame, as the source expects
};

}  // namespace engine
