#pragma once

#include "game/issues/sharpening/FragmentChippingConfig.h"

// The sharpening settings: the pieces to grind off a tooth reshaped into a point, the pieces that must
// stay, and their blink.
struct SharpeningConfig : FragmentChippingConfig {};
