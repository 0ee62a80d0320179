#pragma once
// A physical dimension: eight exact exponents for mass, length, time, electric
// current, temperature, amount of substance, luminous intensity and plane angle,
// in this order. Exponents are kept in lowest terms, so two dimensions are equal
// exactly when their fields are: kg·m²/s² and J compare equal; m^(2/4) is m^(1/2).
#include <array>

#include "units/rational.hpp"

namespace wy {

struct Dimension {
    std::array<Rational, 8> exponents{};
    friend bool operator==(const Dimension&, const Dimension&) = default;
};

// From eight integer exponents in base-quantity order.
Dimension dimension_of(const std::array<int, 8>& exponents);
// Product and quotient of two units' dimensions: exponents added or subtracted.
Dimension dimension_mul(const Dimension& a, const Dimension& b);
Dimension dimension_div(const Dimension& a, const Dimension& b);
// Every exponent multiplied by p.
Dimension dimension_pow(const Dimension& d, Rational p);

}  // namespace wy
