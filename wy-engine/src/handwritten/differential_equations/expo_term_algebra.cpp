// Arithmetic on exponential-polynomial terms and term lists. Every term built
// here goes through ode_normalize_term, so that like terms have equal fields and
// merge.
#include <algorithm>
#include <functional>
#include <unordered_map>

#include "handwritten/differential_equations/expo_terms.hpp"
#include "sym/expr.hpp"

namespace wy {

namespace {

bool is_number(const ExprNode& e) { return e.form == ExprForm::Number; }
bool is_zero(const ExprNode& e) { return is_number(e) && e.number == 0; }

// The multiple m of π/2 that a summand of the phase stands for (π is 2, qπ is
// 2q when that is whole), or none.
std::optional<int64_t> half_pi_multiple(const ExprNode& e) {
    if (e.form == ExprForm::Pi) return 2;
    if (e.form != ExprForm::Mul || e.args.size() != 2) return std::nullopt;
    const ExprNode* q = e.args[0].get();
    const ExprNode* pi = e.args[1].get();
    if (!is_number(*q)) std::swap(q, pi);
    if (!is_number(*q) || pi->form != ExprForm::Pi) return std::nullopt;
    const mpq_class twice = q->number * 2;
    if (twice.get_den() != 1 || !twice.get_num().fits_slong_p()) return std::nullopt;
    return twice.get_num().get_si();
}

bool alike(const ExpoTerm& u, const ExpoTerm& v) {
    return u.kind == v.kind && u.n == v.n && sym_expr_eq(*u.A, *v.A) && sym_expr_eq(*u.a, *v.a) &&
           sym_expr_eq(*u.b, *v.b) && sym_expr_eq(*u.P, *v.P) && sym_expr_eq(*u.Q, *v.Q);
}

// Equal for structurally equal trees (sym_expr_eq), numbers by value.
size_t expr_hash(const ExprNode& e) {
    size_t h = static_cast<size_t>(e.form) * 0x9e3779b97f4a7c15u;
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15u + (h << 6) + (h >> 2); };
    switch (e.form) {
        case ExprForm::Number:
            mix(mpz_get_ui(e.number.get_num_mpz_t()));
            mix(static_cast<size_t>(mpz_sgn(e.number.get_num_mpz_t()) + 1));
            mix(mpz_get_ui(e.number.get_den_mpz_t()));
            break;
        case ExprForm::Symbol: mix(std::hash<std::string>{}(e.name)); break;
        case ExprForm::Func: mix(static_cast<size_t>(e.func)); [[fallthrough]];
        default:
            for (const ExprRef& arg : e.args) mix(expr_hash(*arg));
    }
    return h;
}

size_t term_hash(const ExpoTerm& u) {
    size_t h = (static_cast<size_t>(u.n) << 2) | u.kind;
    for (const ExprRef* e : {&u.A, &u.a, &u.b, &u.P, &u.Q}) h = h * 1000003u ^ expr_hash(**e);
    return h;
}

}  // namespace

ExpoTerm ode_unit_term() {
    ExpoTerm u;
    u.A = sym_integer(1);
    u.a = u.b = u.P = u.Q = sym_integer(0);
    return u;
}

ExpoTerm ode_normalize_term(ExpoTerm u) {
    if (is_number(*u.A)) {
        u.c *= u.A->number;
        u.A = sym_integer(1);
    }
    // e^{i m π/2} = i^m: such summands of the phase move into kind.
    std::vector<ExprRef> kept;
    int64_t s = 0;
    const bool sum = u.Q->form == ExprForm::Add;
    for (const ExprRef& summand : sum ? u.Q->args : std::vector<ExprRef>{u.Q}) {
        if (std::optional<int64_t> m = half_pi_multiple(*summand))
            s += *m;
        else
            kept.push_back(summand);
    }
    if (s != 0) u.Q = sym_add(std::move(kept));
    u.kind = static_cast<uint8_t>((static_cast<uint64_t>(u.kind) + static_cast<uint64_t>(s)) & 3);
    if (u.kind >= 2) {  // i² = −1
        u.c = -u.c;
        u.kind -= 2;
    }
    return u;
}

