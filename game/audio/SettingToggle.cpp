/*
 * Ties the button's click to the derived switch's OnPressed and keeps the picture in step with the
 * state.
 */
#include "game/audio/SettingToggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void SettingToggle::Awake() {
    _button = gameObject().GetComponent<engine::Button>();
    if (_button) _button->onClick.Subscribe(this, &SettingToggle::OnClick);
    // A switch that knows its stored state must set _currentlyActive before calling this Awake.
    Show(_currentlyActive);
}

void SettingToggle::OnDestroy() {
    if (_button) _button->onClick.Unsubscribe(this, &SettingToggle::OnClick);
}

void SettingToggle::Show(bool active) {
    _currentlyActive = active;
    if (image) image->SetSprite(_currentlyActive ? activeSprite : inactiveSprite);
}
