/*
 * Gives a piece its chipping settings: the injected ones, or the struct's built-in defaults while
 * none are filled in.
 */
#include "game/issues/sharpening/SharpeningFragment.h"

#include "engine/di/Container.h"
#include "game/issues/sharpening/SharpeningConfig.h"

namespace {
const SharpeningConfig kDefaults;
}

void SharpeningFragment::Inject(const engine::di::Container& container) { container.Fill(_config); }

const FragmentChippingConfig& SharpeningFragment::chippingConfig() const { return _config ? *_config : kDefaults; }
