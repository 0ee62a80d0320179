// The canonical order of expressions, their structural equality, and the
// small queries the constructors share: coefficient split and rebuild, free
// symbols, and the sign extraction of odd and even functions.
#include <algorithm>

#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

// Lexicographic: the first unequal pair of children decides, and length counts only when one list
// is a prefix of the other.
std::strong_ordering compare_lists(const std::vector<ExprRef>& a, const std::vector<ExprRef>& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;  // a shared child is equal without descending
        if (auto c = sym_expr_cmp(*a[i], *b[i]); c != 0) return c;
    }
    return a.size() <=> b.size();  // a prefix sorts first
}

// Walks depth first in stored order. The search through out drops repeats while keeping the
// position of the first appearance.
void collect_symbols(const ExprNode& e, std::vector<std::string>& out) {
    if (e.form == ExprForm::Symbol) {
        if (std::find(out.begin(), out.end(), e.name) == out.end()) out.push_back(e.name);
        return;
    }
    for (const ExprRef& c : e.args) collect_symbols(*c, out);
}

}  // namespace

std::strong_ordering sym_expr_cmp(const ExprNode& a, const ExprNode& b) {
    if (&a == &b) return std::strong_ordering::equal;
    // Different forms rank by their position in ExprForm, so reordering that enum changes the
    // canonical form of every sum and product. Numbers come first there, which lets other code
    // look for a coefficient at args[0].
    if (a.form != b.form) return a.form <=> b.form;
    switch (a.form) {
        case ExprForm::Number: return cmp(a.number, b.number) <=> 0;
        case ExprForm::Symbol: return a.name.compare(b.name) <=> 0;  // bytes compare as unsigned
        case ExprForm::Pi:
        case ExprForm::E:
        case ExprForm::ComplexInfinity:
        case ExprForm::NaN: return std::strong_ordering::equal;
        case ExprForm::Func:
            // Functions rank by the order of FuncKind first; arguments are compared only within
            // one kind.
            if (a.func != b.func) return a.func <=> b.func;
            return sym_expr_cmp(*a.args[0], *b.args[0]);
        case ExprForm::Add:
        case ExprForm::Mul:
        case ExprForm::Pow: return compare_lists(a.args, b.args);  // a power: base, then exponent
    }
    return std::strong_ordering::equal;
}

bool sym_expr_eq(const ExprNode& a, const ExprNode& b) {
    if (&a == &b) return true;
    if (a.form != b.form) return false;
    switch (a.form) {
        case ExprForm::Number: return a.number == b.number;
        case ExprForm::Symbol: return a.name == b.name;
        case ExprForm::Pi:
        case ExprForm::E:
        case ExprForm::ComplexInfinity:
        case ExprForm::NaN: return true;
        case ExprForm::Func:
            if (a.func != b.func) return false;
            // With equal kinds, a function is compared through its children like the remaining
            // forms.
            [[fallthrough]];
        case ExprForm::Add:
        case ExprForm::Mul:
        case ExprForm::Pow:
            if (a.args.size() != b.args.size()) return false;
            for (size_t i = 0; i < a.args.size(); ++i)
                if (!sym_expr_eq(*a.args[i], *b.args[i])) return false;
            return true;
    }
    return false;
}

std::pair<mpq_class, ExprRef> sym_split_coefficient(const ExprRef& e) {
    if (node::is_number(*e)) return {e->number, sym_integer(1)};
    // Looking at the first factor is enough, because a number in a canonical product stands in
    // front.
    if (e->form == ExprForm::Mul && node::is_number(*e->args[0])) {
        // With two factors the rest is the bare second one, since a product of a single factor is
        // not a canonical form: 2*x gives (2, x), and 2*x*y gives (2, x*y).
        if (e->args.size() == 2) return {e->args[0]->number, e->args[1]};
        // Dropping the front factor leaves the others in order, so the raw maker can be used.
        return {e->args[0]->number, node::make(ExprForm::Mul, {e->args.begin() + 1, e->args.end()})};
    }
    return {mpq_class(1), e};
}

// Expects rest as sym_split_coefficient returns it, with no number in front; otherwise the product
// built at the end would hold two numbers.
ExprRef sym_coeff_mul(const mpq_class& c, ExprRef rest) {
    if (c == 0) return sym_integer(0);
    if (node::is_one(*rest)) return sym_number(c);
    if (c == 1) return rest;
    // A sum cannot stay behind a coefficient, so c goes into each term: 2 and x + 1 give 2*x + 2.
    if (rest->form == ExprForm::Add) {
        std::vector<ExprRef> terms;
        terms.reserve(rest->args.size());
        for (const ExprRef& t : rest->args) terms.push_back(sym_mul({sym_number(c), t}));
        return sym_add(std::move(terms));
    }
    // The number goes in front and the other factors are already sorted, so the product needs no
    // normalising.
    std::vector<ExprRef> factors{sym_number(c)};
    if (rest->form == ExprForm::Mul)
        factors.insert(factors.end(), rest->args.begin(), rest->args.end());
    else
        factors.push_back(std::move(rest));
    return node::make(ExprForm::Mul, std::move(factors));
}

std::vector<std::string> sym_free_symbols(const ExprNode& e) {
    std::vector<std::string> out;
    collect_symbols(e, out);
    return out;
}

bool sym_is_constant(const ExprNode& e) {
    if (e.form == ExprForm::Symbol) return false;
    // A leaf without children passes, so numbers, pi, E, zoo and NaN count as constant.
    return std::all_of(e.args.begin(), e.args.end(), [](const ExprRef& c) { return sym_is_constant(*c); });
}

bool sym_contains_symbol(const ExprNode& e, std::string_view name) {
    if (e.form == ExprForm::Symbol) return e.name == name;
    return std::any_of(e.args.begin(), e.args.end(), [&](const ExprRef& c) { return sym_contains_symbol(*c, name); });
}

bool sym_reads_negative(const ExprRef& e) {
    auto [c, rest] = sym_split_coefficient(e);
    if (c < 0) return true;
    if (e->form != ExprForm::Add) return false;
    // The first term that is not a number decides alone. In x - 3 the -3 is skipped and x has
    // coefficient 1, so the answer is false.
    for (const ExprRef& t : e->args)
        if (!node::is_number(*t)) return sym_split_coefficient(t).first < 0;  // in 3 - x the 3 is skipped
    return false;
}

std::optional<ExprRef> sym_extract_minus(const ExprRef& e) {
    if (!sym_reads_negative(e)) return std::nullopt;
    // sym_mul carries the -1 into a sum, so v is again a sum with each sign turned and can be
    // tested like e.
    ExprRef v = sym_mul({sym_integer(-1), e});
    // Both signs reading negative (x - y versus -x + y never do, but sums such as
    // -x + y - z can): keep the smaller of the two so the choice is stable.
    if (sym_reads_negative(v) && sym_expr_cmp(*v, *e) > 0) return std::nullopt;
    // sym_func calls itself with this result and may arrive here again. If v still reads as
    // negative it is the smaller of the two, so the next call finds its negation larger and
    // returns none, which ends the recursion.
    return v;
}

}  // namespace wy
