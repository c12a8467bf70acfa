#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The value below which a fraction `q` of `values` lie (nearest rank); 0 for no values.
inline double Percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size()))) - 1;
    return values[std::min(i, values.size() - 1)];
}
