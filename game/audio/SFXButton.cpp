/*
 * Connects the button on the same object to OnPressed and raises one static sound request per
 * press.
 */
#include "game/audio/SFXButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void SFXButton::Awake() {
    _buttonCached = gameObject().GetComponent<engine::Button>();
    // An object without a button gets no click subscription, though OnPressed still works when
    // called directly.
    if (_buttonCached) _buttonCached->onClick.Subscribe(this, &SFXButton::OnPressed);
}

void SFXButton::OnDestroy() {
    if (_buttonCached) _buttonCached->onClick.Unsubscribe(this, &SFXButton::OnPressed);
}

void SFXButton::OnPressed() {
    // The order decides when several flags are set. isPositive starts out true, so a negative or
    // purchase button must clear it.
    if (isPositive)
        RequestPositiveSoundEffect.Raise();
    else if (isNegative)
        RequestNegativeSoundEffect.Raise();
    else if (isPurchase)
        RequestPurchaseSoundEffect.Raise();
}
