// gcd, lcm, pow with a modulus, isqrt, comb, factorial, sum and prod: their
// messages and limits, and their defining properties on seeded random inputs.
#include <random>

#include "arith_test_support.hpp"
#include "py/intfuncs.hpp"

namespace wy {
namespace {

using namespace testing_arith;

// Compares the integer functions with a wanted outcome, either a value or an error kind with its
// message, through the shared helpers same, fails, meets and check_table. Tables pin the edges and
// refusals, and loops then check laws that tie the functions to each other or to GMP, with fixed
// seeds so that a failure repeats. Many cases sit where a result leaves 64 bits, since the answer
// must not depend on which path computed it. kBeyond64 is the refusal for size that several tables
// share; despite its text, results such as 2**80 are accepted.
const Want kBeyond64{ErrorKind::Unsupported, "an integer beyond 64 bits"};

// The span only views the caller's braced list, which lives until the end of the calling
// expression, long enough for this call.
PyValueResult gcd_lcm(const char* name, std::initializer_list<PyValue> args) {
    return py_gcd_lcm(name, std::span<const PyValue>(args.begin(), args.size()));
}

TEST(IntGcd, Table) {
    check_table(py_gcd2, {
        {"gcd(0, 0)", 0, 0, 0},
        {"gcd(-4, 6)", -4, 6, 2},
        {"gcd(-2**63, 0)", INT64_MIN, 0, pow2(63)},  // never negative, so it widens
        {"gcd(2**64, 3 * 2**70)", pow2(64), py_mul(3, pow2(70)).value(), pow2(64)},
        {"gcd(True, 5)", true, 5, 1},
        {"gcd(4, 2.0)", 4, 2.0, {ErrorKind::Type, "an integer is required"}},
    });
    // With no arguments each function gives its identity: 0 for gcd, 1 for lcm.
    EXPECT_TRUE(same(gcd_lcm("gcd", {}), 0));
    EXPECT_TRUE(same(gcd_lcm("lcm", {}), 1));
    EXPECT_TRUE(same(gcd_lcm("gcd", {-4, 6}), 2));
    EXPECT_TRUE(same(gcd_lcm("gcd", {12, 18, -8}), 2));
    EXPECT_TRUE(same(gcd_lcm("lcm", {4, 0}), 0));
    EXPECT_TRUE(same(gcd_lcm("lcm", {-4, 6, 10}), 60));
    EXPECT_TRUE(same(gcd_lcm("lcm", {pow2(40), 3, pow2(40, 0, -1)}), py_mul(pow2(40), 3).value()));
    // The variadic form names the offending type, while py_gcd2 above answers the same mistake
    // with "an integer is required".
    EXPECT_TRUE(fails(gcd_lcm("lcm", {4, 1.5}), ErrorKind::Type, "'float' object cannot be interpreted as an integer"));
    EXPECT_TRUE(fails(gcd_lcm("gcd", {"a"}), ErrorKind::Type, "'str' object cannot be interpreted as an integer"));
    // A running lcm past MAX_INT_BITS is refused before the multiplication:
    // 2**2097152 and its odd neighbour are coprime, so their lcm has 4194305 bits.
    PyValue q = pow2(2097152, 1);
    EXPECT_TRUE(meets(gcd_lcm("lcm", {pow2(2097152), q}), kBeyond64));
    // One power lower is accepted: 2**2097151 times the odd neighbour has 2097151 + 2097153 =
    // 4194304 bits, exactly MAX_INT_BITS.
    EXPECT_EQ(py_bit_length(gcd_lcm("lcm", {pow2(2097151), q}).value().bigint()), MAX_INT_BITS);
}

// gcd(a, b) divides both, lcm(a, b) is a common multiple, gcd * lcm == |a * b|.
TEST(IntGcd, Laws) {
    std::mt19937_64 rng(7);
    std::vector<PyValue> xs = {0, 1, -1, INT64_MIN, INT64_MAX, pow2(64), pow2(100, 0, -1)};
    // Odd turns add a small integer from -1000000 to 999999, and even turns scale one by a factor
    // above 2**70, so the pairs below mix small and large operands.
    for (int i = 0; i < 40; ++i) {
        int64_t v = static_cast<int64_t>(rng() % 2000000) - 1000000;
        xs.push_back(i % 2 ? PyValue(v) : py_mul(v, pow2(70, 1)).value());
    }
    for (const auto& a : xs)
        for (const auto& b : xs) {
            PyValue g = py_gcd2(a, b).value();
            PyValue l = py_gcd_lcm("lcm", std::vector<PyValue>{a, b}).value();
            EXPECT_TRUE(same(py_gcd_lcm("gcd", std::vector<PyValue>{a, b}), g));
            PyValue ab = py_mul(a, b).value();
            // The absolute value is taken with the runtime's own operations because the product
            // can be far wider than 64 bits.
            PyValue abs_ab = py_lt(ab, 0).value().bool_value() ? py_neg(ab).value() : ab;
            EXPECT_TRUE(py_eq(py_mul(g, l).value(), abs_ab)) << py_repr(a) << ", " << py_repr(b);
            // The gcd is 0 only when both operands are 0, and a remainder by 0 would be an error,
            // so that pair skips the divisibility checks.
            if (py_truthy(g)) {
                EXPECT_TRUE(py_eq(py_mod(a, g).value(), 0) && py_eq(py_mod(b, g).value(), 0));
                EXPECT_TRUE(py_eq(py_mod(l, g).value(), 0));
            }
        }
}

TEST(IntPowMod, Table) {
    auto pm = [](PyValue b, PyValue e, PyValue m) { return py_pow_mod(b, e, m); };
    // 5 is the inverse of 3 because 3 * 5 = 15 = 2 * 7 + 1.
    EXPECT_TRUE(same(pm(3, -1, 7), 5));
    EXPECT_TRUE(fails(pm(2, -1, 4), ErrorKind::Value, "base is not invertible for the given modulus"));
    // 8 mod 5 is 3, and a negative modulus moves a nonzero remainder below zero: 3 - 5 = -2.
    EXPECT_TRUE(same(pm(2, 3, -5), -2));  // on the modulus's side
    // Modulo 1 or -1 everything is 0, even a zeroth power, and there a negative exponent is
    // accepted too.
    EXPECT_TRUE(same(pm(5, 0, 1), 0));
    EXPECT_TRUE(same(pm(5, 0, -1), 0));
    EXPECT_TRUE(same(pm(2, -1, 1), 0));
    EXPECT_TRUE(same(pm(-2, 3, 5), 2));
    EXPECT_TRUE(same(pm(0, 0, 7), 1));
    // The magnitude of INT64_MIN, 2**63, does not fit in a signed 64-bit integer. GMP therefore
    // works modulo 2**63, and since a power of 3 is odd the remainder is nonzero and shifts down
    // by the modulus.
    EXPECT_TRUE(same(pm(3, INT64_MAX, INT64_MIN), py_int_from_bigint([] {
                         mpz_class r, m = mpz_class(1) << 63;
                         mpz_powm(r.get_mpz_t(), mpz_class(3).get_mpz_t(), mpz_class(INT64_MAX).get_mpz_t(),
                                  m.get_mpz_t());
                         return mpz_class(r - m);
                     }())));
    EXPECT_TRUE(fails(pm(2, 3, 0), ErrorKind::Value, "pow() 3rd argument cannot be 0"));
    // The same wrong base gives two texts: this one when the modulus fits 64 bits, the longer one
    // when it does not.
    EXPECT_TRUE(fails(pm(2.0, 3, 5), ErrorKind::Type, "an integer is required"));
    EXPECT_TRUE(fails(pm(2.0, 3, pow2(70)), ErrorKind::Type,
                      "pow() 3rd argument not allowed unless all arguments are integers"));
    EXPECT_TRUE(fails(pm(pow2(70), 3, 0), ErrorKind::Value, "pow() 3rd argument cannot be 0"));
    EXPECT_TRUE(fails(pm(pow2(70), -1, pow2(80)), ErrorKind::Value, "base is not invertible for the given modulus"));
    EXPECT_TRUE(same(pm(pow2(70), -1, 1), 0));
    // 2**70 is -1 modulo 2**70 + 1, so powers of 2 repeat every 140 steps. 2**70 mod 140 is 44,
    // and 2**44 = 17592186044416.
    EXPECT_TRUE(same(pm(2, pow2(70), pow2(70, 1)), 17592186044416));
    // The work bound: bits(e) * bits(m)**2 may not pass 2**40.
    EXPECT_TRUE(meets(pm(3, pow2(1 << 20), pow2(1 << 20, 1)), kBeyond64));
    // 201 bits of exponent times 4097**2 is about 3.4 * 10**9, well under 2**40.
    EXPECT_TRUE(pm(3, pow2(200), pow2(4096, 1)).ok());
}

// The 64-bit and arbitrary-size paths agree with GMP under Python's sign rule,
// and a negative exponent gives the inverse: pow(b, -e, m) * pow(b, e, m) == 1 (mod m).
TEST(IntPowMod, AgreesWithGmp) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 2000; ++i) {
        bool wide = i % 4 == 3;
        int64_t b = static_cast<int64_t>(rng());
        int64_t e = static_cast<int64_t>(rng() % 1000);
        // The shift of 1 to 63 clears the top bit, so the cast is never negative, and it spreads
        // the moduli over all sizes. A result of 0 is skipped below, and every third modulus is
        // negative.
        int64_t m = static_cast<int64_t>(rng() >> (1 + rng() % 63)) * (i % 3 == 0 ? -1 : 1);
        if (m == 0) continue;
        PyValue mv = wide ? py_mul(m, pow2(64, 1)).value() : PyValue(m);
        mpz_class mz = *py_to_bigint(mv), am = abs(mz), r;
        mpz_class bz = py_bigint_mod(mpz_class(static_cast<long>(b)), am);
        mpz_powm(r.get_mpz_t(), bz.get_mpz_t(), mpz_class(static_cast<long>(e)).get_mpz_t(), am.get_mpz_t());
        // A remainder of 0 stays 0: subtracting would give the modulus itself, which lies outside
        // the allowed range.
        if (mz < 0 && r != 0) r -= am;
        ASSERT_TRUE(same(py_pow_mod(b, e, mv), py_int_from_bigint(r))) << b << " " << e << " " << py_repr(mv);
        PyValueResult inv = py_pow_mod(b, -e, mv);
        // An inverse exists only for a base coprime to the modulus. Otherwise the call must fail,
        // except for e == 0, where -e is 0 as well and no inverse is needed.
        if (gcd(bz, am) == 1) {
            ASSERT_TRUE(inv.ok());
            PyValue one = py_mod(py_mul(inv.value(), py_pow_mod(b, e, mv).value()).value(), mv).value();
            // Comparing with 1 directly would fail for negative moduli: for m = -5 the product
            // reduces to -4. Taking 1 away gives -5, which is 0 modulo -5.
            EXPECT_TRUE(py_eq(py_mod(py_sub(one, 1).value(), mv).value(), 0)) << b << " " << e << " " << py_repr(mv);
        } else if (e != 0) {
            EXPECT_TRUE(fails(inv, ErrorKind::Value));
        }
    }
}

