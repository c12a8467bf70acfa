#pragma once

#include "engine/core/Component.h"
#include "game/economy/StudioUpgradesConfig.h"

// One decoration of the studio, shown once the upgrade that puts it up is bought and hidden again by an
// upgrade that takes it down. Its look is the first image or renderer on its object; a new upgrade's
// change waits for the upgraded window to open, so the player sees it appear.
class StudioUpgradeSpriteController : public engine::Component {
public:
    int id = 0;  // set per decoration

    bool isVisible() const { return _isVisible; }
    bool shown() const;

    void OnStudioUpgraded(StudioUpgrade upgrade, bool isNew);
    void OnWindowOpened();
    void OnUpgradeDoubled(StudioUpgrade upgrade);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Whether `upgrade` concerns this decoration; if so `_isVisible` follows it.
    bool Follow(const StudioUpgrade& upgrade);
    void Apply();

    engine::Component* _sprite = nullptr;
    bool _isVisible = false;
};
