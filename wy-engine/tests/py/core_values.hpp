#pragma once
// Builders shared by the tests of the runtime's core (equality, texts, value
// exchange): special doubles, exact fractions, powers and sequences.
#include <gmpxx.h>

#include <limits>
#include <utility>
#include <vector>

#include "py/value.hpp"

namespace wy::test {

inline const double kNaN = std::numeric_limits<double>::quiet_NaN();
inline const double kInf = std::numeric_limits<double>::infinity();

inline mpz_class pow_of(unsigned long base, unsigned long k) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), base, k);
    return z;
}
inline mpz_class pow10(unsigned long k) { return pow_of(10, k); }
inline mpz_class pow2(unsigned long k) { return pow_of(2, k); }
// n/d in lowest terms.
inline PyValue frac(long n, long d) {
    mpq_class q(n, d);
    q.canonicalize();
    return py_fraction_from_ratio(q);
}
inline PyValue list(std::vector<PyValue> xs) { return py_list_from_vec(std::move(xs)); }
inline PyValue tuple(std::vector<PyValue> xs) { return py_tuple_from_vec(std::move(xs)); }

}  // namespace wy::test
