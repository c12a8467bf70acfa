/*
 * Two independent views of the same progress, one as a bar's width and one as a percentage. Both
 * listen to ProgressChanged and compute their output from the current and total points alone, so
 * neither keeps state between events. The bar also listens for the request to hide, which destroys
 * the parent object.
 */
#include "game/economy/StudioUpgradeProgressViews.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/StudioUpgradesController.h"
#include "game/ui/ScreenTrace.h"

void StudioUpgradeProgressBarController::Awake() {
    _rect = gameObject().GetComponent<engine::RectTransform>();
    StudioUpgradesController::ProgressChanged.Subscribe(this, &StudioUpgradeProgressBarController::OnProgressChanged);
    StudioUpgradesController::RequestProgressHide.Subscribe(this,
                                                            &StudioUpgradeProgressBarController::OnRequestProgressHide);
}

void StudioUpgradeProgressBarController::OnDestroy() {
    StudioUpgradesController::ProgressChanged.Unsubscribe(this, &StudioUpgradeProgressBarController::OnProgressChanged);
    StudioUpgradesController::RequestProgressHide.Unsubscribe(
        this, &StudioUpgradeProgressBarController::OnRequestProgressHide);
}

// Interpolates between the two sizes: 3 of 4 gives 80 + 395 x 0.75 = 376.25. The clamp holds the
// bar at 475 when the points exceed the total, and a total of 0 gives the smallest width instead
// of a division by zero.
float StudioUpgradeProgressBarController::Width(int current, int total) {
    const float t = total == 0 ? 0.0f : std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0f, 1.0f);
    return _minSize + (_maxSize - _minSize) * t;
}

void StudioUpgradeProgressBarController::OnProgressChanged(int current, int total) {
    if (_rect) _rect->SetSizeDelta({Width(current, total), kHeight});
}

void StudioUpgradeProgressBarController::OnRequestProgressHide() {
    // Destroys the parent rather than this object, so that everything beneath it goes too; without
    // a parent nothing happens.
    if (engine::Transform* parent = transform().parent()) scene().Destroy(parent->gameObject());
}

void StudioUpgradeProgressLabelController::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    StudioUpgradesController::ProgressChanged.Subscribe(this, &StudioUpgradeProgressLabelController::OnProgressChanged);
}

void StudioUpgradeProgressLabelController::OnDestroy() {
    StudioUpgradesController::ProgressChanged.Unsubscribe(this,
                                                          &StudioUpgradeProgressLabelController::OnProgressChanged);
}

std::string StudioUpgradeProgressLabelController::Text(int current, int total) {
    // Multiplies before dividing, as current / total alone would be 0 until the goal is reached,
    // and in long long so that the product cannot overflow an int. The division cuts the fraction:
    // 2 of 3 reads "66%".
    const long long percent = total == 0 ? 0 : static_cast<long long>(current) * 100 / total;
    return std::to_string(percent) + "%";
}

void StudioUpgradeProgressLabelController::OnProgressChanged(int current, int total) {
    if (_label) ScreenTrace::SetText(*_label, Text(current, total));
}
