// Expansion: products multiplied out over sums, bottom-up, and powers of sums
// with a small positive integer exponent multiplied out factor by factor.
#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

// Above this exponent a power of a sum stays a power: (x + 1)**65 is not expanded.
constexpr long kMaxExpandedPower = 64;

}  // namespace

ExprRef sym_expand_product(const ExprRef& a, const ExprRef& b) {
    std::vector<ExprRef> terms_a = node::terms_of(a), terms_b = node::terms_of(b);
    std::vector<ExprRef> products;
    products.reserve(terms_a.size() * terms_b.size());
    for (const ExprRef& x : terms_a)
        for (const ExprRef& y : terms_b) products.push_back(sym_mul({x, y}));
    return sym_add(std::move(products));
}

ExprRef sym_expand(const ExprRef& e) {
    switch (e->form) {
        case ExprForm::Add: {
            std::vector<ExprRef> terms;
            terms.reserve(e->args.size());
            for (const ExprRef& t : e->args) terms.push_back(sym_expand(t));
            return sym_add(std::move(terms));
        }
        case ExprForm::Mul: {
            ExprRef acc = sym_integer(1);
            for (const ExprRef& f : e->args) acc = sym_expand_product(acc, sym_expand(f));
            return acc;
        }
        case ExprForm::Pow: {
            ExprRef base = sym_expand(e->args[0]);
            const ExprNode& n = *e->args[1];
            if (base->form == ExprForm::Add && node::is_int_number(n) && n.number > 0 && n.number <= kMaxExpandedPower) {
                ExprRef acc = sym_integer(1);
                for (long i = n.number.get_num().get_si(); i > 0; --i) acc = sym_expand_product(acc, base);
                return acc;
            }
            return sym_pow(std::move(base), e->args[1]);
        }
        case ExprForm::Func: return sym_func(e->func, sym_expand(e->args[0]));
        default: return e;
    }
}

}  // namespace wy
