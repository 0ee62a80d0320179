// An expression read as a polynomial in one variable. The structure is read as
// it stands, not expanded first: (x + 1)**2 gives [1, 2, 1] by multiplying the
// coefficient lists, and a power is read by repeated multiplication, which the
// exponent limit of 512 bounds.
#include "sym/expr.hpp"
#include "sym/node.hpp"
#include "sym/poly.hpp"

namespace wy {

namespace {

constexpr long kMaxPolyExponent = 512;

}  // namespace

std::vector<ExprRef> sym_coeff_list_mul(const std::vector<ExprRef>& a, const std::vector<ExprRef>& b) {
    // An empty factor counts as zero; returning early also keeps the size below from wrapping
    // around.
    if (a.empty() || b.empty()) return {};
    std::vector<ExprRef> r(a.size() + b.size() - 1, sym_integer(0));
    for (size_t j = 0; j < a.size(); ++j)
        for (size_t k = 0; k < b.size(); ++k) r[j + k] = sym_add({r[j + k], sym_mul({a[j], b[k]})});
    return r;
}

std::optional<std::vector<ExprRef>> sym_poly_coeffs_expr(const ExprRef& e, std::string_view var) {
    // A part free of var is a constant coefficient whatever its form, even a function or another
    // symbol. The cases below can therefore rely on var occurring in e, and a Symbol there is var
    // itself.
    if (!sym_contains_symbol(*e, var)) return std::vector<ExprRef>{e};
    switch (e->form) {
        case ExprForm::Symbol: return std::vector<ExprRef>{sym_integer(0), sym_integer(1)};
        case ExprForm::Add: {
            std::vector<ExprRef> acc{sym_integer(0)};
            for (const ExprRef& term : e->args) {
                auto t = sym_poly_coeffs_expr(term, var);
                if (!t) return std::nullopt;
                // Terms may have different degrees, so the sum grows to the longest one. Nothing
                // is trimmed when leading terms cancel, hence the possible trailing zeros.
                if (t->size() > acc.size()) acc.resize(t->size(), sym_integer(0));
                for (size_t k = 0; k < t->size(); ++k) acc[k] = sym_add({acc[k], (*t)[k]});
            }
            return acc;
        }
        case ExprForm::Mul: {
            std::vector<ExprRef> acc{sym_integer(1)};
            for (const ExprRef& factor : e->args) {
                auto t = sym_poly_coeffs_expr(factor, var);
                if (!t) return std::nullopt;
                acc = sym_coeff_list_mul(acc, *t);
            }
            return acc;
        }
        case ExprForm::Pow: {
            const ExprNode& n = *e->args[1];
            // The exponent must be known to be an integer in range before get_si reads it below; a
            // symbolic, fractional or negative one ends the reading. The limit holds for each
            // exponent, not for the degree: (x**2 + 1)**512 is accepted and has degree 1024.
            if (!node::is_int_number(n) || n.number < 0 || n.number > kMaxPolyExponent) return std::nullopt;
            auto b = sym_poly_coeffs_expr(e->args[0], var);
            if (!b) return std::nullopt;
            std::vector<ExprRef> acc{sym_integer(1)};
            // Exponent 0 skips the loop and leaves [1].
            for (long i = n.number.get_num().get_si(); i > 0; --i) acc = sym_coeff_list_mul(acc, *b);
            return acc;
        }
        default: return std::nullopt;  // an elementary function of the variable
    }
}

PolyReading sym_poly_coeffs_rational(const ExprRef& e, const std::string& gen) {
    auto list = sym_poly_coeffs_expr(e, gen);
    // The flag separates the two failures: true here, because the structure is no polynomial in
    // gen, and false below, where a coefficient is not a number, as in y*x read in x.
    if (!list) return {std::nullopt, true};
    Coeffs coeffs;
    coeffs.reserve(list->size());
    for (const ExprRef& c : *list) {
        if (!node::is_number(*c)) return {std::nullopt, false};
        coeffs.push_back(c->number);
    }
    // The list may end in zeros, which sym_poly_from_coeffs removes to keep the stored form.
    return {sym_poly_from_coeffs(gen, std::move(coeffs)), false};
}

}  // namespace wy
