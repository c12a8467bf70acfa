#pragma once

#include "engine/core/Component.h"
#include "game/economy/SkinType.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class Window;

// The shop: one tab per skin family, each a page of its own (a Window shown and hidden at once). It
// opens on the teeth tab every time; the tab shown has its button switched off and its active look.
// The chairs tab may be left out of a scene, and so may the two separators between the tab buttons.
class ShopWindow : public engine::Component {
public:
    struct Tab {
        engine::Button* button = nullptr;
        engine::GameObject* activeState = nullptr;
        engine::GameObject* inactiveState = nullptr;
        Window* setWindow = nullptr;
    };

    Tab _teeth, _gems, _chairs;
    engine::GameObject* separatorLeft = nullptr;
    engine::GameObject* separatorRight = nullptr;

    // Shows the family's tab and hides the others; None and unknown families change nothing.
    void ShowTab(SkinType type);
    Window* window() const { return _windowCached; }
    // The family whose page is open, or None.
    SkinType shownTab() const { return _shown; }

    // Handler.
    void OnShopWindowRequested();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTeethClicked() { ShowTab(SkinType::Tooth); }
    void OnGemsClicked() { ShowTab(SkinType::Gem); }
    void OnChairsClicked() { ShowTab(SkinType::Chair); }
    static void SetTab(const Tab& tab, bool shown);

    Window* _windowCached = nullptr;
    SkinType _shown = SkinType::None;
};
