#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// What the groups above an object allow, combined.
struct UiGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    friend bool operator==(const UiGroupState&, const UiGroupState&) = default;
};

// Settings for a whole subtree of a screen: its opacity and whether it takes input. Groups combine down
// the hierarchy: alphas multiply, interactable and blocksRaycasts must hold for every group on the way.
// A group with ignoreParentGroups starts afresh and ignores the groups above it. A disabled group
// counts for nothing.
class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);  // clamped to 0..1
    // Off: buttons and toggles inside do not react, but the pointer is still caught (when blocking).
    bool interactable() const { return _interactable; }
    void SetInteractable(bool on) { _interactable = on; }
    // Off: the pointer passes through the subtree's images to whatever lies behind.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { _blocksRaycasts = on; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { _ignoreParentGroups = on; }

    // The groups on `object` applied over `above`, the state its parent ended with.
    static UiGroupState Apply(UiGroupState above, const GameObject& object);
    // The combined state of every group from the hierarchy's root down to `object`.
    static UiGroupState Effective(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
