#pragma once

#include "game/tools/ToolWorkingParticleSystemController.h"

// The suction tube's spray: droplets drawn into its mouth, exactly while a tool works. It behaves as
// every working effect does; its own type lets the scene tell the water apart from the dust.
class ToolWaterEffect : public ToolWorkingParticleSystemController {};
