// Expansion: products multiplied out over sums, bottom-up, and powers of sums
// with a small positive integer exponent multiplied out factor by factor.
//
// A run of products whose every factor is a polynomial (terms c*x**a*y**b*...
// with a rational c and integer exponents) is multiplied in a sparse
// representation and made an expression once at the end: the canonical form
// is the same as factor by factor, without building and normalising every
// partial product. Any other factor takes the general road, one
// sym_expand_product after the other.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sym/expr.hpp"
#include "sym/node.hpp"
#include "sym/work_budget.hpp"

namespace wy {

namespace {

// Above this exponent a power of a sum stays a power: (x + 1)**65 is not expanded.
constexpr long kMaxExpandedPower = 64;
// Symbols to powers beyond this stay on the general road, so that sums of
// exponents cannot overflow.
constexpr long kMaxSparseExponent = long{1} << 40;
constexpr long kMaxSparseBound = long{1} << 50;

// The work of an expansion in units of the budget, about 50 ns each: a product
// of two polynomial terms costs one unit in an array, eight in a hash map, plus
// one per 32 limbs of the coefficient it changes; a term of the polynomial
// result made an expression costs 400; a product of two terms on the general
// road, 300.
constexpr size_t kLimbsPerUnit = 32;
constexpr size_t kHashedProductCost = 8;
constexpr size_t kResultTermCost = 400;
constexpr size_t kGeneralProductCost = 300;
// Key ranges up to this size are held as an array.
constexpr uint64_t kDenseRange = uint64_t{1} << 20;

// A monomial's exponents packed in one integer: the exponent of symbol i,
// offset by its bound b_i, is digit i in the mixed radix (2 b_0 + 1),
// (2 b_1 + 1), ... With the bounds taken over the whole run, no digit of a
// partial product leaves its range, so multiplying two monomials is adding
// their keys and subtracting the key of 1.
using Key = uint64_t;

// The run's symbols in name order, each with its bound and radix.
struct Symbols {
    std::map<std::string, long> bound;  // the largest |exponent| any partial product can reach
    std::vector<std::string> names;
    std::vector<Key> radix;  // place value of each symbol's digit
    Key one = 0;             // the key of the monomial 1
    Key range = 1;           // every key is below it

    // False when the keys would not fit 64 bits.
    bool lay_out() {
        Key place = 1;
        for (const auto& [name, b] : bound) {
            names.push_back(name);
            radix.push_back(place);
            one += static_cast<Key>(b) * place;
            unsigned __int128 next = static_cast<unsigned __int128>(place) * static_cast<Key>(2 * b + 1);
            if (next >> 63) return false;
            place = static_cast<Key>(next);
        }
        range = place;
        return true;
    }
};

// (1/den) * sum of coeff[key] * monomial(key).
struct SparsePoly {
    mpz_class den = 1;
    std::unordered_map<Key, mpz_class> terms;

