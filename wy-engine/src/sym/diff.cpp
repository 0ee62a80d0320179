// Symbolic differentiation: a structural recursion that builds every piece
// through the constructors and simplifies nothing on its own. A subtree shared
// by several parents is differentiated once, so the work follows the distinct
// nodes of the expression, not the size of its text.
#include <optional>
#include <unordered_map>

#include "sym/calculus.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"
#include "sym/work_budget.hpp"

namespace wy {

namespace {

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

// One derivative. With a budget, each node built is charged its children,
// and the walk gives up (none) once the budget would go below zero.
class Differentiator {
public:
    Differentiator(std::string_view var, size_t* budget) : var_(var), budget_(budget) {}

    std::optional<ExprRef> diff(const ExprRef& e) {
        if (auto it = done_.find(e.get()); it != done_.end()) return it->second;
        std::optional<ExprRef> d = fresh(e);
        if (!d) return std::nullopt;
        done_.emplace(e.get(), *d);
        return d;
    }

private:
    // Charges n units of work; false once the budget is spent.
    bool charge(size_t n) { return charge_work(budget_, n); }

    std::optional<ExprRef> fresh(const ExprRef& e) {
        switch (e->form) {
            case ExprForm::Number:
            case ExprForm::Pi:
            case ExprForm::E: return sym_integer(0);
            case ExprForm::Symbol: return sym_integer(e->name == var_ ? 1 : 0);
            case ExprForm::ComplexInfinity:
            case ExprForm::NaN: return sym_nan();
            case ExprForm::Add: {
                std::vector<ExprRef> terms;
                terms.reserve(e->args.size());
                for (const ExprRef& t : e->args) {
                    std::optional<ExprRef> d = diff(t);
                    if (!d) return std::nullopt;
                    terms.push_back(std::move(*d));
                }
                if (!charge(terms.size() + 1)) return std::nullopt;
                return sym_add(std::move(terms));
            }
            case ExprForm::Mul: return product_rule(*e);
            case ExprForm::Pow: return power_rule(*e);
            case ExprForm::Func: {
                std::optional<ExprRef> du = diff(e->args[0]);
                if (!du) return std::nullopt;
                if (node::is_zero(**du)) return sym_integer(0);
                if (!charge(8)) return std::nullopt;
                return sym_mul({outer_derivative(e->func, e->args[0]), std::move(*du)});
            }
        }
        return sym_nan();
    }

    std::optional<ExprRef> product_rule(const ExprNode& e) {
        std::vector<ExprRef> terms;
        for (size_t j = 0; j < e.args.size(); ++j) {
            std::optional<ExprRef> d = diff(e.args[j]);
            if (!d) return std::nullopt;
            if (node::is_zero(**d)) continue;
            if (!charge(e.args.size() + 1)) return std::nullopt;
            std::vector<ExprRef> factors;
            for (size_t i = 0; i < e.args.size(); ++i)
                if (i != j) factors.push_back(e.args[i]);
            factors.push_back(std::move(*d));  // the derivative goes last
            terms.push_back(sym_mul(std::move(factors)));
        }
        if (!charge(terms.size() + 1)) return std::nullopt;
        return sym_add(std::move(terms));
    }

    std::optional<ExprRef> power_rule(const ExprNode& e) {
        const ExprRef& b = e.args[0];
        const ExprRef& p = e.args[1];
        std::optional<ExprRef> db = diff(b);
        if (!db) return std::nullopt;
        std::optional<ExprRef> dp = diff(p);
        if (!dp) return std::nullopt;
        if (!charge(12)) return std::nullopt;
        if (node::is_zero(**dp))  // p * b**(p - 1) * b'
            return sym_mul({p, sym_pow(b, sym_add({p, sym_neg(sym_integer(1))})), std::move(*db)});
        // (b**p)' = b**p * (p' log b + p b'/b)
        ExprRef s = sym_add({sym_mul({std::move(*dp), sym_func(FuncKind::Log, b)}), sym_div(sym_mul({p, std::move(*db)}), b)});
        return sym_mul({sym_pow(b, p), std::move(s)});
    }

    std::string_view var_;
    size_t* budget_;
    std::unordered_map<const ExprNode*, ExprRef> done_;  // keyed by nodes of the input, which outlives the walk
};

}  // namespace

ExprRef sym_diff(const ExprRef& e, std::string_view var) { return *Differentiator(var, nullptr).diff(e); }

std::optional<ExprRef> sym_diff_within(const ExprRef& e, std::string_view var, size_t& budget) {
    return Differentiator(var, &budget).diff(e);
}

}  // namespace wy
