#pragma once

namespace engine {

// Two-dimensional gradient noise (improved Perlin noise), smooth and repeating every 256 units.
// Returns a value in [0, 1]; it is exactly 0.5 on whole-number coordinates and drifts smoothly between
// them, so sampling along a line at a steady rate gives a gentle random wobble.
float PerlinNoise(float x, float y);

}  // namespace engine
