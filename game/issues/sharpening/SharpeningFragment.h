#pragma once

#include "engine/events/StaticEvent.h"
#include "game/issues/sharpening/ChippingFragment.h"

struct SharpeningConfig;

// One piece of a tooth being reshaped into a point: either one to grind off (`_shouldBePeeled`) or one
// of the wanted shape. Both kinds come off when the tool has touched them long enough, the ones meant
// to stay after longer; each flies off with a spin.
class SharpeningFragment : public ChippingFragment {
public:
    // Any sharpening piece came off, with whether it was one to take off (false: the client wanted it).
    static inline engine::StaticEvent<bool> Removed{"SharpeningFragment.Removed"};

    bool shouldBePeeled() const { return _shouldBePeeled; }
    void SetShouldBePeeled(bool value) { _shouldBePeeled = value; }

protected:
    void Inject(const engine::di::Container& container) override;
    const FragmentChippingConfig& chippingConfig() const override;
    bool spins() const override { return true; }
    void RaiseRemoved() override { Removed.Raise(_shouldBePeeled); }

private:
    const SharpeningConfig* _config = nullptr;
    bool _shouldBePeeled = false;
};