TEST(IntIsqrt, TableAndProperty) {
    const std::vector<std::pair<PyValue, Want>> cases = {
        {15, 3},
        {16, 4},
        {0, 0},
        {true, 1},
        {INT64_MAX, 3037000499},
        {pow2(70), pow2(35)},
        {-1, {ErrorKind::Value, "isqrt() argument must be nonnegative"}},
        {pow2(70, 0, -1), {ErrorKind::Value, "isqrt() argument must be nonnegative"}},
        {16.0, {ErrorKind::Type, "an integer is required"}},
    };
    for (const auto& [x, want] : cases) EXPECT_TRUE(meets(py_isqrt(x), want)) << py_repr(x);
    // r*r <= n < (r+1)*(r+1) around perfect squares, where a double square root misleads.
    for (int64_t s : {int64_t{94906265}, int64_t{3037000499}, int64_t{1} << 31})
        for (int64_t d : {-1, 0, 1}) {
            // The roots are picked by size: 94906265 squared is just under 2**53, where doubles
            // stop holding every integer, and 3037000499 is the largest root whose square fits a
            // signed 64-bit integer.
            PyValue n = py_add(py_mul(s, s).value(), d).value();
            PyValue r = py_isqrt(n).value();
            EXPECT_TRUE(py_le(py_mul(r, r).value(), n).value().bool_value()) << py_repr(n);
            PyValue r1 = py_add(r, 1).value();
            // For s = 3037000499 and d = 0, r1 squared is already past INT64_MAX, so the check
            // needs py_mul, which widens, and not a plain product.
            EXPECT_TRUE(py_lt(n, py_mul(r1, r1).value()).value().bool_value()) << py_repr(n);
        }
}

