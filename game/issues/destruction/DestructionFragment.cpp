/*
 * Supplies a loose piece's chipping settings: the injected ones, or default-constructed ones while
 * _config is null, so callers get a valid reference.
 */
#include "game/issues/destruction/DestructionFragment.h"

#include "engine/di/Container.h"
#include "game/issues/destruction/DestructionConfig.h"

namespace {
const DestructionConfig kDefaults;
}

void DestructionFragment::Inject(const engine::di::Container& container) { container.Fill(_config); }

const FragmentChippingConfig& DestructionFragment::chippingConfig() const { return _config ? *_config : kDefaults; }
