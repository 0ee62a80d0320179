// The runtime's side of symbolic values: converting numbers into number nodes,
// structural equality and wrapping an expression as a value, which only read
// or hold the plain data of an expression. The symbolic algebra itself lives
// in the symbolic libraries (sym, pysym).
#include <cmath>

#include "py/fraction.hpp"
#include "py/hooks.hpp"

namespace wy {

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

PyValue sym_expr_to_value(ExprRef e) {
    auto* o = new ExprObj;
    o->e = std::move(e);
    return PyValue(Kind::Expr, o);
}

}  // namespace wy
