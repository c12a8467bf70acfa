/*
 * Writes the profit bonus of the studio's level into the text label on the same object. The config
 * comes by injection and the label is looked up in Awake; from then on each StudioLevelChanged
 * rebuilds the text from the new level and the config's step per level.
 */
#include "game/economy/StudioUpgradeGoldMultiplierLabel.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/GoldConfig.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/ui/ScreenTrace.h"

void StudioUpgradeGoldMultiplierLabel::Inject(const engine::di::Container& container) { container.Fill(_config); }

void StudioUpgradeGoldMultiplierLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StudioUpgradesController::StudioLevelChanged.Subscribe(this,
                                                           &StudioUpgradeGoldMultiplierLabel::OnStudioLevelChanged);
}

void StudioUpgradeGoldMultiplierLabel::OnDestroy() {
    StudioUpgradesController::StudioLevelChanged.Unsubscribe(this,
                                                             &StudioUpgradeGoldMultiplierLabel::OnStudioLevelChanged);
}

std::string StudioUpgradeGoldMultiplierLabel::Text(int level, float perLevel) {
    if (level == 0) return "";
    // A float, as the multiplier is one: 0.1 x 3 x 100 prints 30, not 30.000001.
    const float percent = perLevel * static_cast<float>(level) * 100.0f;
    char digits[32];
    // Seven significant digits hide the float's rounding error and %g drops trailing zeros: a step
    // of 0.125 at level 1 reads "Profit +12.5%".
    std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(percent));
    return std::string("Profit +") + digits + "%";
}

void StudioUpgradeGoldMultiplierLabel::OnStudioLevelChanged(int level) {
    // Without a config the step is 0.1, so level 2 reads "Profit +20%".
    if (_label) ScreenTrace::SetText(*_label, Text(level, _config ? _config->upgradePerLevelGoldMultiplier : 0.1f));
}
