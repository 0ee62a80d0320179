// comb() and factorial(), and the balanced range product behind both. Results
// that fit in 64 bits come from 128-bit arithmetic alone; the others are
// bounded first (at most MAX_PRODUCT_FACTORS factors, and an estimated size of
// at most MAX_INT_BITS bits) so that no call can run for minutes.
#include "py/intfuncs.hpp"

#include <bit>

#include "py/math/pymath.hpp"
#include "py/ops.hpp"

namespace wy {

namespace {

PyError too_big() { return unsupported("an integer beyond 64 bits"); }

// n or k of comb(): a bool or int; a bigint is refused as too large.
PyResult<int64_t> comb_argument(const PyValue& v) {
    if (v.is(Kind::BigInt)) return too_big();
    if (!v.is_small_integer()) return type_error("an integer is required");
    return v.small_int();
}

// C(n, m) when every partial product stays within 64 bits, else none. After
// step i the running value is C(n, i) exactly; it may continue while the next
// numerator, r·(n - i), cannot pass 2**63 - 1.
std::optional<int64_t> comb_small(int64_t n, int64_t m) {
    using u128 = unsigned __int128;
    const u128 bound = static_cast<u128>(INT64_MAX) / (static_cast<u128>(n) + 1);
    u128 r = 1;
    for (int64_t i = 1; i <= m; ++i) {
        r = r * static_cast<u128>(n - i + 1) / static_cast<u128>(i);  // exact: C(n, i)
        if (i < m && r > bound) return std::nullopt;
    }
    return static_cast<int64_t>(r);
}

}  // namespace

mpz_class py_range_product(int64_t a, int64_t b) {
    if (b < a) return 1;
    // Counted in unsigned steps so that a range ending at 2**63 - 1 never
    // steps past it.
    uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
    // Up to 16 factors one at a time; longer ranges split so that the big
    // multiplications meet operands of similar size.
    if (span < 16) {
        mpz_class r = a;
        for (uint64_t i = 1; i <= span; ++i) r *= a + static_cast<int64_t>(i);
        return r;
    }
    int64_t mid = a + static_cast<int64_t>(span / 2);
    return py_range_product(a, mid) * py_range_product(mid + 1, b);
}

PyValueResult py_comb(const PyValue& nv, const PyValue& kv) {
    int64_t n = TRY(comb_argument(nv));
    int64_t k = TRY(comb_argument(kv));
    if (n < 0) return value_error("n must be a non-negative integer");
    if (k < 0) return value_error("k must be a non-negative integer");
    if (k > n) return PyValue(0);
    int64_t m = std::min(k, n - k);
    if (auto r = comb_small(n, m)) return PyValue(*r);
    if (m > MAX_PRODUCT_FACTORS) return too_big();
    // Every factor is below 2**bit_width(n), so m·bit_width(n) bounds the sum of
    // their logarithms; the estimate, which costs a logarithm per factor, is
    // taken only when that bound leaves it a chance to refuse. The bound stays
    // a whole bit short of the limit, far more than the estimate's rounding.
    if (static_cast<uint64_t>(m) * static_cast<uint64_t>(std::bit_width(static_cast<uint64_t>(n))) >= MAX_INT_BITS) {
        double bits = 0;
        for (int64_t i = 0; i < m; ++i) bits += math_log2_dd(static_cast<double>(n - i));
        if (bits > static_cast<double>(MAX_INT_BITS)) return too_big();
    }
    mpz_class num = py_range_product(n - m + 1, n);
    mpz_class den = py_range_product(2, m);
    mpz_divexact(num.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    return py_int_from_bigint_capped(std::move(num));
}

PyValueResult py_factorial(const PyValue& nv) {
    if (!nv.is(Kind::Int)) return type_error("factorial() only accepts integral values");
    int64_t n = nv.int_value();
    if (n < 0) return value_error("factorial() not defined for negative values");
    if (n > MAX_PRODUCT_FACTORS) return too_big();
    return py_int_from_bigint_capped(py_range_product(2, n));
}

}  // namespace wy
