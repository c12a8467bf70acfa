// The counters' arithmetic: at and near the ends of the int range it stops there instead of wrapping.
#include "game/core/Saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The range isn't symmetric: the lowest value lies one further from zero than the largest.
// Negating it therefore doesn't fit into an int, which is why 0 - kMin and kMin * -1 are both
// expected to stop at kMax.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

enum class Op { Add, Subtract, Multiply };

// The name becomes part of the test's name, so it must be unique within the suite and made of
// letters and digits only.
struct IntCase {
    const char* name;
    Op op;
    int a;
    int b;
    int result;
};

class SaturatingInts : public ::testing::TestWithParam<IntCase> {};

TEST_P(SaturatingInts, StopAtTheEndsOfTheRange) {
    const IntCase& c = GetParam();
    // Whatever is neither Add nor Subtract is taken as Multiply, so a new Op needs its own branch
    // here.
    const int result = c.op == Op::Add        ? Saturating::Add(c.a, c.b)
                       : c.op == Op::Subtract ? Saturating::Subtract(c.a, c.b)
                                              : Saturating::Multiply(c.a, c.b);
    EXPECT_EQ(result, c.result);
}

// The cases stand on both sides of each limit. kMax / 2 + 1 is 1073741824, and twice that is 2^31,
// just one too many. kMin + 5 - 10 would land five below the bottom. For products the sign of the
// true result decides the end: kMin * 3 stops at kMin.
INSTANTIATE_TEST_SUITE_P(Cases, SaturatingInts,
                         ::testing::Values(IntCase{"AddInRange", Op::Add, 20, 3, 23},
                                           IntCase{"AddToTheTopExactly", Op::Add, kMax - 1, 1, kMax},
                                           IntCase{"AddPastTheTop", Op::Add, kMax, 24, kMax},
                                           IntCase{"AddTheLargestToItself", Op::Add, kMax, kMax, kMax},
                                           IntCase{"AddToANegative", Op::Add, -10, 3, -7},
                                           IntCase{"AddToTheLowest", Op::Add, kMin, 1, kMin + 1},
                                           IntCase{"AddANegativePastTheBottom", Op::Add, kMin, -1, kMin},
                                           IntCase{"SubtractBelowZero", Op::Subtract, 5, 8, -3},
                                           IntCase{"SubtractPastTheBottom", Op::Subtract, kMin + 5, 10, kMin},
                                           IntCase{"SubtractTheLowest", Op::Subtract, 0, kMin, kMax},
                                           IntCase{"MultiplyInRange", Op::Multiply, 12, 3, 36},
                                           IntCase{"MultiplyToTheTopExactly", Op::Multiply, kMax, 1, kMax},
                                           IntCase{"MultiplyPastTheTop", Op::Multiply, kMax / 2 + 1, 2, kMax},
                                           IntCase{"MultiplyTheLargestByFive", Op::Multiply, kMax, 5, kMax},
                                           IntCase{"MultiplyANegativePastTheBottom", Op::Multiply, kMin, 3, kMin},
                                           IntCase{"MultiplyTheLowestByMinusOne", Op::Multiply, kMin, -1, kMax}),
                         [](const auto& info) { return std::string(info.param.name); });

// The input is a double, which holds each int exactly, so a case can sit right on a limit or half
// a step beside it.
struct TruncateCase {
    const char* name;
    double value;
    int result;
};

class SaturatingTruncate : public ::testing::TestWithParam<TruncateCase> {};

// Toward zero means that -7.9 becomes -7, where rounding down would give -8.
TEST_P(SaturatingTruncate, GoesTowardZeroAndStopsAtTheEnds) {
    EXPECT_EQ(Saturating::Truncate(GetParam().value), GetParam().result);
}

// Converting a double outside the int range is undefined in C++, so the limits have to be applied
// before the conversion. 2147483646.5 is still in range and just loses its fraction, giving kMax -
// 1. Not-a-number compares false with both limits and is expected to give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaturatingTruncate,
    ::testing::Values(TruncateCase{"Positive", 7.9, 7}, TruncateCase{"Negative", -7.9, -7},
                      TruncateCase{"TheLargest", 2147483647.0, kMax},
                      TruncateCase{"JustBelowTheLargest", 2147483646.5, kMax - 1},
                      // The float nearest to the largest int is 2^31, one past it.
                      TruncateCase{"TheLargestAsAFloat", static_cast<double>(static_cast<float>(kMax)), kMax},
                      TruncateCase{"FarPastTheTop", 1e30, kMax}, TruncateCase{"TheLowest", -2147483648.0, kMin},
                      TruncateCase{"FarPastTheBottom", -1e30, kMin},
                      TruncateCase{"Infinity", std::numeric_limits<double>::infinity(), kMax},
                      TruncateCase{"NotANumber", std::nan(""), 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
