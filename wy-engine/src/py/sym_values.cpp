// The runtime's side of symbolic values: converting numbers into number nodes
// and structural equality, which only read the plain data of an expression.
// Everything that needs the symbolic algebra itself (operators, texts, numeric
// evaluation) belongs to the symbolic subsystem; until it is part of the build
// no Expr or Poly value can be made, its operator hook declines every operand,
// and the functions below that would need it answer "cannot" rather than guess.
#include <cmath>

#include "py/fraction.hpp"
#include "py/hooks.hpp"

namespace wy {

PyHookResult sym_binary_op(const PyValue&, const PyValue&, std::string_view) { return NOT_HANDLED; }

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
        case Kind::Expr: return v.payload<ExprObj>().e;
        default: return std::nullopt;
    }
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

std::string sym_expr_to_text(const ExprNode&) { return "<expression>"; }
std::optional<double> sym_eval_f64_with(const ExprNode&, const SymLookup&) { return std::nullopt; }
std::vector<std::string> sym_free_symbols(const ExprNode&) { return {}; }
ExprRef sym_poly_as_expr(const PolyObj&) { return make_number_expr(mpq_class(0)); }
ExprRef sym_neg(const ExprRef& e) { return e; }
PyValue sym_expr_to_value(ExprRef e) {
    auto* o = new ExprObj;
    o->e = std::move(e);
    return PyValue(Kind::Expr, o);
}
PyValue sym_poly_neg(const PolyObj&) { return PyValue(); }

}  // namespace wy
