#pragma once

#include "game/issues/sharpening/FragmentChippingConfig.h"

// The destruction settings: how the loose pieces of a broken tooth fly off, how long the tool must
// touch each, how many may be left when the stump goes, and the broken tooth's blink. The settings of
// pieces meant to stay and of spin are not used here.
struct DestructionConfig : FragmentChippingConfig {};