TEST(IntComb, Table) {
    // k above n is 0, but a negative k is an error, and n is checked first when both are negative.
    // comb(1000000, 500000) has just under 1000000 bits, well inside MAX_INT_BITS, so the size of
    // the result is not the only limit.
    check_table(py_comb, {
        {"comb(5, 7)", 5, 7, 0},
        {"comb(10, 3)", 10, 3, 120},
        {"comb(0, 0)", 0, 0, 1},
        {"comb(True, True)", true, true, 1},
        {"comb(2**63-1, 1)", INT64_MAX, 1, INT64_MAX},
        {"comb(2**63-1, 2)", INT64_MAX, 2, big("42535295865117307919086767873688862721")},
        {"comb(68, 34)", 68, 34, big("28453041475240576740")},  // just past 64 bits
        {"comb(1000000, 500000)", 1000000, 500000, kBeyond64},
        {"comb(2**62, 70000)", int64_t{1} << 62, 70000, kBeyond64},  // estimated past MAX_INT_BITS
        {"comb(-1, -1)", -1, -1, {ErrorKind::Value, "n must be a non-negative integer"}},
        {"comb(5, -1)", 5, -1, {ErrorKind::Value, "k must be a non-negative integer"}},
        {"comb(2**64, 1)", pow2(64), 1, kBeyond64},
        {"comb(5.0, 1)", 5.0, 1, {ErrorKind::Type, "an integer is required"}},
        {"comb(5, 2**64)", 5, pow2(64), kBeyond64},
    });
}

