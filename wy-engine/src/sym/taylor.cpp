// Taylor coefficients by arithmetic on truncated power series: every node's
// series is built from its children's, each holding exactly n + 1 doubles.
// Sums inside an operation run over k in increasing order, so the bits do not
// depend on anything but the expression.
#include <cmath>
#include <cstdint>

#include "py/math/pymath.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"
#include "sym/taylor.hpp"

namespace wy {

namespace {

using Series = std::vector<double>;
using Result = EvalResult<Series>;

// Expands an expression around x0_ in one recursive pass: expand turns a node into the series of
// its value, taking its children's series as input. Entry k of a series is the coefficient of (x -
// x0)**k, and all series share the length len_, so the loops index without bounds checks. The
// object holds no changing state; the first failure met below a node is passed up through TRY and
// ends the whole expansion.
class Expansion {
public:
    // n + 1 entries leave room for the constant term even at n = 0, so element 0 of a series may
    // be read and written unconditionally.
    Expansion(std::string_view var, double x0, size_t n) : var_(var), x0_(x0), len_(n + 1) {}

    Result expand(const ExprNode& e) {
        switch (e.form) {
            case ExprForm::Number: return constant(sym_rational_to_f64(e.number));
            case ExprForm::Pi: return constant(3.141592653589793);
            case ExprForm::E: return constant(2.718281828459045);
            case ExprForm::Symbol: {
                // A symbol other than the expansion variable has no numeric value here, so the
                // expansion fails instead of treating it as a constant.
                if (e.name != var_) return EvalFailure::Value;
                Series s = constant(x0_);
                // The variable is x0 + 1*(x - x0); at n = 0 there is no slot for the linear
                // coefficient.
                if (len_ > 1) s[1] = 1.0;
                return s;
            }
            case ExprForm::ComplexInfinity:
            case ExprForm::NaN: return EvalFailure::Value;
            case ExprForm::Add: {
                Series s(len_, 0.0);
                for (const ExprRef& t : e.args) {
                    Series u = TRY(expand(*t));
                    for (size_t i = 0; i < len_; ++i) s[i] += u[i];
                }
                return s;
            }
            case ExprForm::Mul: {
                Series s = constant(1.0);
                for (const ExprRef& f : e.args) s = mul(s, TRY(expand(*f)));
                return s;
            }
            case ExprForm::Pow: return power(e);
            case ExprForm::Func: return function(e.func, TRY(expand(*e.args[0])));
        }
        return EvalFailure::Value;
    }

private:
    Series constant(double c) const {
        Series s(len_, 0.0);
        s[0] = c;
        return s;
    }

    // The product cut to len_ terms: coefficient j needs only entries 0 to j of either operand, so
    // the cut loses nothing that is kept. (1, 1, 0) times itself gives (1, 2, 1). The result is a
    // fresh series, so both operands may be the same one.
    Series mul(const Series& a, const Series& b) const {
        Series c(len_);
        for (size_t j = 0; j < len_; ++j) {
            double acc = a[0] * b[j];
            for (size_t k = 1; k <= j; ++k) acc += a[k] * b[j - k];
            c[j] = acc;
        }
        return c;
    }

    // Solves a*b = 1 coefficient by coefficient: for i > 0 the sum of a[k]*b[i - k] over k = 0..i
    // must be 0, which gives b[i] from the earlier entries. (1, -1, 0) gives (1, 1, 1). Needs a
    // nonzero constant term, as every step divides by it.
    Result recip(const Series& a) const {
        if (a[0] == 0.0) return EvalFailure::ZeroDivision;
        Series b(len_);
        b[0] = 1.0 / a[0];
        for (size_t i = 1; i < len_; ++i) {
            double acc = a[1] * b[i - 1];
            for (size_t k = 2; k <= i; ++k) acc += a[k] * b[i - k];
            b[i] = -acc / a[0];
        }
        return b;
    }

