#pragma once

#include "engine/events/StaticEvent.h"
#include "game/issues/sharpening/ChippingFragment.h"

struct DestructionConfig;

// One loose piece of a broken tooth. It flies off after a short touch of the tool, without spinning.
class DestructionFragment : public ChippingFragment {
public:
    // Any loose piece flew off (sound; it carries no identity).
    static inline engine::StaticEvent<> Removed{"DestructionFragment.Removed"};

protected:
    void Inject(const engine::di::Container& container) override;
    const FragmentChippingConfig& chippingConfig() const override;
    bool spins() const override { return false; }
    void RaiseRemoved() override { Removed.Raise(); }

private:
    const DestructionConfig* _config = nullptr;
};
