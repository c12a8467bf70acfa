#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace engine {

// A control the pointer can press: the base of Button and Toggle. The screen's event system gives a
// press to the nearest enabled Selectable on the hit target's object or above it, and clicks it when
// the pointer is released over the same Selectable, if it is interactable at that moment.
class Selectable : public Component {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Its own flag and the groups above it both allow interaction.
    bool IsInteractable() const;

protected:
    Selectable() = default;
    void Awake() override;
    // A completed click on an interactable control.
    virtual void OnClick() = 0;

private:
    friend class UiEventSystem;

    static inline std::uint64_t _nextId = 1;
    // Presses are remembered by id, never by pointer, so that a control destroyed mid-press cannot be
    // confused with a new one at the same address.
    std::uint64_t _id = _nextId++;
    bool _interactable = true;
};

}  // namespace engine
