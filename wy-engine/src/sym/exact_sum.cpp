// The correctly rounded sum of doubles, as math.fsum computes it.
#include <cmath>
#include <utility>
#include <vector>

#include "sym/eval.hpp"

namespace wy {

double sym_exact_sum(std::span<const double> values) {
    // Shewchuk: the partials are non-overlapping and their exact sum is the
    // exact sum of the values seen so far.
    std::vector<double> partials;
    for (double x : values) {
        size_t kept = 0;
        for (double y : partials) {
            if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
            double hi = x + y;
            double lo = y - (hi - x);
            if (lo != 0.0) partials[kept++] = lo;
            x = hi;
        }
        partials.resize(kept);
        partials.push_back(x);
    }
    // Added from the largest down until a rounding error appears; then half-way
    // cases are settled by the sign of the partial below.
    size_t n = partials.size();
    if (n == 0) return 0.0;
    double hi = partials[--n], lo = 0.0;
    while (n > 0) {
        double x = hi, y = partials[--n];
        hi = x + y;
        lo = y - (hi - x);
        if (lo != 0.0) break;
    }
    if (n > 0 && ((lo < 0.0 && partials[n - 1] < 0.0) || (lo > 0.0 && partials[n - 1] > 0.0))) {
        double y = lo * 2.0;
        double x = hi + y;
        if (y == x - hi) hi = x;
    }
    return hi;
}

}  // namespace wy