    // The term count of the canonical expression: zero is the one term 0.
    size_t term_count() const { return std::max<size_t>(terms.size(), 1); }
};

// One factor of a term: a symbol to an integer power, or none.
std::optional<std::pair<std::string, long>> symbol_power(const ExprNode& f) {
    if (f.form == ExprForm::Symbol) return std::pair{f.name, 1L};
    if (f.form != ExprForm::Pow || f.args[0]->form != ExprForm::Symbol) return std::nullopt;
    const ExprNode& x = *f.args[1];
    if (!node::is_int_number(x) || !x.number.get_num().fits_slong_p()) return std::nullopt;
    long k = x.number.get_num().get_si();
    if (k > kMaxSparseExponent || k < -kMaxSparseExponent) return std::nullopt;
    return std::pair{f.args[0]->name, k};
}

// True when every term of e is a rational times symbols to integer powers;
// the largest |exponent| of each symbol in e is added to its bound.
bool is_polynomial(const ExprRef& e, Symbols& symbols) {
    std::map<std::string, long> most;
    for (const ExprRef& t : node::terms_of(e)) {
        std::map<std::string, long> in_term;
        for (const ExprRef& f : node::factors_of(t)) {
            if (node::is_number(*f)) continue;
            auto p = symbol_power(*f);
            if (!p) return false;
            in_term[p->first] += p->second;
        }
        for (const auto& [name, k] : in_term) most[name] = std::max(most[name], std::labs(k));
    }
    for (const auto& [name, k] : most) {
        long& b = symbols.bound[name];
        if (b > kMaxSparseBound - k) return false;
        b += k;
    }
    return true;
}

SparsePoly to_sparse(const ExprRef& e, const Symbols& symbols) {
    SparsePoly p;
    std::vector<ExprRef> terms = node::terms_of(e);
    for (const ExprRef& t : terms)
        for (const ExprRef& f : node::factors_of(t))
            if (node::is_number(*f)) mpz_lcm(p.den.get_mpz_t(), p.den.get_mpz_t(), f->number.get_den_mpz_t());
    for (const ExprRef& t : terms) {
        Key key = symbols.one;
        mpq_class c = 1;
        for (const ExprRef& f : node::factors_of(t)) {
            if (node::is_number(*f)) {
                c *= f->number;
                continue;
            }
            auto [name, k] = *symbol_power(*f);
            size_t i = static_cast<size_t>(std::lower_bound(symbols.names.begin(), symbols.names.end(), name) -
                                           symbols.names.begin());
            key += static_cast<Key>(k) * symbols.radix[i];  // wraps for k < 0, as unsigned arithmetic does
        }
        p.terms[key] += c.get_num() * (p.den / c.get_den());
    }
    std::erase_if(p.terms, [](const auto& t) { return t.second == 0; });
    return p;
}

ExprRef from_sparse(const SparsePoly& p, const Symbols& symbols) {
    std::vector<ExprRef> names;
    for (const std::string& name : symbols.names) names.push_back(sym_symbol(name));
    // Each power is made once and shared by every term that holds it.
    std::vector<std::unordered_map<long, ExprRef>> powers(names.size());
    auto power = [&](size_t i, long k) -> const ExprRef& {
        ExprRef& p = powers[i][k];
        if (!p) p = sym_pow(names[i], sym_integer(k));
        return p;
    };
    std::vector<ExprRef> terms;
    terms.reserve(p.terms.size());
    for (const auto& [key, c] : p.terms) {
        mpq_class q(c, p.den);
        q.canonicalize();
        std::vector<ExprRef> factors{sym_number(std::move(q))};
        Key rest = key;
        for (size_t i = names.size(); i-- > 0;) {
            Key digit = rest / symbols.radix[i];
            rest -= digit * symbols.radix[i];
            long k = static_cast<long>(digit) - symbols.bound.at(symbols.names[i]);
            if (k != 0) factors.push_back(power(i, k));
        }
        terms.push_back(sym_mul(std::move(factors)));
    }
    return sym_add(std::move(terms));
}

// The partial product of a run: over the whole key range when that is small
// (a polynomial in one or two symbols), so that each product reuses the
// numbers' storage; else a hash map of the terms.
class Accumulator {
public:
    explicit Accumulator(const Symbols& s) : one_(s.one), dense_(s.range <= kDenseRange) {
        if (!dense_) {
            sparse_.emplace(one_, 1);
            return;
        }
        cells_.resize(s.range);
        spare_.resize(s.range);
        cells_[one_] = 1;
        lo_ = hi_ = spare_lo_ = spare_hi_ = one_;
        count_ = 1;
    }

    size_t term_count() const { return std::max<size_t>(dense_ ? count_ : sparse_.size(), 1); }
    bool dense() const { return dense_; }

    size_t most_limbs() const {
        size_t most = 0;
        if (dense_) {
            for (Key k = lo_; k <= hi_ && count_ > 0; ++k) most = std::max(most, mpz_size(cells_[k].get_mpz_t()));
        } else {
            for (const auto& [k, c] : sparse_) most = std::max(most, mpz_size(c.get_mpz_t()));
        }
        return most;
    }

