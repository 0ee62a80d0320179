// The normalising function application: exact values at the multiples of pi
// whose sine is 0, 1/2, sqrt(2)/2, sqrt(3)/2 or 1, the exact values of the
// inverse, exponential, logarithm and hyperbolic functions at 0, 1 and -1, the
// inverse pairs exp/log, the absolute value of numbers, and the symmetry of odd
// and even functions, which moves a leading minus sign out of the argument.
#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

// q when the argument is q*pi in one of the three shapes that carry it: pi,
// c*pi, and 0.
std::optional<mpq_class> pi_multiple(const ExprNode& u) {
    if (u.form == ExprForm::Pi) return mpq_class(1);
    if (node::is_zero(u)) return mpq_class(0);
    if (u.form == ExprForm::Mul && u.args.size() == 2 && node::is_number(*u.args[0]) && u.args[1]->form == ExprForm::Pi)
        return u.args[0]->number;
    return std::nullopt;
}

// sin(q*pi) from the table of exact values, or none.
std::optional<ExprRef> sin_pi_multiple(const mpq_class& q) {
    mpz_class floor_half;
    mpq_class half = q / 2;
    mpz_fdiv_q(floor_half.get_mpz_t(), half.get_num_mpz_t(), half.get_den_mpz_t());
    mpq_class r = q - 2 * mpq_class(floor_half);  // in [0, 2)
    long sign = 1;
    if (r >= 1) {  // sin(x + pi) = -sin(x)
        r -= 1;
        sign = -1;
    }
    if (r > mpq_class(1, 2)) r = 1 - r;  // sin(pi - x) = sin(x)
    auto root_half = [](long n) {  // sqrt(n)/2
        return sym_mul({sym_pow(sym_integer(n), sym_number(mpq_class(1, 2))), sym_pow(sym_integer(2), sym_integer(-1))});
    };
    ExprRef value;
    if (r == 0)
        value = sym_integer(0);
    else if (r == mpq_class(1, 6))
        value = sym_number(mpq_class(1, 2));
    else if (r == mpq_class(1, 4))
        value = root_half(2);
    else if (r == mpq_class(1, 3))
        value = root_half(3);
    else if (r == mpq_class(1, 2))
        value = sym_integer(1);
    else
        return std::nullopt;
    return sym_mul({sym_integer(sign), std::move(value)});
}

bool is_odd(FuncKind k) {
    switch (k) {
        case FuncKind::Sin:
        case FuncKind::Tan:
        case FuncKind::Csc:
        case FuncKind::Cot:
        case FuncKind::Asin:
        case FuncKind::Atan:
        case FuncKind::Sinh:
        case FuncKind::Tanh: return true;
        default: return false;
    }
}

// f(-v) = f(v) for an even kind, -f(v) for an odd one; the node itself when the
// argument does not read as negative.
ExprRef symmetry(FuncKind kind, const ExprRef& u) {
    auto v = sym_extract_minus(u);
    if (!v) return node::make_func(kind, u);
    if (is_odd(kind)) return sym_neg(sym_func(kind, std::move(*v)));
    return sym_func(kind, std::move(*v));
}

std::optional<ExprRef> trig_at_pi_multiple(FuncKind kind, const mpq_class& q) {
    auto s = sin_pi_multiple(q);
    auto c = sin_pi_multiple(q + mpq_class(1, 2));
    if (!s || !c) return std::nullopt;
    bool s_zero = node::is_zero(**s), c_zero = node::is_zero(**c);
    switch (kind) {
        case FuncKind::Sin: return *s;
        case FuncKind::Cos: return *c;
        case FuncKind::Tan: return c_zero ? sym_zoo() : sym_div(*s, *c);
        case FuncKind::Sec: return c_zero ? sym_zoo() : sym_div(sym_integer(1), *c);
        case FuncKind::Csc: return s_zero ? sym_zoo() : sym_div(sym_integer(1), *s);
        case FuncKind::Cot: return s_zero ? sym_zoo() : sym_div(*c, *s);
        default: return std::nullopt;
    }
}

ExprRef half_pi() { return sym_div(sym_pi(), sym_integer(2)); }

}  // namespace

ExprRef sym_func(FuncKind kind, ExprRef u) {
    if (u->form == ExprForm::ComplexInfinity)
        return kind == FuncKind::Log || kind == FuncKind::Abs ? sym_zoo() : sym_nan();
    if (u->form == ExprForm::NaN) return sym_nan();
    switch (kind) {
        case FuncKind::Sin:
        case FuncKind::Cos:
        case FuncKind::Tan:
        case FuncKind::Sec:
        case FuncKind::Csc:
        case FuncKind::Cot:
            if (auto q = pi_multiple(*u))
                if (auto v = trig_at_pi_multiple(kind, *q)) return *v;
            return symmetry(kind, u);
        case FuncKind::Asin:
        case FuncKind::Atan:
        case FuncKind::Sinh:
        case FuncKind::Tanh:
            if (node::is_zero(*u)) return sym_integer(0);
            if (kind == FuncKind::Asin && node::is_one(*u)) return half_pi();
            if (kind == FuncKind::Asin && node::is_number_equal(*u, -1)) return sym_neg(half_pi());
            if (kind == FuncKind::Atan && node::is_one(*u)) return sym_div(sym_pi(), sym_integer(4));
            if (kind == FuncKind::Atan && node::is_number_equal(*u, -1)) return sym_neg(sym_div(sym_pi(), sym_integer(4)));
            return symmetry(kind, u);
        case FuncKind::Acos:
            if (node::is_zero(*u)) return half_pi();
            if (node::is_one(*u)) return sym_integer(0);
            if (node::is_number_equal(*u, -1)) return sym_pi();
            return node::make_func(kind, std::move(u));
        case FuncKind::Cosh:
            if (node::is_zero(*u)) return sym_integer(1);
            return symmetry(kind, u);
        case FuncKind::Exp:
            if (node::is_zero(*u)) return sym_integer(1);
            if (node::is_one(*u)) return sym_e();
            if (u->form == ExprForm::Func && u->func == FuncKind::Log) return u->args[0];
            return node::make_func(kind, std::move(u));
        case FuncKind::Log:
            if (node::is_one(*u)) return sym_integer(0);
            if (node::is_zero(*u)) return sym_zoo();
            if (u->form == ExprForm::E) return sym_integer(1);
            if (node::is_exp(*u)) return u->args[0];
            return node::make_func(kind, std::move(u));
        case FuncKind::Abs:
            if (node::is_number(*u)) return sym_number(abs(u->number));
            if (auto v = sym_extract_minus(u)) return sym_func(FuncKind::Abs, std::move(*v));
            if (u->form == ExprForm::Func && u->func == FuncKind::Abs) return u;
            if (u->form == ExprForm::Pow && node::is_int_number(*u->args[1]) &&
                mpz_even_p(u->args[1]->number.get_num_mpz_t()))
                return u;
            return node::make_func(kind, std::move(u));
    }
    return node::make_func(kind, std::move(u));
}

}  // namespace wy
