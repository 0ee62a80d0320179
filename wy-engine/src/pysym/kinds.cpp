// The Expr and Poly kinds: making their values, and the slots through which the
// runtime reaches them (operators, equality, order, texts, truth, float(),
// JSON, methods).
#include <cmath>

#include "py/fraction.hpp"
#include "py/kind_slots.hpp"
#include "pysym/pysym.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"

namespace wy {

namespace {

const ExprRef& expr_of(const PyValue& v) { return v.payload<ExprObj>().e; }
const PolyObj& poly_of(const PyValue& v) { return v.payload<PolyObj>(); }

// ---- Expr ----

PyValueResult expr_negative(const PyValue& v) { return sym_expr_to_value(sym_neg(expr_of(v))); }

// A number meets an Expr as its number node (a float by its exact binary value).
bool expr_equal(const PyValue& a, const PyValue& b) {
    auto x = sym_expr_from_value(a);
    auto y = sym_expr_from_value(b);
    if (!x || !y) return false;
    return sym_expr_eq(**x, **y);
}

// An Expr orders by its float value, as does its partner.
PyResult<Ordering> expr_order(const PyValue& a, const PyValue& b) {
    double x = TRY(py_to_f64(a));
    double y = TRY(py_to_f64(b));
    if (std::isnan(x) || std::isnan(y)) return unsupported("nan");
    return x < y ? Ordering::Less : (y < x ? Ordering::Greater : Ordering::Equal);
}

std::string expr_repr(const PyValue& v) { return sym_expr_to_text(*expr_of(v)); }

bool expr_truth(const PyValue& v) {
    const ExprNode& e = *expr_of(v);
    return e.form != ExprForm::Number || e.number != 0;
}

PyResult<double> expr_to_f64(const PyValue& v) {
    auto x = sym_eval_f64_with(*expr_of(v), sym_no_symbols);
    if (!x.ok()) return type_error("Cannot convert expression to float");
    return x.value;
}

std::optional<mpq_class> expr_exact_rational(const PyValue& v) {
    const ExprNode& e = *expr_of(v);
    if (e.form != ExprForm::Number) return std::nullopt;
    return e.number;
}

// A constant with a value is written as that number, anything else as its text.
PyValue expr_json_stand_in(const PyValue& v) {
    const ExprNode& e = *expr_of(v);
    if (sym_free_symbols(e).empty()) {
        if (auto x = sym_eval_f64_with(e, sym_no_symbols); x.ok()) return PyValue(x.value);
    }
    return PyValue(sym_expr_to_text(e));
}

// ---- Poly ----

PyValueResult poly_negative(const PyValue& v) { return sym_poly_to_value(sym_poly_neg(poly_of(v))); }

bool poly_equal(const PyValue& a, const PyValue& b) {
    if (!a.is(Kind::Poly) || !b.is(Kind::Poly)) return false;  // a Poly equals no other kind
    const PolyObj& x = poly_of(a);
    const PolyObj& y = poly_of(b);
    if (x.generator != y.generator || x.coeffs != y.coeffs) return false;
    if (x.expr_coeffs.has_value() != y.expr_coeffs.has_value()) return false;
    if (!x.expr_coeffs) return true;
    if (x.expr_coeffs->size() != y.expr_coeffs->size()) return false;
    for (size_t i = 0; i < x.expr_coeffs->size(); ++i)
        if (!sym_expr_eq(*(*x.expr_coeffs)[i], *(*y.expr_coeffs)[i])) return false;
    return true;
}

std::string poly_text(const PyValue& v) { return sym_expr_to_text(*sym_poly_as_expr(poly_of(v))); }

std::string poly_repr(const PyValue& v) {
    return "Poly(" + poly_text(v) + ", " + poly_of(v).generator + ", domain='QQ')";
}

// True for a non-zero rational polynomial; one with irrational coefficients
// keeps no rational ones and reads as false.
bool poly_truth(const PyValue& v) { return !poly_of(v).coeffs.empty(); }

PyValue poly_json_stand_in(const PyValue& v) { return PyValue(poly_text(v)); }

// Constant-initialised: they exist before any code runs.
constexpr PyKindSlots kExprSlots{
    .binary_op = sym_binary_op,
    .negative = expr_negative,
    .equal = expr_equal,
    .order = expr_order,
    .repr = expr_repr,
    .truth = expr_truth,
    .to_f64 = expr_to_f64,
    .exact_rational = expr_exact_rational,
    .json_stand_in = expr_json_stand_in,
    .call_method = py_expr_method,
};

constexpr PyKindSlots kPolySlots{
    .binary_op = sym_binary_op,
    .negative = poly_negative,
    .equal = poly_equal,
    .repr = poly_repr,
    .equals_no_hashable = true,  // a Poly equals only a Poly, and no Poly has a hash
    .truth = poly_truth,
    .json_stand_in = poly_json_stand_in,
    .call_method = py_poly_method,
};

void install_slots_once() {
    static const bool installed = [] {
        py_install_kind_slots(Kind::Expr, kExprSlots);
        py_install_kind_slots(Kind::Poly, kPolySlots);
        return true;
    }();
    (void)installed;
}

}  // namespace

PyValue sym_expr_to_value(ExprRef e) {
    install_slots_once();
    auto* o = new ExprObj;
    o->e = std::move(e);
    return PyValue(Kind::Expr, o);
}

PyValue sym_poly_to_value(Poly p) {
    install_slots_once();
    auto* o = new PolyObj;
    static_cast<Poly&>(*o) = std::move(p);
    return PyValue(Kind::Poly, o);
}

std::optional<ExprRef> sym_expr_from_value(const PyValue& v) {
    switch (v.kind()) {
        case Kind::Bool:
        case Kind::Int:
        case Kind::BigInt: return make_number_expr(mpq_class(*py_to_bigint(v)));
        case Kind::Float: {
            auto q = py_f64_to_ratio(v.float_value());
            if (!q.ok()) return std::nullopt;
            return make_number_expr(std::move(q).value());
        }
        case Kind::Fraction: return make_number_expr(v.fraction());
        case Kind::Expr: return expr_of(v);
        default: return std::nullopt;
    }
}

}  // namespace wy
