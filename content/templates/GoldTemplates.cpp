/*
 * Puts together a fixed-size gold text object under the given parent, leaving its text unset for
 * whoever spawns it.
 */
#include "content/templates/GoldTemplates.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/GoldFloatingLabel.h"

engine::GameObject* BuildGoldFloatingLabel(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& go = scene.CreateObject("GoldFloatingLabel", parent);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({220.0f, 90.0f});  // pinned to the centre of the spawner: its positions count from there
    auto& label = go.AddComponent<engine::TextLabel>();
    label.SetFontSize(64.0f);
    label.SetColor(screens::palette::gold);
    // Added last, so the rect and the text are already on the object when this component joins
    // them.
    go.AddComponent<GoldFloatingLabel>();
    // Address of a reference, so never null.
    return &go;
}
