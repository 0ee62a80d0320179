#pragma once
// The payloads of `Expr` and `Poly` values: exact symbolic expressions and
// polynomials in one generator. These are plain data: the normalising
// constructors (sym/expr.hpp) build them in canonical order, and the runtime
// reaches values of these kinds only through the slots that the symbolic
// layer installs (pysym/pysym.hpp).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "py/value.hpp"

namespace wy {

enum class ExprForm : unsigned char { Number, Pi, E, Symbol, Add, Mul, Pow, Func, ComplexInfinity, NaN };
enum class FuncKind : unsigned char { Sin, Cos, Tan, Sec, Csc, Cot, Asin, Acos, Atan, Sinh, Cosh, Tanh, Exp, Log, Abs };

struct ExprNode;
// Children are shared, so two trees may share a subtree.
using ExprRef = std::shared_ptr<const ExprNode>;

struct ExprNode {
    ExprForm form = ExprForm::Number;
    mpq_class number;           // Number: canonical rational
    std::string name;           // Symbol
    std::vector<ExprRef> args;  // Add terms, Mul factors, Pow {base, exponent}, Func {argument}
    FuncKind func = FuncKind::Sin;
};

struct ExprObj final : Obj {
    ExprRef e;
};

// A polynomial in one generator. The symbolic algebra builds and reads plain
// Poly records; a Poly value holds one in its shared payload.
struct Poly {
    std::string generator;
    std::vector<mpq_class> coeffs;                    // ascending degree, no trailing 0; none for the zero polynomial
    std::optional<std::vector<ExprRef>> expr_coeffs;  // present exactly for irrational coefficients (then `coeffs` is empty)
};

struct PolyObj final : Obj, Poly {};

inline ExprRef make_number_expr(mpq_class q) {
    auto n = std::make_shared<ExprNode>();
    n->form = ExprForm::Number;
    n->number = std::move(q);
    return n;
}

}  // namespace wy
