#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/ToothIssue.h"

class LayerFragment;
class Tooth;

// The skeleton of an issue whose look is made of many small pieces that the tool finishes one by one
// (plaque, the spots of a caries hole, water droplets; sharpening, destruction and golden grills follow
// it). The layer sits in its tooth's view of
// its kind and:
//   1. finds its tooth (the nearest Tooth above it) when it is created, listens to Tooth.ReadyToClean
//      and to the Peeled event of the pieces that count;
//   2. on ReadyToClean for its own tooth and kind, while the tooth still carries that kind, lets the
//      tool work on its pieces;
//   3. counts the counted pieces finished; once the share of them reaches requiredFraction() it
//      finishes every piece at once and completes: its own Removed and the tooth's fix, once.
//
// The final sweep re-enters the count: each piece it finishes raises Peeled, whose handler sweeps
// again before the outer sweep is over. Completion is tested again after the sweep, so only the
// innermost call completes and every outer one returns without doing it again.
class FragmentLayer : public engine::Component {
public:
    ToothIssueDefinition issueKind() const { return _kind; }
    Tooth* parentTooth() const { return _parentTooth; }
    bool cleaned() const { return _cleaned; }
    bool canBeCleaned() const { return _canBeCleaned; }
    int decaysPeeled() const { return _decaysPeeled; }
    int decaysToPeel() const { return _decaysToPeel; }

    // Handlers.
    void OnToothReadyToClean(Tooth* tooth, ToothIssueDefinition issue);
    // A counted piece was finished.
    void OnFragmentPeeled();

protected:
    explicit FragmentLayer(ToothIssueDefinition kind) : _kind(kind) {}

    // Call after SetFragments.
    void Awake() override;
    void OnDestroy() override;

    // The pieces that count toward completion, and every piece of the layer (the counted ones too).
    void SetFragments(std::vector<LayerFragment*> counted, std::vector<LayerFragment*> all);
    const std::vector<LayerFragment*>& countedFragments() const { return _counted; }
    const std::vector<LayerFragment*>& allFragments() const { return _all; }

    // _decaysToPeel := the counted pieces still attached.
    void CountFragmentsToPeel();

    // The tooth is ready: by default every piece is enabled for the tool.
    virtual void OnReadyToClean();
    // Share of the counted pieces (single precision) that completes the layer.
    virtual float requiredFraction() const = 0;
    // A counted piece was finished and the layer is not complete yet.
    virtual void OnProgress() {}
    // Raises the mechanic's own Removed and marks the issue fixed, in the mechanic's order; must set
    // _cleaned.
    virtual void Complete() = 0;

    void MarkIssueFixed();

    bool _cleaned = false;
    bool _canBeCleaned = false;
    int _decaysPeeled = 0;
    int _decaysToPeel = 0;

private:
    ToothIssueDefinition _kind;
    Tooth* _parentTooth = nullptr;
    std::vector<LayerFragment*> _counted;
    std::vector<LayerFragment*> _all;
};

// The authored list of one mechanic's pieces, seen as layer pieces.
template <class Fragment>
std::vector<LayerFragment*> AsLayerFragments(const std::vector<Fragment*>& fragments) {
    return std::vector<LayerFragment*>(fragments.begin(), fragments.end());
}
