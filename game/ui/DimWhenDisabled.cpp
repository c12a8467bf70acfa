#include "game/ui/DimWhenDisabled.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

void DimWhenDisabled::Awake() {
    _button = gameObject().GetComponent<engine::Button>();
    _group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!_group) _group = &gameObject().AddComponent<engine::CanvasGroup>();
}

// Its own flag only: the groups above it switch input off while the screen fades, which is not "off".
void DimWhenDisabled::LateUpdate() {
    if (_button && _group) _group->SetAlpha(_button->interactable() ? 1.0f : kDimmed);
}
