/*
 * Completes a layer once few enough of the pieces to remove are still attached, however many
 * others came off. SetChips has to run before Awake, which subscribes to the pieces it stored.
 */
#include "game/issues/sharpening/ChippingLayer.h"

#include <algorithm>

#include "game/issues/sharpening/ChippingFragment.h"
#include "game/issues/sharpening/FragmentChippingConfig.h"

void ChippingLayer::SetChips(std::vector<ChippingFragment*> toRemove, std::vector<ChippingFragment*> others) {
    std::erase(toRemove, nullptr);
    std::erase(others, nullptr);
    _toRemove = std::move(toRemove);
    _others = std::move(others);
    std::vector<LayerFragment*> all = AsLayerFragments(_toRemove);
    all.insert(all.end(), _others.begin(), _others.end());
    // The base counts nothing by share: every piece reaches OnChipPeeled instead.
    SetFragments({}, std::move(all));
}

void ChippingLayer::Awake() {
    FragmentLayer::Awake();
    for (LayerFragment* piece : allFragments()) piece->Peeled.Subscribe(this, &ChippingLayer::OnChipPeeled);
}

void ChippingLayer::OnDestroy() {
    for (LayerFragment* piece : allFragments()) piece->Peeled.Unsubscribe(this, &ChippingLayer::OnChipPeeled);
    FragmentLayer::OnDestroy();
}

int ChippingLayer::AttachedToRemove() const {
    return static_cast<int>(
        std::count_if(_toRemove.begin(), _toRemove.end(), [](const ChippingFragment* f) { return !f->peeled(); }));
}

void ChippingLayer::OnChipPeeled() {
    if (_cleaned) return;
    // Recounted on each peel, since Prepare can attach a piece again. With 10 to remove and 2
    // accepted, the eighth one off completes the layer.
    if (AttachedToRemove() <= chippingConfig().acceptedLeftoverFragmentsAmount) {
        Complete();
        // Complete has set _cleaned by now, so the peels of this sweep return at the top and
        // AfterPeel runs once, after it.
        for (std::size_t i = 0; i < _toRemove.size(); ++i) _toRemove[i]->PeelOff();
    }
    AfterPeel();
}