ExpoTerms ode_merge_terms(ExpoTerms x) {
    // Terms are found by a hash of their fields, so that merging the hundreds of
    // terms of a large power takes one pass instead of a scan per term.
    ExpoTerms out;
    std::unordered_multimap<size_t, size_t> index;
    for (ExpoTerm& u : x) {
        const size_t h = term_hash(u);
        auto [first, last] = index.equal_range(h);
        auto same = std::find_if(first, last, [&](const auto& entry) { return alike(u, out[entry.second]); });
        if (same != last) {
            out[same->second].c += u.c;
        } else {
            index.emplace(h, out.size());
            out.push_back(std::move(u));
        }
    }
    std::erase_if(out, [](const ExpoTerm& u) { return u.c == 0; });
    return out;
}

PyResult<ExpoTerms> ode_terms_product(const ExpoTerms& x, const ExpoTerms& y) {
    if (!y.empty() && x.size() > EXPO_MAX_PAIRS / y.size()) return value_error(EXPO_UNSUPPORTED);
    ExpoTerms out;
    out.reserve(x.size() * y.size());
    for (const ExpoTerm& u : x)
        for (const ExpoTerm& v : y) {
            ExpoTerm w;
            w.c = u.c * v.c;
            w.A = sym_mul2(u.A, v.A);
            w.a = sym_add2(u.a, v.a);
            w.b = sym_add2(u.b, v.b);
            w.P = sym_add2(u.P, v.P);
            w.Q = sym_add2(u.Q, v.Q);
            w.n = u.n + v.n;
            w.kind = static_cast<uint8_t>(u.kind + v.kind);
            out.push_back(ode_normalize_term(std::move(w)));
        }
    out = ode_merge_terms(std::move(out));
    if (out.size() > EXPO_MAX_TERMS) return value_error(EXPO_UNSUPPORTED);
    return out;
}

PyResult<ExpoTerms> ode_terms_power(const ExpoTerms& x, uint64_t k) {
    ExpoTerms out{ode_unit_term()};
    for (uint64_t i = 0; i < k; ++i) out = TRY(ode_terms_product(out, x));
    return out;
}

PyResult<ExpoTerm> ode_terms_exp(const ExpoTerms& x) {
    ExpoTerm r = ode_unit_term();
    for (const ExpoTerm& u : x) {
        if (!is_zero(*u.a) || !is_zero(*u.b) || !is_zero(*u.P) || !is_zero(*u.Q) || u.n > 1)
            return value_error(EXPO_NOT_LINEAR);
        ExprRef s = sym_mul2(sym_number(u.c), u.A);
        // c·A·t is a rate, c·A a constant exponent; with kind 1 each is imaginary.
        ExprRef& into = u.n == 1 ? (u.kind == 0 ? r.a : r.b) : (u.kind == 0 ? r.P : r.Q);
        into = sym_add2(into, std::move(s));
    }
    return ode_normalize_term(std::move(r));
}

ExpoTerm ode_term_reciprocal(const ExpoTerm& u) {
    ExpoTerm r;
    r.c = 1 / u.c;
    if (u.kind == 1) r.c = -r.c;  // 1/i = −i
    r.A = sym_pow(u.A, sym_integer(-1));
    r.a = sym_neg(u.a);
    r.b = sym_neg(u.b);
    r.P = sym_neg(u.P);
    r.Q = sym_neg(u.Q);
    r.n = 0;
    r.kind = u.kind;
    return ode_normalize_term(std::move(r));
}

ExpoTerm ode_term_scale(const ExpoTerm& u, const mpq_class& q, unsigned j) {
    ExpoTerm r = u;
    r.c *= q;
    r.kind = static_cast<uint8_t>(r.kind + j);
    return ode_normalize_term(std::move(r));
}

ExpoTerms ode_terms_scaled(const ExpoTerms& x, const mpq_class& q, unsigned j) {
    ExpoTerms out;
    for (const ExpoTerm& u : x) out.push_back(ode_term_scale(u, q, j));
    return out;
}

}  // namespace wy