    // a**x for a real x, a_0 > 0 (a_0 < 0 is the caller's to refuse).
    Result pow_real(const Series& a, double x) const {
        // Fails whatever the sign of x, since each later coefficient is divided by a[0].
        if (a[0] == 0.0) return EvalFailure::ZeroDivision;
        Series b(len_);
        b[0] = soft_pow(a[0], x);
        for (size_t i = 1; i < len_; ++i) {
            double acc = 0.0;
            // From a*b' = x*a'*b, matched at each power. With a = (1, 1, 0) and x = 1/2 this gives
            // 1, then 1/2, then (1/2 - 1)*1/2 / 2 = -1/8.
            for (size_t k = 1; k <= i; ++k) acc += (static_cast<double>(k) * x - static_cast<double>(i - k)) * a[k] * b[i - k];
            b[i] = acc / (static_cast<double>(i) * a[0]);
        }
        return b;
    }

    // F(a) from g, the series of F'(a), and v = F(a_0): h' = a' g.
    Series chain_integral(const Series& a, const Series& g, double v) const {
        // Only g's entries below i enter h[i], because k starts at 1; the constant of integration
        // cannot come from g and is passed as v.
        Series h(len_);
        h[0] = v;
        for (size_t i = 1; i < len_; ++i) {
            double acc = 0.0;
            for (size_t k = 1; k <= i; ++k) acc += static_cast<double>(k) * a[k] * g[i - k];
            h[i] = acc / static_cast<double>(i);
        }
        return h;
    }

    // exp(a): E' = a' E.
    Series exp_of(const Series& a) const {
        Series r(len_);
        r[0] = soft_exp(a[0]);
        for (size_t i = 1; i < len_; ++i) {
            double acc = 0.0;
            for (size_t k = 1; k <= i; ++k) acc += static_cast<double>(k) * a[k] * r[i - k];
            r[i] = acc / static_cast<double>(i);
        }
        return r;
    }

    // sin and cos of a (sinh and cosh when hyperbolic), built together since
    // each one's derivative is the other.
    std::pair<Series, Series> sin_cos(const Series& a, bool hyperbolic) const {
        Series s(len_), c(len_);
        s[0] = hyperbolic ? soft_sinh(a[0]) : std::sin(a[0]);
        c[0] = hyperbolic ? soft_cosh(a[0]) : std::cos(a[0]);
        // Both series must advance in the same pass: entry i of each reads the entries below i of
        // the other.
        for (size_t i = 1; i < len_; ++i) {
            double ds = 0.0, dc = 0.0;
            for (size_t k = 1; k <= i; ++k) {
                ds += static_cast<double>(k) * a[k] * c[i - k];
                dc += static_cast<double>(k) * a[k] * s[i - k];
            }
            s[i] = ds / static_cast<double>(i);
            c[i] = (hyperbolic ? dc : -dc) / static_cast<double>(i);
        }
        return {std::move(s), std::move(c)};
    }

    Series scaled(Series a, double factor) const {
        for (double& v : a) v = factor * v;
        return a;
    }

    // 1 + sign * a*a
    Series one_plus_square(const Series& a, double sign) const {
        Series s = mul(a, a);
        for (double& v : s) v = sign * v;
        s[0] = 1.0 + s[0];
        return s;
    }

    // Three routes: an integer exponent by repeated multiplication, which also takes a zero or
    // negative base; another rational by the recurrence of pow_real; anything else through exp and
    // log.
    Result power(const ExprNode& e) {
        const ExprRef& base = e.args[0];
        const ExprNode& p = *e.args[1];
        Series b = TRY(expand(*base));
        if (node::is_int_number(p)) {
            const mpz_class& m = p.number.get_num();
            // Magnitudes up to 2**32 - 1 pass, so get_ui below loses no bits.
            if (sizeinbase_bits(m) > 32) return EvalFailure::Overflow;
            // Binary powering: a huge exponent such as 2**30 takes 30 squarings.
            uint64_t k = mpz_class(abs(m)).get_ui();
            Series r = constant(1.0), sq = b;
            // For k = 5, r takes b, sq goes to b**2 and b**4, and r becomes b**5; the test k > 1
            // skips a last squaring nothing would use. k = 0 leaves the constant 1, whatever the
            // base.
            for (; k != 0; k >>= 1) {
                if (k & 1) r = mul(r, sq);
                if (k > 1) sq = mul(sq, sq);
            }
            return m < 0 ? recip(r) : Result(std::move(r));
        }
        if (node::is_number(p)) {
            if (b[0] < 0.0) return EvalFailure::NotReal;
            return pow_real(b, sym_rational_to_f64(p.number));
        }
        // b**p = exp(p log b). The logarithm is the constructor's: it may fold
        // (log(E) is 1, log(0) is zoo); when it does not, the series of log b
        // comes from the base's series already at hand.
        ExprRef log_base = sym_func(FuncKind::Log, base);
        // Anything but a plain log node on this same base counts as folded and is expanded as an
        // expression of its own.
        bool folded = !(log_base->form == ExprForm::Func && log_base->func == FuncKind::Log && log_base->args[0] == base);
        Series l;
        if (folded)
            l = TRY(expand(*log_base));
        else
            l = TRY(function(FuncKind::Log, std::move(b)));
        Series exponent = TRY(expand(p));
        // x**x at 1: log b is (0, 1, -1/2), times (1, 1, 0) is (0, 1, 1/2), and exp_of gives (1,
        // 1, 1).
        return exp_of(mul(exponent, l));
    }