// Pascal's rule and symmetry across the 64-bit and arbitrary-size paths.
TEST(IntComb, PascalAndSymmetry) {
    // The values of n crowd around the crossing: comb(66, 33) = 7219428434016265740 still fits a
    // signed 64-bit integer, comb(67, 33) = 14226520737620288370 does not.
    for (int64_t n : {1, 20, 62, 63, 64, 66, 67, 68, 69, 130, 1000})
        for (int64_t k = 1; k < n; k += (n > 130 ? 97 : 1)) {
            PyValue c = py_comb(n, k).value();
            EXPECT_TRUE(same(py_comb(n, n - k), c)) << n << " " << k;
            PyValue sum = py_add(py_comb(n - 1, k - 1).value(), py_comb(n - 1, k).value()).value();
            EXPECT_TRUE(same(c, sum)) << n << " " << k;
        }
}

TEST(IntFactorial, LimitsAndValues) {
    // 200000 is the largest argument accepted. Unlike gcd and isqrt, factorial refuses True, and
    // 2**64 is a Type error here, not a refusal for size.
    const std::vector<std::pair<PyValue, Want>> cases = {
        {0, 1},
        {1, 1},
        {20, big("2432902008176640000")},
        {21, big("51090942171709440000")},
        {-1, {ErrorKind::Value, "factorial() not defined for negative values"}},
        {200001, kBeyond64},
        {true, {ErrorKind::Type, "factorial() only accepts integral values"}},
        {pow2(64), {ErrorKind::Type, "factorial() only accepts integral values"}},
        {5.0, {ErrorKind::Type, "factorial() only accepts integral values"}},
    };
    for (const auto& [x, want] : cases) EXPECT_TRUE(meets(py_factorial(x), want)) << py_repr(x);
}

