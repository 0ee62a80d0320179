#pragma once
// Relation expressions: the small numeric trees of formula capabilities and of
// non-native procedures (conditions, equations, output expressions). They are
// read once from their JSON form and evaluated to complex numbers over a map of
// named real values, with the engine's deterministic exp/log/pow.
//
//   {"^": [{"n": 8}, {"q": [1, 3]}]}    evaluates to (2, 0): a real cube root
//   {"^": [{"n": -8}, {"q": [1, 3]}]}   evaluates to (1, 1.732...): the principal root
//   {"x": 1}                            does not read: "unknown expression node"
//
// Overflow, division by zero and NaN are not errors: they flow on as IEEE
// values for the callers to judge. Failures are only the messages listed below.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "json/json.hpp"
#include "py/result.hpp"

namespace wy {

struct Complex {
    double re = 0;
    double im = 0;
};

// In the order of the names the JSON uses: "sin", "cos", "tan", "asin", "acos",
// "atan", "exp", "expm1", "log", "log1p", "Abs", "sinh", "cosh", "tanh", then
// the two real branches of "LambertW".
enum class RelFuncKind : uint8_t {
    Sin, Cos, Tan, Asin, Acos, Atan, Exp, Expm1, Log, Log1p, Abs, Sinh, Cosh, Tanh,
    LambertW, LambertWLower,
};

struct RelExpr {
    enum class Form : uint8_t { Number, Quotient, Complex, Symbol, Sum, Product, Power, Call };
    Form form = Form::Number;
    double a = 0;  // Number: the value; Quotient: p; Complex: re
    double b = 0;  // Quotient: q; Complex: im
    std::string name;                    // Symbol
    RelFuncKind func = RelFuncKind::Sin;  // Call
    std::vector<RelExpr> items;          // Sum and Product terms; Power {base, exponent}; Call arguments

    const RelExpr& base() const { return items[0]; }
    const RelExpr& exponent() const { return items[1]; }

    static RelExpr number(double v);
    static RelExpr quotient(double p, double q);
    static RelExpr complex(double re, double im);
    static RelExpr symbol(std::string name);
    static RelExpr sum(std::vector<RelExpr> terms);
    static RelExpr product(std::vector<RelExpr> factors);
    static RelExpr power(RelExpr base, RelExpr exponent);
    static RelExpr call(RelFuncKind kind, std::vector<RelExpr> args);
};

// Symbol name -> real value (given inputs in coherent units).
using RelEnv = std::unordered_map<std::string, double>;

// Reads a node. Failures, the first met depth first: "an expression node must be
// an object", "bad number", "unknown constant {}", "bad quotient", "bad complex",
// "bad symbol", "bad list", "bad power", "bad LambertW arguments", "bad LambertW
// branch", "unsupported LambertW branch {}", "unsupported function {}",
// "a function call needs an argument", "unknown expression node".
PyResult<RelExpr> expr_read(const JsonValue& json);

// The value of a tree. Failures: "no value for {}", "complex atan", "LambertW of
// a complex number" and those of expr_lambert_w.
PyResult<Complex> expr_eval(const RelExpr& e, const RelEnv& env);

// Complex elementary functions; they never fail (IEEE special values flow on).
Complex expr_cpow(Complex base, Complex exponent);
Complex expr_clog(Complex z);
Complex expr_csin(Complex z);
Complex expr_ccos(Complex z);
Complex expr_casin(Complex z);
Complex expr_cacos(Complex z);
Complex expr_cexp(Complex z);

// sqrt(x² + y²) without intermediate overflow or underflow.
double expr_hypot(double x, double y);

// The real branches of Lambert W (w·e^w = x): the principal one, or the lower
// one (-1/e <= x < 0). Failures: "LambertW of NaN", "LambertW below -1/e has no
// real value", "the lower branch of LambertW is real only for -1/e <= x < 0",
// "LambertW did not converge".
PyResult<double> expr_lambert_w(double x, bool lower);

}  // namespace wy
