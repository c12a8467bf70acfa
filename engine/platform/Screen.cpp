/*
 * Clamps what the window reports before game code reads it.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Screen::SetSize(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
}

// Infinity also gets the fallback.
void Screen::SetReportedDpi(float dpi) { _dpi = std::isfinite(dpi) && dpi > 0.0f ? dpi : kFallbackDpi; }

}  // namespace engine
