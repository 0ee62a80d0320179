// Symbolic differentiation: a structural recursion that builds every piece
// through the constructors and simplifies nothing on its own.
#include "sym/calculus.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

ExprRef product_rule(const ExprNode& e, std::string_view var) {
    std::vector<ExprRef> terms;
    for (size_t j = 0; j < e.args.size(); ++j) {
        ExprRef d = sym_diff(e.args[j], var);
        if (node::is_zero(*d)) continue;
        std::vector<ExprRef> factors;
        for (size_t i = 0; i < e.args.size(); ++i)
            if (i != j) factors.push_back(e.args[i]);
        factors.push_back(std::move(d));  // the derivative goes last
        terms.push_back(sym_mul(std::move(factors)));
    }
    return sym_add(std::move(terms));
}

ExprRef power_rule(const ExprNode& e, std::string_view var) {
    const ExprRef& b = e.args[0];
    const ExprRef& p = e.args[1];
    ExprRef db = sym_diff(b, var);
    ExprRef dp = sym_diff(p, var);
    if (node::is_zero(*dp))  // p * b**(p - 1) * b'
        return sym_mul({p, sym_pow(b, sym_add({p, sym_neg(sym_integer(1))})), db});
    // (b**p)' = b**p * (p' log b + p b'/b)
    ExprRef s = sym_add({sym_mul({dp, sym_func(FuncKind::Log, b)}), sym_div(sym_mul({p, db}), b)});
    return sym_mul({sym_pow(b, p), std::move(s)});
}

// The outer derivative f'(u) of the function kind.
ExprRef outer_derivative(FuncKind kind, const ExprRef& u) {
    auto f = [&](FuncKind k) { return sym_func(k, u); };
    auto one_plus_square = [&](FuncKind k) { return sym_add({sym_integer(1), sym_pow(f(k), sym_integer(2))}); };
    auto asin_form = [&] {
        return sym_pow(sym_add({sym_integer(1), sym_neg(sym_pow(u, sym_integer(2)))}), sym_number(mpq_class(-1, 2)));
    };
    switch (kind) {
        case FuncKind::Sin: return f(FuncKind::Cos);
        case FuncKind::Cos: return sym_neg(f(FuncKind::Sin));
        case FuncKind::Tan: return one_plus_square(FuncKind::Tan);
        case FuncKind::Sec: return sym_mul2(f(FuncKind::Sec), f(FuncKind::Tan));
        case FuncKind::Csc: return sym_neg(sym_mul2(f(FuncKind::Cot), f(FuncKind::Csc)));
        case FuncKind::Cot: return sym_neg(one_plus_square(FuncKind::Cot));
        case FuncKind::Asin: return asin_form();
        case FuncKind::Acos: return sym_neg(asin_form());
        case FuncKind::Atan: return sym_pow(sym_add({sym_integer(1), sym_pow(u, sym_integer(2))}), sym_integer(-1));
        case FuncKind::Sinh: return f(FuncKind::Cosh);
        case FuncKind::Cosh: return f(FuncKind::Sinh);
        case FuncKind::Tanh: return sym_add({sym_integer(1), sym_neg(sym_pow(f(FuncKind::Tanh), sym_integer(2)))});
        case FuncKind::Exp: return f(FuncKind::Exp);
        case FuncKind::Log: return sym_pow(u, sym_integer(-1));
        case FuncKind::Abs: return sym_mul2(u, sym_pow(f(FuncKind::Abs), sym_integer(-1)));
    }
    return sym_nan();
}

}  // namespace

ExprRef sym_diff(const ExprRef& e, std::string_view var) {
    switch (e->form) {
        case ExprForm::Number:
        case ExprForm::Pi:
        case ExprForm::E: return sym_integer(0);
        case ExprForm::Symbol: return sym_integer(e->name == var ? 1 : 0);
        case ExprForm::ComplexInfinity:
        case ExprForm::NaN: return sym_nan();
        case ExprForm::Add: {
            std::vector<ExprRef> terms;
            terms.reserve(e->args.size());
            for (const ExprRef& t : e->args) terms.push_back(sym_diff(t, var));
            return sym_add(std::move(terms));
        }
        case ExprForm::Mul: return product_rule(*e, var);
        case ExprForm::Pow: return power_rule(*e, var);
        case ExprForm::Func: {
            ExprRef du = sym_diff(e->args[0], var);
            if (node::is_zero(*du)) return sym_integer(0);
            return sym_mul({outer_derivative(e->func, e->args[0]), std::move(du)});
        }
    }
    return sym_nan();
}

}  // namespace wy