    void multiply(const SparsePoly& g) {
        den_ *= g.den;
        if (dense_)
            multiply_dense(g);
        else
            multiply_sparse(g);
        reduce();
    }

    SparsePoly take() {
        SparsePoly p;
        p.den = std::move(den_);
        if (!dense_) {
            p.terms = std::move(sparse_);
            return p;
        }
        for (Key k = lo_; k <= hi_ && count_ > 0; ++k)
            if (cells_[k] != 0) p.terms.emplace(k, std::move(cells_[k]));
        return p;
    }

private:
    void multiply_dense(const SparsePoly& g) {
        if (count_ == 0 || g.terms.empty()) {
            count_ = 0;
            return;
        }
        Key g_lo = std::numeric_limits<Key>::max(), g_hi = 0;
        for (const auto& [k, c] : g.terms) {
            g_lo = std::min(g_lo, k);
            g_hi = std::max(g_hi, k);
        }
        for (Key k = spare_lo_; k <= spare_hi_; ++k) mpz_set_ui(spare_[k].get_mpz_t(), 0);
        Key lo = lo_ + g_lo - one_, hi = hi_ + g_hi - one_;
        for (Key k = lo; k <= hi; ++k) mpz_set_ui(spare_[k].get_mpz_t(), 0);
        for (Key k = lo_; k <= hi_; ++k) {
            if (cells_[k] == 0) continue;
            for (const auto& [kg, cg] : g.terms)
                mpz_addmul(spare_[k + kg - one_].get_mpz_t(), cells_[k].get_mpz_t(), cg.get_mpz_t());
        }
        std::swap(cells_, spare_);
        spare_lo_ = lo_;
        spare_hi_ = hi_;
        lo_ = lo;
        hi_ = hi;
        count_ = 0;
        for (Key k = lo_; k <= hi_; ++k) count_ += cells_[k] != 0;
        while (count_ > 0 && cells_[lo_] == 0) ++lo_;
        while (count_ > 0 && cells_[hi_] == 0) --hi_;
    }

    void multiply_sparse(const SparsePoly& g) {
        std::unordered_map<Key, mpz_class> r;
        r.reserve(std::min(sparse_.size() * g.terms.size(), sparse_.size() + 64 * g.terms.size()));
        for (const auto& [ka, ca] : sparse_)
            for (const auto& [kg, cg] : g.terms)
                mpz_addmul(r[ka + kg - one_].get_mpz_t(), ca.get_mpz_t(), cg.get_mpz_t());
        std::erase_if(r, [](const auto& t) { return t.second == 0; });
        sparse_ = std::move(r);
    }

    // The coefficients and the denominator divided by their common factor, so
    // that they do not grow with the denominator.
    void reduce() {
        if (den_ == 1) return;
        mpz_class g = den_;
        auto take_gcd = [&](const mpz_class& c) {
            if (g != 1 && c != 0) mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
        };
        if (dense_) {
            for (Key k = lo_; k <= hi_ && count_ > 0; ++k) take_gcd(cells_[k]);
        } else {
            for (const auto& [k, c] : sparse_) take_gcd(c);
        }
        if (g == 1) return;
        mpz_divexact(den_.get_mpz_t(), den_.get_mpz_t(), g.get_mpz_t());
        auto divide = [&](mpz_class& c) { mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t()); };
        if (dense_) {
            for (Key k = lo_; k <= hi_ && count_ > 0; ++k) divide(cells_[k]);
        } else {
            for (auto& [k, c] : sparse_) divide(c);
        }
    }

    Key one_;
    bool dense_;
    mpz_class den_ = 1;
    std::unordered_map<Key, mpz_class> sparse_;
    std::vector<mpz_class> cells_, spare_;  // indexed by key
    Key lo_ = 0, hi_ = 0;                   // the keys of the first and last non-zero cells
    Key spare_lo_ = 0, spare_hi_ = 0;       // the cells of spare_ that may be non-zero
    size_t count_ = 0;                      // non-zero cells
};

class Expander {
public:
    explicit Expander(size_t* budget) : budget_(budget) {}

