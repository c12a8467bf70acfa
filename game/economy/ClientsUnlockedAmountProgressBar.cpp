/*
 * Shows each announced pair of met and total clients as a bar width and a caption. It keeps no
 * numbers of its own, so it changes only when UnlockedClientsAmountChanged is raised.
 */
#include "game/economy/ClientsUnlockedAmountProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/ClientsController.h"

void ClientsUnlockedAmountProgressBar::Awake() {
    _rect = gameObject().GetComponent<engine::RectTransform>();
    ClientsController::UnlockedClientsAmountChanged.Subscribe(
        this, &ClientsUnlockedAmountProgressBar::OnUnlockedClientsAmountChanged);
}

void ClientsUnlockedAmountProgressBar::OnDestroy() {
    ClientsController::UnlockedClientsAmountChanged.Unsubscribe(
        this, &ClientsUnlockedAmountProgressBar::OnUnlockedClientsAmountChanged);
}

void ClientsUnlockedAmountProgressBar::OnUnlockedClientsAmountChanged(int amount, int total) {
    // No clients at all reads as an empty bar rather than a division by zero.
    const float share =
        total > 0 ? std::clamp(static_cast<float>(amount) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
    // For 4 of 12 the share is one third and the width 50 + 525 / 3 = 225; the height is passed
    // back unchanged.
    if (_rect) _rect->SetSizeDelta({_minSize + (_maxSize - _minSize) * share, _rect->sizeDelta().y});
    if (amountLabel) amountLabel->SetText(std::to_string(amount) + " / " + std::to_string(total));
}
