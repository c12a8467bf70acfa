#pragma once

#include "content/templates/ToothDesign.h"

struct TeethConfig;
struct ToolsConfig;

// Whether a tool can still work a tooth once the stage's random shaping has moved it. The shaping shifts a
// tooth by up to maxDisplacement * d along each of its axes and scales it by 1 + minDisproportion * d to
// 1 + maxDisproportion * d (d the stage's teethDistortion); its tilt only turns the crown about its
// middle, and a draw without tilt is always possible. The tool's tip sweeps a band round the arch's
// centre at its jaw's depth, within its yaw and height bounds. The crown's front, where the plaque, the
// holes and the grills sit, must stay within the tip's working volume along the tool.
//
// The largest d at which `tool` reaches `tooth` whatever the draws; beyond it some draw moves the crown's
// front out of reach, or shrinks the crown to nothing. A crown out of reach even unshaped is not the
// distortion's doing, so that bound is left out (the result is then that of the other bounds).
float LargestReachableDistortion(const ToothDesign& tooth, const TeethConfig& teeth, const ToolsConfig& tool);
