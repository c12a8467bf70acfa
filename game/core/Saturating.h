#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Arithmetic for the counters the game stores and shows (gold totals, stage numbers, the labels built
// from them): 32-bit values that stop at the ends of their range instead of wrapping. A total far past
// anything real play reaches then stays at its largest value, rather than turning negative and being
// saved that way.
namespace Saturating {

inline constexpr int kMax = std::numeric_limits<int>::max();
inline constexpr int kMin = std::numeric_limits<int>::min();

// Any 64-bit value, brought into the range of int.
constexpr int Clamp(std::int64_t value) { return value > kMax ? kMax : value < kMin ? kMin : static_cast<int>(value); }

// Sums and products of two ints always fit in 64 bits, so they are computed there and clamped.
constexpr int Add(int a, int b) { return Clamp(std::int64_t{a} + b); }
constexpr int Subtract(int a, int b) { return Clamp(std::int64_t{a} - b); }
constexpr int Multiply(int a, int b) { return Clamp(std::int64_t{a} * b); }

// A real number truncated toward zero into the range of int (not a number gives 0). A plain cast of
// a value outside that range is undefined.
inline int Truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(kMax)) return kMax;
    if (value <= static_cast<double>(kMin)) return kMin;
    return static_cast<int>(value);
}

}  // namespace Saturating
