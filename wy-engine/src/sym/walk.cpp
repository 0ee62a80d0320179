// Substitution, the searches through a tree and the measure of its size.
// Substitution rebuilds every node through the constructors, so the result is
// normalised again: x + y with y replaced by -x is 0.
#include <algorithm>
#include <unordered_set>

#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

// Works bottom-up: children are replaced first and the parent is built from the results, so a node
// handed to a constructor already has its final arguments.
ExprRef sym_subs(const ExprRef& e, const std::vector<std::pair<std::string, ExprRef>>& pairs) {
    switch (e->form) {
        case ExprForm::Symbol:
            // The first pair with a matching name wins. All pairs act at once: replacing x by y
            // and y by x in x - y gives y - x.
            for (const auto& [name, value] : pairs)
                if (name == e->name) return value;  // not substituted again
            return e;
        case ExprForm::Add:
        case ExprForm::Mul: {
            std::vector<ExprRef> children;
            children.reserve(e->args.size());
            for (const ExprRef& c : e->args) children.push_back(sym_subs(c, pairs));
            return e->form == ExprForm::Add ? sym_add(std::move(children)) : sym_mul(std::move(children));
        }
        case ExprForm::Pow: return sym_pow(sym_subs(e->args[0], pairs), sym_subs(e->args[1], pairs));
        case ExprForm::Func: return sym_func(e->func, sym_subs(e->args[0], pairs));
        // Numbers and named constants hold no symbol, so the shared node itself is returned.
        default: return e;
    }
}

// Counts 1 for each distinct node plus the limbs of a number's numerator and denominator. For x**2
// that is 3 nodes and 2 limbs, 5 in all. The explicit stack keeps a deep tree from using up the
// call stack.
size_t sym_expr_footprint(const ExprNode& e) {
    std::unordered_set<const ExprNode*> seen;
    std::vector<const ExprNode*> todo{&e};
    size_t size = 0;
    while (!todo.empty()) {
        const ExprNode* n = todo.back();
        todo.pop_back();
        // Nodes are told apart by address, so a shared subtree is counted and expanded once.
        if (!seen.insert(n).second) continue;
        size += 1;
        if (n->form == ExprForm::Number)
            size += mpz_size(n->number.get_num_mpz_t()) + mpz_size(n->number.get_den_mpz_t());
        for (const ExprRef& c : n->args) todo.push_back(c.get());
    }
    return size;
}

// Compares whole nodes only: x + y is not found in a sum stored as the three terms x, y, z.
bool sym_has(const ExprNode& e, const ExprNode& t) {
    if (sym_expr_eq(e, t)) return true;
    return std::any_of(e.args.begin(), e.args.end(), [&](const ExprRef& c) { return sym_has(*c, t); });
}

bool sym_has_undefined(const ExprNode& e) {
    if (node::is_undefined(e)) return true;
    return std::any_of(e.args.begin(), e.args.end(), [](const ExprRef& c) { return sym_has_undefined(*c); });
}

std::optional<std::string_view> sym_find_undefined_name(const ExprNode& e) {
    if (e.form == ExprForm::ComplexInfinity) return "ComplexInfinity";
    if (e.form == ExprForm::NaN) return "NaN";
    for (const ExprRef& c : e.args)
        if (auto name = sym_find_undefined_name(*c)) return name;
    return std::nullopt;
}

}  // namespace wy
