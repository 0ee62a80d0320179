// The normalising sum and product. Like terms are collected by their rest after
// the rational coefficient is split off; factors are collected by their base and
// each merged power goes through sym_pow, which is where powers of numbers are
// evaluated exactly. The two call each other and sym_pow recursively.
#include <algorithm>

#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

bool expr_less(const ExprRef& a, const ExprRef& b) { return sym_expr_cmp(*a, *b) < 0; }

// The list sorted ascending by the canonical order; a stable sort, so items that
// compare equal keep their order.
void sort_canonical(std::vector<ExprRef>& xs) { std::stable_sort(xs.begin(), xs.end(), expr_less); }

std::vector<ExprRef> flatten(std::vector<ExprRef> xs, ExprForm form) {
    if (std::none_of(xs.begin(), xs.end(), [&](const ExprRef& x) { return x->form == form; })) return xs;
    std::vector<ExprRef> flat;
    flat.reserve(xs.size() + 4);
    for (ExprRef& x : xs) {
        if (x->form == form)
            flat.insert(flat.end(), x->args.begin(), x->args.end());
        else
            flat.push_back(std::move(x));
    }
    return flat;
}

// The rest of a term after its rational coefficient (as sym_split_coefficient
// gives it), compared in the canonical order without being built: a product's
// factors after its leading number stand for a product of their own, or for
// the one factor left.
struct Rest {
    const ExprNode* whole;  // the rest is the whole term
    const ExprRef* first = nullptr;  // else the factors first .. last of a product
    const ExprRef* last = nullptr;
};

Rest rest_of(const ExprNode& t) {
    if (t.form != ExprForm::Mul || !node::is_number(*t.args[0])) return {&t};
    if (t.args.size() == 2) return {t.args[1].get()};
    return {nullptr, t.args.data() + 1, t.args.data() + t.args.size()};
}

std::strong_ordering compare_rests(const ExprNode& a, const ExprNode& b) {
    Rest x = rest_of(a), y = rest_of(b);
    if (x.whole && y.whole) return sym_expr_cmp(*x.whole, *y.whole);
    ExprForm fx = x.whole ? x.whole->form : ExprForm::Mul, fy = y.whole ? y.whole->form : ExprForm::Mul;
    if (fx != fy) return fx <=> fy;
    auto span = [](const Rest& r) {  // the factors of a product rest
        return r.whole ? std::pair{r.whole->args.data(), r.whole->args.data() + r.whole->args.size()}
                       : std::pair{r.first, r.last};
    };
    auto [p, pe] = span(x);
    auto [q, qe] = span(y);
    for (; p != pe && q != qe; ++p, ++q)
        if (auto c = sym_expr_cmp(**p, **q); c != 0) return c;
    return (pe - p) <=> (qe - q);
}

const mpq_class& coefficient_of(const ExprNode& t) {
    static const mpq_class one(1);
    if (t.form == ExprForm::Mul && node::is_number(*t.args[0])) return t.args[0]->number;
    return one;
}

// A factor filed under its base: exp(u) under E with exponent u, a power under
// its base, anything else under itself with exponent 1.
struct Filed {
    ExprRef base;
    ExprRef exponent;
    ExprRef factor;
};

Filed file_factor(const ExprRef& f) {
    if (node::is_exp(*f)) return {sym_e(), f->args[0], f};
    if (f->form == ExprForm::Pow) return {f->args[0], f->args[1], f};
    return {f, sym_integer(1), f};
}

// The power a base's merged exponents give. A base met once keeps its factor,
// which already is that power, except a power of a number: a factor such as
// 3**(-1/2) (the denominator part of an exact root) is renormalised whenever
// it is multiplied, to 3**(1/2)/3.
ExprRef merged_power(std::vector<Filed>::const_iterator first, std::vector<Filed>::const_iterator last) {
    if (last - first == 1 && !(first->factor->form == ExprForm::Pow && node::is_number(*first->base)))
        return first->factor;
    std::vector<ExprRef> exponents;
    for (auto it = first; it != last; ++it) exponents.push_back(it->exponent);
    return sym_pow(first->base, sym_add(std::move(exponents)));
}

// c*f with f a sum: the coefficient goes into every term.
ExprRef distribute_coeff(const mpq_class& c, const ExprRef& sum) {
    std::vector<ExprRef> terms;
    terms.reserve(sum->args.size());
    for (const ExprRef& t : sum->args) terms.push_back(sym_mul({sym_number(c), t}));
    return sym_add(std::move(terms));
}

}  // namespace