    std::optional<ExprRef> expand(const ExprRef& e) {
        switch (e->form) {
            case ExprForm::Add: {
                std::vector<ExprRef> terms;
                terms.reserve(e->args.size());
                for (const ExprRef& t : e->args) {
                    std::optional<ExprRef> x = expand(t);
                    if (!x) return std::nullopt;
                    terms.push_back(std::move(*x));
                }
                return sym_add(std::move(terms));
            }
            case ExprForm::Mul: {
                std::vector<ExprRef> factors;
                factors.reserve(e->args.size());
                for (const ExprRef& f : e->args) {
                    std::optional<ExprRef> x = expand(f);
                    if (!x) return std::nullopt;
                    factors.push_back(std::move(*x));
                }
                return product(factors);
            }
            case ExprForm::Pow: {
                std::optional<ExprRef> base = expand(e->args[0]);
                if (!base) return std::nullopt;
                const ExprNode& n = *e->args[1];
                if ((*base)->form == ExprForm::Add && node::is_int_number(n) && n.number > 0 &&
                    n.number <= kMaxExpandedPower)
                    return product(std::vector<ExprRef>(n.number.get_num().get_si(), *base));
                return sym_pow(std::move(*base), e->args[1]);
            }
            case ExprForm::Func: {
                std::optional<ExprRef> x = expand(e->args[0]);
                if (!x) return std::nullopt;
                return sym_func(e->func, std::move(*x));
            }
            default: return e;
        }
    }

private:
    // Charges n units of work; false once the budget is spent.
    bool charge(size_t n) { return charge_work(budget_, n); }

    // 1 * f1 * f2 * ..., each product multiplied out: the accumulator's
    // terms outer, the factor's inner.
    std::optional<ExprRef> product(const std::vector<ExprRef>& factors) {
        Symbols symbols;
        bool polynomial = true;
        for (const ExprRef& f : factors) polynomial = polynomial && is_polynomial(f, symbols);
        if (polynomial && symbols.lay_out()) return sparse_product(factors, symbols);
        ExprRef acc = sym_integer(1);
        for (const ExprRef& f : factors) {
            size_t pairs = node::terms_of(acc).size() * node::terms_of(f).size();
            if (!charge(pairs * kGeneralProductCost)) return std::nullopt;
            acc = sym_expand_product(acc, f);
        }
        return acc;
    }

    std::optional<ExprRef> sparse_product(const std::vector<ExprRef>& factors, const Symbols& symbols) {
        Accumulator acc(symbols);
        for (const ExprRef& f : factors) {
            SparsePoly g = to_sparse(f, symbols);
            size_t pair_cost = (acc.dense() ? 1 : kHashedProductCost) + acc.most_limbs() / kLimbsPerUnit;
            if (!charge(acc.term_count() * g.term_count() * pair_cost)) return std::nullopt;
            acc.multiply(g);
        }
        if (!charge(acc.term_count() * kResultTermCost)) return std::nullopt;
        return from_sparse(acc.take(), symbols);
    }

    size_t* budget_;
};

}  // namespace

ExprRef sym_expand_product(const ExprRef& a, const ExprRef& b) {
    std::vector<ExprRef> terms_a = node::terms_of(a), terms_b = node::terms_of(b);
    std::vector<ExprRef> products;
    products.reserve(terms_a.size() * terms_b.size());
    for (const ExprRef& x : terms_a)
        for (const ExprRef& y : terms_b) products.push_back(sym_mul({x, y}));
    return sym_add(std::move(products));
}

ExprRef sym_expand(const ExprRef& e) { return *Expander(nullptr).expand(e); }

std::optional<ExprRef> sym_expand_within(const ExprRef& e, size_t& budget) { return Expander(&budget).expand(e); }

PyError sym_expansion_too_large() { return unsupported("an expansion too large to compute"); }

}  // namespace wy
