// The normalising power and the exact powers and roots of rationals:
// 8**(1/3) is 2, 12**(1/2) is 2*sqrt(3), E**x is exp(x), (y**2)**3 is y**6.
#include <limits>

#include "py/value.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

// The exact integer power of a rational, or none when its numerator or
// denominator would outgrow MAX_INT_BITS, estimated as (bit length - 1) times the
// exponent, the runtime's own bound for integer powers. Without it a text of a
// few characters such as ((2^64)^64)^64... would build gigabytes.
std::optional<mpq_class> bounded_power(const mpq_class& b, unsigned long e) {
    auto too_long = [e](const mpz_class& z) {
        uint64_t bits = py_bit_length(z);
        return bits > 1 && (bits - 1) > MAX_INT_BITS / e;
    };
    if (e == 0) return mpq_class(1);
    if (too_long(b.get_num()) || too_long(b.get_den())) return std::nullopt;
    mpq_class r;
    mpz_pow_ui(r.get_num_mpz_t(), b.get_num_mpz_t(), e);
    mpz_pow_ui(r.get_den_mpz_t(), b.get_den_mpz_t(), e);  // stays in lowest terms, denominator positive
    return r;
}

// b**n for a 64-bit n, negative n through the reciprocal; b is not 0 when n < 0.
std::optional<mpq_class> integer_power(const mpq_class& b, long n) {
    unsigned long magnitude = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    if (n >= 0) return bounded_power(b, magnitude);
    mpq_class inverse = 1 / b;  // canonical: gmpxx's division normalises the sign
    return bounded_power(inverse, magnitude);
}

std::optional<long> to_long(const mpz_class& z) {
    if (!z.fits_slong_p()) return std::nullopt;
    return z.get_si();
}

// f**n for each factor, in order.
std::vector<ExprRef> pow_each(const std::vector<ExprRef>& factors, const ExprRef& n) {
    std::vector<ExprRef> out;
    out.reserve(factors.size());
    for (const ExprRef& f : factors) out.push_back(sym_pow(f, n));
    return out;
}

}  // namespace

std::pair<mpz_class, mpz_class> sym_perfect_power_split(mpz_class n, unsigned long d) {
    mpz_class r = 1, kd;
    for (unsigned long k = 2; k <= 99999 && cmp(n, k * k) >= 0; ++k) {
        // Once k**d exceeds n no larger k can divide it either; stopping there keeps
        // huge root degrees from building k**d at all.
        uint64_t k_bits = py_bit_length(mpz_class(k));
        if ((k_bits - 1) >= (py_bit_length(n) + d - 1) / d) break;
        mpz_ui_pow_ui(kd.get_mpz_t(), k, d);
        while (mpz_divisible_p(n.get_mpz_t(), kd.get_mpz_t())) {
            n /= kd;
            r *= k;
        }
    }
    mpz_class t;
    if (n > 1 && mpz_root(t.get_mpz_t(), n.get_mpz_t(), d) != 0) {
        r *= t;
        n = 1;
    }
    return {std::move(r), std::move(n)};
}

