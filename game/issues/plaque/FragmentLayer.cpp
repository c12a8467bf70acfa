#include "game/issues/plaque/FragmentLayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/Tooth.h"
#include "game/issues/plaque/LayerFragment.h"

void FragmentLayer::SetFragments(std::vector<LayerFragment*> counted, std::vector<LayerFragment*> all) {
    // Empty slots of an authored list are skipped, here and for good.
    std::erase(counted, nullptr);
    std::erase(all, nullptr);
    _counted = std::move(counted);
    _all = std::move(all);
}

void FragmentLayer::Awake() {
    // The views of a tooth start hidden, so the tooth is looked for among inactive objects too.
    _parentTooth = gameObject().GetComponentInParent<Tooth>(true);
    Tooth::ReadyToClean.Subscribe(this, &FragmentLayer::OnToothReadyToClean);
    for (LayerFragment* fragment : _counted) fragment->Peeled.Subscribe(this, &FragmentLayer::OnFragmentPeeled);
}

void FragmentLayer::OnDestroy() {
    Tooth::ReadyToClean.Unsubscribe(this, &FragmentLayer::OnToothReadyToClean);
    // The pieces are children of the layer and go with it; their events are still alive here.
    for (LayerFragment* fragment : _counted) fragment->Peeled.Unsubscribe(this, &FragmentLayer::OnFragmentPeeled);
}

void FragmentLayer::CountFragmentsToPeel() {
    _decaysToPeel = static_cast<int>(
        std::count_if(_counted.begin(), _counted.end(), [](const LayerFragment* f) { return !f->IsPeeledOff(); }));
}

void FragmentLayer::OnToothReadyToClean(Tooth* tooth, ToothIssueDefinition issue) {
    if (issue != _kind || !tooth || tooth != _parentTooth || !tooth->CheckIfAffectedByIssue(_kind)) return;
    OnReadyToClean();
}

void FragmentLayer::OnReadyToClean() {
    _canBeCleaned = true;
    for (LayerFragment* fragment : _all) fragment->EnablePeeling();
}

void FragmentLayer::OnFragmentPeeled() {
    // Nothing counts before the first activation has counted the pieces (a preshatter's hidden
    // pieces), nor after completion.
    if (_cleaned || _decaysToPeel == 0) return;
    ++_decaysPeeled;
    if (static_cast<float>(_decaysPeeled) / static_cast<float>(_decaysToPeel) < requiredFraction()) {
        OnProgress();
        return;
    }
    for (std::size_t i = 0; i < _all.size(); ++i) _all[i]->FinishNow();
    if (!_cleaned) Complete();
}

void FragmentLayer::MarkIssueFixed() {
    if (_parentTooth) _parentTooth->MarkIssueAsFixed(_kind);
}
