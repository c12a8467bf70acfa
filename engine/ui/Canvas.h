#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace engine {

// The size of the screen the canvases lay themselves out on, in pixels. Registered as an engine service
// (`engine.SetService<UiScreen>(&screen)`) by whoever owns the window; the owner keeps it up to date.
// Without one, each canvas takes its reference resolution as the screen (one pixel per canvas unit),
// which is what the headless runs and the tests want.
struct UiScreen {
    glm::vec2 size{1080.0f, 1920.0f};
};

// Root of a screen hierarchy. Its children are laid out in canvas units on a canvas of the reference
// resolution, scaled to the screen by matching its width, its height or a mix of both
// (`matchWidthOrHeight` 0 = width, 1 = height, blended logarithmically in between, so that a screen
// twice as wide and half as tall as the reference scales by 1 at 0.5).
// A canvas inside another canvas is an ordinary part of the outer one (its own settings are ignored);
// a disabled canvas hides its whole subtree.
class Canvas : public Component {
public:
    glm::vec2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 size);
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    // Canvases are drawn in increasing sort order (equal orders in creation order, the persistent
    // scene's first); the last drawn is on top and gets the pointer first.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Pixels of the screen right now (the UiScreen service, or the reference resolution without one).
    glm::vec2 screenSize() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in canvas units: the screen divided by the scale factor.
    glm::vec2 size() const { return screenSize() / scaleFactor(); }

    // True when no Canvas sits on an object above this one.
    bool isRootCanvas() const;

protected:
    void Awake() override;

private:
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    float _match = 0.0f;
    int _sortingOrder = 0;
};

}  // namespace engine
