/*
 * Computes dimensions slot by slot over the eight exponents: a product of units adds them, a
 * quotient subtracts them and a power multiplies each by p. The rational helpers reduce every
 * result, which is what lets dimensions be compared field by field.
 */
#include "units/dimension.hpp"

namespace wy {

Dimension dimension_of(const std::array<int, 8>& exponents) {
    Dimension d;
    for (size_t i = 0; i < 8; ++i) d.exponents[i] = Rational{exponents[i], 1};
    return d;
}

Dimension dimension_mul(const Dimension& a, const Dimension& b) {
    Dimension d;
    for (size_t i = 0; i < 8; ++i) d.exponents[i] = rational_add(a.exponents[i], b.exponents[i]);
    return d;
}

Dimension dimension_div(const Dimension& a, const Dimension& b) {
    Dimension d;
    for (size_t i = 0; i < 8; ++i) d.exponents[i] = rational_sub(a.exponents[i], b.exponents[i]);
    return d;
}

Dimension dimension_pow(const Dimension& d, Rational p) {
    Dimension out;
    for (size_t i = 0; i < 8; ++i) out.exponents[i] = rational_mul(d.exponents[i], p);
    return out;
}

}  // namespace wy
