#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
class Window;

// The inspector screen: its scroll view (the rows) shows while the window is open and hides when it
// closes.
class ScriptableInspectorWindow : public engine::Component {
public:
    engine::GameObject* scrollViewObject = nullptr;  // set in the scene

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpened();
    void OnClosed();

    Window* _parentWindow = nullptr;
};