// The largest calls complete and agree with GMP's own algorithms.
TEST(IntFactorial, LargestCallsComplete) {
    mpz_class f, c;
    mpz_fac_ui(f.get_mpz_t(), 200000);
    EXPECT_TRUE(py_factorial(200000).value().bigint() == f);
    mpz_bin_uiui(c.get_mpz_t(), 200000, 100000);
    EXPECT_TRUE(py_comb(200000, 100000).value().bigint() == c);
    // Both ends of the range are included. An empty range gives 1, a range across 0 gives 0, and 3
    // to 40 lacks only the factor 2 of 40!.
    EXPECT_TRUE(py_range_product(5, 4) == 1);
    EXPECT_TRUE(py_range_product(-3, 3) == 0);
    EXPECT_TRUE(py_range_product(3, 40) * 2 == py_factorial(40).value().bigint());
}

TEST(IntSumProd, Table) {
    // Plain addition would give 0.9999999999999999 for the ten tenths and 0.0 for the row with
    // 1e100. Fractions stay fractions until a float joins them, and an integer too large for a
    // double then overflows.
    const std::vector<std::pair<PyValue, Want>> sums = {
        {list({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}), 1.0},  // compensated
        {list({1, 2, 3}), 6},
        {list({1, 2.5}), 3.5},
        {list({}), 0},
        {list({true, true}), 2},
        {tuple({INT64_MAX, 1}), pow2(63)},
        {list({1e100, 1.0, -1e100}), 1.0},  // the compensation recovers the 1.0
        {list({frac(1, 2), frac(1, 2)}), frac(1, 1)},
        {list({1, frac(1, 2), 0.5}), 2.0},
        {list({pow2(2000), 0.5}), ErrorKind::Overflow},
        {list({1, "a"}), {ErrorKind::Type, "unsupported operand for +"}},
        {5, {ErrorKind::Type, "object is not iterable"}},
    };
    for (const auto& [xs, want] : sums) EXPECT_TRUE(meets(py_sum(xs), want)) << py_repr(xs);
    // The second argument is the starting value: it is what an empty sum returns, and a list as
    // the start makes the sum join lists.
    EXPECT_TRUE(same(py_sum(list({list({1})}), list({})), list({1})));
    EXPECT_TRUE(same(py_sum(list({}), 0.5), 0.5));
    EXPECT_TRUE(same(py_sum(list({1, 2}), frac(1, 2)), frac(7, 2)));

    const std::vector<std::pair<PyValue, Want>> products = {
        {list({}), 1},
        {list({2, 3, 4}), 24},
        {list({pow2(40), pow2(40)}), pow2(80)},
        {list({2, 0.5}), 1.0},
        {list({"ab", 2}), "abab"},  // 1 * 'ab' repeats the text
        {list({2, PyValue()}), {ErrorKind::Type, "unsupported operand for *"}},
        {PyValue(), {ErrorKind::Type, "object is not iterable"}},
    };
    for (const auto& [xs, want] : products) EXPECT_TRUE(meets(py_prod(xs), want)) << py_repr(xs);
}

}  // namespace
}  // namespace wy
