#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class Graphic;
class Image;
class Scene;
class SceneList;
class TextLabel;

// One element of a screen as it is drawn this frame.
struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Image* image = nullptr;      // set when the graphic is an Image
    const TextLabel* label = nullptr;  // set when the graphic is a TextLabel
    const Canvas* canvas = nullptr;    // the root canvas it belongs to
    UiRect screenRect;                 // pixels, origin bottom left
    glm::vec2 pixelScale{1.0f};        // screen pixels per unit of the element (font sizes scale by y)
    float alpha = 1.0f;                // what to draw with: the groups' alpha times the colour's alpha
    UiGroupState group;                // the groups above it combined (the pointer reads these)
};

// Every enabled graphic on an active object under an enabled root canvas, in draw order: canvases by
// sorting order, then each canvas depth first in hierarchy order (an object before its children, later
// siblings over earlier ones). The last element is on top. Fully transparent elements are included:
// they still catch the pointer. The pointer's hit test walks this same list backwards.
// `roots` is room for the root canvases, kept by a caller that collects every frame.
void CollectUiElements(const SceneList& scenes, std::vector<UiDrawItem>& out, std::vector<const Canvas*>& roots);
std::vector<UiDrawItem> UiElements(Scene& scene);
std::vector<UiDrawItem> UiElements(Engine& engine);  // every loaded scene, the persistent one first

// What the renderer draws, in order: the elements above without the ones that show nothing (alpha 0, or
// shrunk to under half a pixel across, as an element scaled to nothing is).
std::vector<UiDrawItem> DrawList(Scene& scene);
std::vector<UiDrawItem> DrawList(Engine& engine);

// The topmost element under `screenPoint` that catches the pointer (a raycast target whose groups block
// raycasts), or null.
const UiDrawItem* TopmostRaycastTarget(const std::vector<UiDrawItem>& elements, glm::vec2 screenPoint);
// The answer points into `elements`, so they must outlive it.
const UiDrawItem* TopmostRaycastTarget(std::vector<UiDrawItem>&& elements, glm::vec2 screenPoint) = delete;

}  // namespace engine