ExprRef sym_add(std::vector<ExprRef> terms) {
    terms = flatten(std::move(terms), ExprForm::Add);
    size_t infinities = 0;
    for (const ExprRef& t : terms) {
        if (t->form == ExprForm::NaN) return sym_nan();
        if (t->form == ExprForm::ComplexInfinity) ++infinities;
    }
    if (infinities >= 2) return sym_nan();
    if (infinities == 1) return sym_zoo();

    mpq_class number = 0;
    std::vector<const ExprRef*> entries;  // the non-number terms, grouped by their rest below
    entries.reserve(terms.size());
    for (const ExprRef& t : terms) {
        if (node::is_number(*t))
            number += t->number;
        else
            entries.push_back(&t);
    }
    auto rest_less = [](const ExprRef* a, const ExprRef* b) { return compare_rests(**a, **b) < 0; };
    std::stable_sort(entries.begin(), entries.end(), rest_less);

    std::vector<ExprRef> out;
    out.reserve(entries.size() + 1);
    for (size_t i = 0; i < entries.size();) {
        size_t j = i + 1;
        while (j < entries.size() && compare_rests(**entries[j], **entries[i]) == 0) ++j;
        if (j == i + 1) {
            out.push_back(*entries[i]);  // a term without like terms is already what it would be rebuilt as
        } else {
            mpq_class c = 0;
            for (size_t k = i; k < j; ++k) c += coefficient_of(**entries[k]);
            if (c != 0) out.push_back(sym_coeff_mul(c, sym_split_coefficient(*entries[i]).second));
        }
        i = j;
    }
    if (number != 0) out.push_back(sym_number(std::move(number)));
    if (out.empty()) return sym_integer(0);
    if (out.size() == 1) return out[0];
    sort_canonical(out);
    return node::make(ExprForm::Add, std::move(out));
}

ExprRef sym_mul(std::vector<ExprRef> factors) {
    factors = flatten(std::move(factors), ExprForm::Mul);
    bool zero = false, infinite = false;
    for (const ExprRef& f : factors) {
        if (f->form == ExprForm::NaN) return sym_nan();
        if (f->form == ExprForm::ComplexInfinity) infinite = true;
        if (node::is_zero(*f)) zero = true;
    }
    if (infinite) return zero ? sym_nan() : sym_zoo();
    if (zero) return sym_integer(0);

    mpq_class coeff = 1;
    std::vector<Filed> filed;
    filed.reserve(factors.size());
    for (const ExprRef& f : factors) {
        if (node::is_number(*f))
            coeff *= f->number;
        else
            filed.push_back(file_factor(f));
    }
    std::stable_sort(filed.begin(), filed.end(), [](const Filed& a, const Filed& b) { return expr_less(a.base, b.base); });

    std::vector<ExprRef> out;
    out.reserve(filed.size());
    for (auto first = filed.cbegin(); first != filed.cend();) {
        auto last = first + 1;
        while (last != filed.cend() && sym_expr_cmp(*last->base, *first->base) == 0) ++last;
        ExprRef p = merged_power(first, last);
        first = last;
        switch (p->form) {
            case ExprForm::Number: coeff *= p->number; break;
            case ExprForm::Mul:  // an exact power such as 2**(3/2) = 2*sqrt(2)
                for (const ExprRef& f : p->args) {
                    if (node::is_number(*f))
                        coeff *= f->number;
                    else
                        out.push_back(f);
                }
                break;
            case ExprForm::ComplexInfinity: return sym_zoo();
            // Exponents that sum to NaN (y**zoo * y**zoo): the product is undefined
            // as a whole, NaN never stands inside another expression.
            case ExprForm::NaN: return sym_nan();
            default: out.push_back(std::move(p));
        }
    }
    if (coeff == 0) return sym_integer(0);
    if (out.empty()) return sym_number(std::move(coeff));
    if (out.size() == 1) {
        if (coeff == 1) return out[0];
        if (out[0]->form == ExprForm::Add) return distribute_coeff(coeff, out[0]);
        return node::make(ExprForm::Mul, {sym_number(std::move(coeff)), out[0]});
    }
    sort_canonical(out);
    if (coeff != 1) out.insert(out.begin(), sym_number(std::move(coeff)));
    return node::make(ExprForm::Mul, std::move(out));
}

ExprRef sym_add2(ExprRef a, ExprRef b) { return sym_add({std::move(a), std::move(b)}); }
ExprRef sym_sub(ExprRef a, ExprRef b) { return sym_add({std::move(a), sym_neg(std::move(b))}); }
ExprRef sym_mul2(ExprRef a, ExprRef b) { return sym_mul({std::move(a), std::move(b)}); }

}  // namespace wy
