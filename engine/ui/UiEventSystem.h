#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/DrawList.h"

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class Selectable;

// The pointer on the screens, run before the frame's updates (each scene's BeforeUpdate). The hit test
// covers every loaded scene's canvases, so a screen of the persistent scene in front shields the loaded
// scene's buttons behind it; each scene's system presses and clicks its own scene's controls.
//
// The hit target is the topmost element of the draw list under the pointer that is a raycast target
// with blocksRaycasts on (see DrawList.h). Pointer down presses the nearest enabled Selectable on the
// target's object or above it; pointer up over the same Selectable clicks it, if it is interactable
// then (its flag and its groups). A target with no Selectable above it (a window's background) takes
// the press itself, so nothing behind it is pressed: a transparent, non-interactable window that still
// blocks raycasts swallows the click.
class UiEventSystem : public SceneSystem {
public:
    explicit UiEventSystem(Scene& scene) : _scene(&scene) {}

    void BeforeUpdate() override;

    // The pointer is over an element that catches it (pressed or not). Game code that reacts to touches
    // on the mouth asks this to leave touches on screens alone.
    bool IsPointerOverUi() const { return hitObject() != nullptr; }
    // The object of the element under the pointer this frame, or null.
    GameObject* hitObject() const;
    // The press held now (or released this frame) started over an element of a screen.
    bool pressStartedOverUi() const { return _pressStartedOverUi; }
    // The control holds the current press (for a pressed look).
    bool IsPressed(const Selectable& control) const;

    // Hit test at any screen point, over every loaded scene.
    static GameObject* Raycast(Engine& engine, glm::vec2 screenPoint);

private:
    struct Hit {
        GameObject* object = nullptr;
        Selectable* control = nullptr;  // the nearest enabled Selectable on or above the object
    };
    // Tested at most once per frame; game code asking before this frame's BeforeUpdate (in Start or
    // FixedUpdate) gets a fresh test, never last frame's objects, which may be gone.
    const Hit& CurrentHit() const;
    bool Handles(const Selectable& control) const;

    Scene* _scene;
    mutable std::vector<UiDrawItem> _elements;  // reused from frame to frame
    mutable std::vector<const Canvas*> _roots;
    mutable Hit _hit;
    mutable std::int64_t _hitFrame = -1;
    std::uint64_t _pressedId = 0;  // 0: no control pressed
    bool _pressStartedOverUi = false;
};

}  // namespace engine