std::optional<ExprRef> sym_rational_pow(const mpq_class& b, const mpq_class& x) {
    if (x.get_den() == 1) {
        auto n = to_long(x.get_num());
        if (!n) return std::nullopt;
        if (b == 0) {
            if (*n > 0) return sym_integer(0);
            if (*n < 0) return sym_zoo();
        }
        auto p = integer_power(b, *n);
        if (!p) return std::nullopt;
        return sym_number(std::move(*p));
    }
    if (b == 0) return x > 0 ? sym_integer(0) : sym_zoo();
    if (b < 0) return std::nullopt;
    const mpz_class& d = x.get_den();
    if (d >= mpz_class(1UL << 32)) return std::nullopt;
    mpz_class k;
    mpz_fdiv_q(k.get_mpz_t(), x.get_num_mpz_t(), d.get_mpz_t());
    mpz_class rem = x.get_num() - k * d;  // 0 < rem < d, so x = k + rem/d
    auto k_long = to_long(k);
    if (!k_long) return std::nullopt;
    auto coefficient = integer_power(b, *k_long);
    if (!coefficient) return std::nullopt;

    unsigned long degree = d.get_ui();
    auto [r_num, s_num] = sym_perfect_power_split(b.get_num(), degree);
    auto [r_den, s_den] = sym_perfect_power_split(b.get_den(), degree);
    mpq_class root(r_num, r_den);
    root.canonicalize();
    auto root_part = bounded_power(root, rem.get_ui());  // r**rem is below the base, so within the bound
    if (!root_part) return std::nullopt;                  // unless the base itself is beyond it
    *coefficient *= *root_part;

    mpq_class f(rem, d);
    std::vector<ExprRef> rest;
    if (s_num != 1) rest.push_back(node::make(ExprForm::Pow, {sym_number(mpq_class(s_num)), sym_number(f)}));
    if (s_den != 1) rest.push_back(node::make(ExprForm::Pow, {sym_number(mpq_class(s_den)), sym_number(-f)}));
    if (rest.empty()) return sym_number(std::move(*coefficient));
    // The one product kept in a fixed order: numerator root first.
    ExprRef r = rest.size() == 1 ? rest[0] : node::make(ExprForm::Mul, std::move(rest));
    return sym_coeff_mul(*coefficient, std::move(r));
}

ExprRef sym_pow(ExprRef b, ExprRef x) {
    if (b->form == ExprForm::NaN || x->form == ExprForm::NaN) return sym_nan();
    if (node::is_zero(*x)) return sym_integer(1);
    if (node::is_one(*x)) return b;
    if (b->form == ExprForm::E) return sym_func(FuncKind::Exp, std::move(x));
    if (b->form == ExprForm::ComplexInfinity) {
        if (!node::is_number(*x)) return sym_nan();
        return x->number < 0 ? sym_integer(0) : sym_zoo();
    }
    if (node::is_one(*b)) return sym_integer(1);
    if (node::is_number(*x)) {
        const mpq_class& q = x->number;
        bool integer = q.get_den() == 1;
        bool even = integer && mpz_even_p(q.get_num_mpz_t());
        // Abs(u)**(2k) is u**(2k).
        if (b->form == ExprForm::Func && b->func == FuncKind::Abs && even) return sym_pow(b->args[0], std::move(x));
        // sqrt(u**(2k)) is Abs(u)**k for u with a free symbol.
        if (b->form == ExprForm::Pow && q == mpq_class(1, 2)) {
            const ExprNode& n = *b->args[1];
            if (node::is_int_number(n) && n.number > 0 && mpz_even_p(n.number.get_num_mpz_t()) &&
                !sym_is_constant(*b->args[0]))
                return sym_pow(sym_func(FuncKind::Abs, b->args[0]), sym_number(n.number / 2));
        }
        if (node::is_number(*b)) {
            if (auto r = sym_rational_pow(b->number, q)) return *r;
            if (b->number == 0) return q < 0 ? sym_zoo() : sym_integer(0);
        }
        if (integer) {
            if (b->form == ExprForm::Pow) return sym_pow(b->args[0], sym_mul2(b->args[1], x));
            if (b->form == ExprForm::Mul) return sym_mul(pow_each(b->args, x));
            if (node::is_exp(*b)) return sym_func(FuncKind::Exp, sym_mul2(b->args[0], x));
        }
    }
    return node::make(ExprForm::Pow, {std::move(b), std::move(x)});
}

ExprRef sym_neg(ExprRef u) { return sym_mul({sym_integer(-1), std::move(u)}); }

ExprRef sym_div(ExprRef a, ExprRef b) { return sym_mul({std::move(a), sym_pow(std::move(b), sym_integer(-1))}); }

ExprRef sym_sqrt(ExprRef u) { return sym_pow(std::move(u), sym_number(mpq_class(1, 2))); }

}  // namespace wy