    // The bit length of |m|; 0 for 0.
    static size_t sizeinbase_bits(const mpz_class& m) { return m == 0 ? 0 : mpz_sizeinbase(m.get_mpz_t(), 2); }

    // Applies a function to an argument already expanded; the value a0 alone decides whether the
    // argument is in the domain.
    Result function(FuncKind kind, Series a) const {
        double a0 = a[0];
        switch (kind) {
            case FuncKind::Sin: return sin_cos(a, false).first;
            case FuncKind::Cos: return sin_cos(a, false).second;
            case FuncKind::Tan: {
                auto [s, c] = sin_cos(a, false);
                return mul(s, TRY(recip(c)));
            }
            case FuncKind::Sec: return recip(sin_cos(a, false).second);
            case FuncKind::Csc: return recip(sin_cos(a, false).first);
            case FuncKind::Cot: {
                auto [s, c] = sin_cos(a, false);
                return mul(c, TRY(recip(s)));
            }
            case FuncKind::Sinh: return sin_cos(a, true).first;
            case FuncKind::Cosh: return sin_cos(a, true).second;
            case FuncKind::Tanh: {
                auto [s, c] = sin_cos(a, true);
                return mul(s, TRY(recip(c)));
            }
            case FuncKind::Asin:
            case FuncKind::Acos: {
                // The ends -1 and 1 are refused too: the derivative 1/sqrt(1 - a*a) is not finite
                // there.
                if (std::fabs(a0) >= 1.0) return EvalFailure::NotReal;
                Series g = TRY(pow_real(one_plus_square(a, -1.0), -0.5));
                Series h = chain_integral(a, g, std::asin(a0));
                if (kind == FuncKind::Asin) return h;
                // acos has the negated derivative of asin, so the higher coefficients only change
                // sign; the constant term does not follow that rule and is set afterwards.
                h = scaled(std::move(h), -1.0);
                h[0] = std::acos(a0);
                return h;
            }
            case FuncKind::Atan: return chain_integral(a, TRY(recip(one_plus_square(a, 1.0))), std::atan(a0));
            case FuncKind::Exp: return exp_of(a);
            case FuncKind::Log:
                if (a0 == 0.0) return EvalFailure::ZeroDivision;
                if (a0 < 0.0) return EvalFailure::NotReal;
                return chain_integral(a, TRY(recip(a)), soft_log(a0));
            case FuncKind::Abs:
                // abs has no derivative at 0, so this fails even when only the constant term is
                // asked for.
                if (a0 == 0.0) return EvalFailure::Value;
                // Away from 0, abs is a or -a throughout a neighbourhood; a NaN value makes the
                // whole series NaN instead of choosing a sign.
                return scaled(std::move(a), std::isnan(a0) ? a0 : (a0 > 0.0 ? 1.0 : -1.0));
        }
        return EvalFailure::Value;
    }

    std::string_view var_;
    double x0_;
    size_t len_;
};

}  // namespace

// Entry k of the result is the k-th derivative at x0 divided by k!, for k = 0 to n. var is only
// viewed, and only during the call.
EvalResult<std::vector<double>> sym_taylor_coeffs(const ExprNode& e, std::string_view var, double x0, size_t n) {
    return Expansion(var, x0, n).expand(e);
}

}  // namespace wy
