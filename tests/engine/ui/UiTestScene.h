#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine::test {

// Builds screen elements the way the game's screen templates do, with short calls.
struct UiBuilder {
    Scene& scene;

    GameObject& Canvas(const std::string& name, int sortingOrder = 0) {
        GameObject& go = scene.CreateObject(name);
        go.AddComponent<RectTransform>();
        go.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
        return go;
    }
    // An element pinned to the parent's lower left corner, `center` away from it.
    GameObject& Element(const std::string& name, GameObject& parent, glm::vec2 center, glm::vec2 size) {
        GameObject& go = scene.CreateObject(name, &parent.transform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rt.SetAnchoredPosition(center);
        rt.SetSizeDelta(size);
        return go;
    }
    GameObject& ImageElement(const std::string& name, GameObject& parent, glm::vec2 center, glm::vec2 size) {
        GameObject& go = Element(name, parent, center, size);
        go.AddComponent<Image>();
        return go;
    }
    // Covers its parent entirely.
    GameObject& FullScreen(const std::string& name, GameObject& parent) {
        GameObject& go = scene.CreateObject(name, &parent.transform());
        auto& rt = go.AddComponent<RectTransform>();
        rt.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        rt.SetSizeDelta(glm::vec2(0.0f));
        go.AddComponent<Image>();
        return go;
    }
};

}  // namespace engine::test
