// The methods of Poly values. A polynomial with irrational coefficients keeps
// them as expressions and answers only degree, all_coeffs and as_expr.
#include <limits>

#include "pysym/pysym.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

using PolyMethod = PyValueResult (*)(const Poly& p, std::span<const PyValue> args);

PyValueResult poly_value(Poly p) { return sym_poly_to_value(std::move(p)); }

// The zero polynomial has no coefficients and gives the float minus infinity; any other gives an
// int, so [1, 0, 3] has degree 2. This counts on the last stored coefficient being non-zero.
PyValueResult degree(const Poly& p, std::span<const PyValue>) {
    if (p.coeffs.empty()) return PyValue(-std::numeric_limits<double>::infinity());
    return PyValue(static_cast<int64_t>(p.coeffs.size()) - 1);
}

PyValueResult all_coeffs(const Poly& p, std::span<const PyValue>) {
    return py_list_from_vec(sym_exprs_to_values(sym_poly_coeff_exprs(p.coeffs)));
}

PyValueResult as_expr(const Poly& p, std::span<const PyValue>) { return sym_expr_to_value(sym_poly_as_expr(p)); }

// The result is a pair: the leading number as an Expr, then a list of (factor, multiplicity)
// tuples whose factors are Polys.
PyValueResult sqf_list(const Poly& p, std::span<const PyValue>) {
    SqfDecomposition d = sym_poly_sqf_list(p);
    return py_tuple_from_vec({sym_expr_to_value(sym_number(d.leading)),
                              py_list_from_vec(sym_sqf_factors_to_values(std::move(d.factors)))});
}

// The kind of the point decides the kind of the answer: x**2 + 1 at the fraction 1/2 gives the
// exact 5/4 as an Expr, at 0.5 the float 1.25.
PyValueResult eval(const Poly& p, std::span<const PyValue> args) {
    if (args.empty()) return type_error("eval() needs a point");
    const PyValue& x = args[0];
    // Floats are kept out because sym_expr_from_value would turn them into exact rationals and the
    // answer would no longer be a float.
    if (!x.is(Kind::Float))
        if (auto e = sym_expr_from_value(x); e && node::is_number(**e))
            return sym_expr_to_value(sym_number(poly_eval_rational(p.coeffs, (*e)->number)));
    // Floats and expressions that are not plain numbers, such as sqrt(2), arrive here; a point
    // without a float value returns its error.
    double point = TRY(py_to_f64(x));
    double acc = 0.0;
    // Horner's scheme from the highest coefficient down: [1, 0, 3] at 2.0 runs 3, 6, 13. The test
    // before the decrement keeps the unsigned index from wrapping, and no coefficients give 0.0.
    for (size_t i = p.coeffs.size(); i-- > 0;) acc = sym_rational_to_f64(p.coeffs[i]) + point * acc;
    return PyValue(acc);
}

struct PolyNamedMethod {
    std::string_view name;
    PolyMethod fn;
};
// These entries work on the rational coefficients, so they are reached only when expr_coeffs is
// unset. The calculus entries ignore their arguments: diff and integrate take no variable or order
// from the call.
constexpr PolyNamedMethod kRationalMethods[] = {
    {"diff", [](const Poly& p, std::span<const PyValue>) { return poly_value(sym_poly_derivative(p)); }},
    {"integrate", [](const Poly& p, std::span<const PyValue>) { return poly_value(sym_poly_integrate(p)); }},
    {"monic", [](const Poly& p, std::span<const PyValue>) { return poly_value(sym_poly_monic(p)); }},
    {"sqf_part", [](const Poly& p, std::span<const PyValue>) { return poly_value(sym_poly_sqf_part(p)); }},
    {"sqf_list", sqf_list},
    {"degree", degree},
    {"all_coeffs", all_coeffs},
    {"as_expr", as_expr},
    {"eval", eval},
};

// Requires expr_coeffs to be set. The expressions are stored from the constant term up, hence the
// reversed range for all_coeffs, which lists the highest power first.
PyValueResult irrational_method(const Poly& p, std::string_view name) {
    const std::vector<ExprRef>& c = *p.expr_coeffs;
    if (name == "degree") return PyValue(static_cast<int64_t>(c.size()) - 1);
    if (name == "all_coeffs") return py_list_from_vec(sym_exprs_to_values({c.rbegin(), c.rend()}));
    if (name == "as_expr") return sym_expr_to_value(sym_poly_as_expr(p));
    return unsupported("method ." + std::string(name) + " of a polynomial with irrational coefficients");
}

}  // namespace

PyValueResult py_poly_method(const PyValue& receiver, std::string_view name, std::span<const PyValue> args) {
    const Poly& p = receiver.payload<PolyObj>();
    // This test must precede the table: a polynomial with irrational coefficients has an empty
    // coeffs, so the rational methods would treat it as zero and degree would give minus infinity.
    if (p.expr_coeffs) return irrational_method(p, name);
    for (const auto& m : kRationalMethods)
        if (m.name == name) return m.fn(p, args);
    return unsupported("polynomial method ." + std::string(name));
}

}  // namespace wy
