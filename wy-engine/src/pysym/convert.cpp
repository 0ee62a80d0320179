// Runtime values meeting expressions and polynomials.
#include "py/iter.hpp"
#include "py/text.hpp"
#include "pysym/pysym.hpp"
#include "sym/expr.hpp"

namespace wy {

PyResult<ExprRef> sym_value_to_expr(const PyValue& v) {
    if (v.is(Kind::Poly)) return sym_poly_as_expr(v.payload<PolyObj>());
    if (auto e = sym_expr_from_value(v)) return std::move(*e);
    return type_error("cannot use " + std::string(py_type_name(v.kind())) + " as an expression");
}

PyResult<std::string> sym_variable_name(const PyValue& v) {
    if (v.is(Kind::Str)) return v.text();
    if (v.is(Kind::Expr) && v.payload<ExprObj>().e->form == ExprForm::Symbol) return v.payload<ExprObj>().e->name;
    return type_error("a variable is expected");
}

PyResult<std::vector<std::string>> sym_variable_names_from_value(const PyValue& v) {
    std::vector<std::string> names;
    for (const PyValue& item : TRY(py_iter_items(v))) names.push_back(TRY(sym_variable_name(item)));
    return names;
}

PyResult<Poly> sym_value_to_poly(const PyValue& v) {
    if (!v.is(Kind::Poly)) return type_error("a polynomial is expected");
    return static_cast<const Poly&>(v.payload<PolyObj>());
}

std::optional<Poly> sym_value_as_poly(const PyValue& v, const std::string& gen) {
    if (v.is(Kind::Poly)) {
        const Poly& p = v.payload<PolyObj>();
        // A polynomial in another generator, or one with irrational coefficients,
        // is no list of rational coefficients in gen: combining its coefficients
        // as if it were would give a wrong polynomial, so it meets the other
        // operand as an expression instead.
        if (p.generator != gen || p.expr_coeffs) return std::nullopt;
        return p;
    }
    auto e = sym_expr_from_value(v);
    if (!e) return std::nullopt;
    return sym_poly_coeffs_rational(*e, gen).poly;
}

PyResult<std::vector<std::pair<std::string, ExprRef>>> sym_subs_pairs(const PyValue& dict) {
    std::vector<std::pair<std::string, ExprRef>> pairs;
    for (const auto& [key, value] : dict.dict_items()) {
        std::string name = TRY(sym_variable_name(key));
        pairs.emplace_back(std::move(name), TRY(sym_value_to_expr(value)));
    }
    return pairs;
}

std::vector<PyValue> sym_exprs_to_values(std::vector<ExprRef> exprs) {
    std::vector<PyValue> out;
    out.reserve(exprs.size());
    for (ExprRef& e : exprs) out.push_back(sym_expr_to_value(std::move(e)));
    return out;
}

std::vector<PyValue> sym_sqf_factors_to_values(std::vector<std::pair<Poly, uint32_t>> factors) {
    std::vector<PyValue> out;
    out.reserve(factors.size());
    for (auto& [f, m] : factors) out.push_back(py_tuple_from_vec({sym_poly_to_value(std::move(f)), PyValue(m)}));
    return out;
}

}  // namespace wy
