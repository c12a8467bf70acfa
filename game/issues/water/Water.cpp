#include "game/issues/water/Water.h"

#include "engine/core/GameObject.h"
#include "game/issues/water/WaterFragment.h"

void Water::Awake() {
    // The droplets switched off when the layer is made are not part of it.
    _waterFragments = gameObject().GetComponentsInChildren<WaterFragment>();
    const std::vector<LayerFragment*> droplets = AsLayerFragments(_waterFragments);
    SetFragments(droplets, droplets);
    FragmentLayer::Awake();
    CountFragmentsToPeel();
}

// A tooth authored without droplets would never be fixed: it is dry as soon as it is ready.
void Water::OnReadyToClean() {
    FragmentLayer::OnReadyToClean();
    if (_waterFragments.empty() && !_cleaned) Complete();
}

void Water::Complete() {
    Removed.Raise();
    _cleaned = true;
    MarkIssueFixed();
}
