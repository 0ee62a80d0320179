#pragma once
// A budget of work units that the symbolic routines draw on, so that a request
// past what they may spend is refused before it costs seconds and gigabytes.
//
// A unit is about one operation on a 64-bit limb of a number (an addition of
// two 10-limb integers is 10 units), so that work of different kinds draws on
// one budget at a like rate.
#include <cmath>
#include <cstddef>
#include <utility>

namespace wy {

// Takes n units from the budget; false, leaving it spent, once it cannot pay.
// A null budget is unbounded.
inline bool charge_work(size_t* budget, size_t n) {
    if (!budget) return true;
    if (*budget < n) {
        *budget = 0;
        return false;
    }
    *budget -= n;
    return true;
}

// The units of one product of an a-limb and a b-limb integer: a few for the
// call, then limb by limb for short factors, and beyond 32 limbs at the rate
// of the subquadratic methods (about b**1.5 for each b limbs of the longer
// factor).
inline size_t product_work(size_t a, size_t b) {
    constexpr size_t kCall = 8;
    if (a < b) std::swap(a, b);
    if (b == 0) b = 1;
    if (b <= 32) return kCall + a * b;
    size_t root = static_cast<size_t>(std::sqrt(static_cast<double>(b)));  // made exact below
    while (root * root > b) --root;
    while ((root + 1) * (root + 1) <= b) ++root;
    return kCall + (a + b - 1) / b * 6 * b * root;
}

}  // namespace wy
