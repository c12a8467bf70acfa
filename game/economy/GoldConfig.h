#pragma once

#include <string>

// Gold granted per fixed issue, the look of the floating labels and the studio's profit step.
struct GoldConfig {
    std::string assetName;
    int plaqueRemovedIncome = 1;
    int cariesRemovedIncome = 1;
    int decayRemovedIncome = 1;   // a dead tooth pulled out
    int decayReplacedIncome = 1;  // a dead tooth replaced and finished
    int bracesPlacedIncome = 1;
    int goldPaintedIncome = 1;
    int toothEngravedIncome = 1;  // the most one engraving stage gives, scaled by accuracy
    int toothSharpenedIncome = 1;
    float floatingLabelMoveSpeed = 5.0f;          // easing rate of a floating label's scale and position
    float floatingLabelInitialDistance = 300.0f;  // canvas units of its first drift
    float floatingLabelInitialTime = 1.0f;        // seconds at the drift point before it flies to the counter
    float upgradePerLevelGoldMultiplier = 0.1f;

    template <class V>
    void Visit(V& v) {
        v("plaqueRemovedIncome", plaqueRemovedIncome);
        v("cariesRemovedIncome", cariesRemovedIncome);
        v("decayRemovedIncome", decayRemovedIncome);
        v("decayReplacedIncome", decayReplacedIncome);
        v("bracesPlacedIncome", bracesPlacedIncome);
        v("goldPaintedIncome", goldPaintedIncome);
        v("toothEngravedIncome", toothEngravedIncome);
        v("toothSharpenedIncome", toothSharpenedIncome);
        v("floatingLabelMoveSpeed", floatingLabelMoveSpeed);
        v("floatingLabelInitialDistance", floatingLabelInitialDistance);
        v("floatingLabelInitialTime", floatingLabelInitialTime);
        v("upgradePerLevelGoldMultiplier", upgradePerLevelGoldMultiplier);
    }
};
