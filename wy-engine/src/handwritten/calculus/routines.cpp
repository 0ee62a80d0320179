// The default model's routines: argument fetching and conversion, then the
// computation of the numeric analysis each one names.
#include "handwritten/calculus/routines.hpp"

#include <cmath>

#include "py/text.hpp"
#include "pycalc/analysis.hpp"
#include "pycalc/arguments.hpp"
#include "pymp/quadrature.hpp"
#include "pysum/nsum.hpp"
#include "pysym/lambdify.hpp"
#include "pysym/pysym.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"

namespace wy {

namespace {

constexpr uint64_t GL_PANELS = 8;

// Fetches and converts in one call, so a routine that asks for a and then b fails on a bad a
// before it notices that b is missing.
PyResult<double> number_arg(std::span<const PyValue> args, size_t index, std::string_view name,
                            std::string_view routine) {
    const PyValue v = TRY(registry_arg(args, index, name, routine));
    return py_to_f64(v);
}

// Null means the argument was not given, which is no error here. The pointer looks into args, so
// it must not outlive the call's arguments.
const PyValue* optional_arg(std::span<const PyValue> args, size_t index) {
    return index < args.size() ? &args[index] : nullptr;
}

// Evaluates e at the values that follow the names: at(e, names, 1, 2) passes 1 and 2 on. e is
// converted before the count is tested, so a bad e is reported ahead of missing names.
PyValueResult at(std::span<const PyValue> args) {
    const PyValue first = TRY(registry_arg(args, 0, "e", "at"));
    const ExprRef e = TRY(sym_value_to_expr(first));
    if (args.size() == 1) return calc_at_missing_names_error();
    const VariableNames names = TRY(sym_variable_names_from_value(args[1]));
    return calc_eval_at_point_mp(e, names, args.subspan(2));
}

// Returns a pair: the expression read from text, and a multi-precision function built from it.
// Without names that function takes x alone.
PyValueResult fx(std::span<const PyValue> args) {
    const PyValue* names = optional_arg(args, 1);
    const PyValue text = TRY(registry_arg(args, 0, "text", "fx"));
    const PyValue e = TRY(calc_expr_arg(text, names));
    const VariableNames list = names ? TRY(sym_variable_names_from_value(*names)) : VariableNames{"x"};
    const ExprRef expr = TRY(sym_value_to_expr(e));
    const PyValue f = TRY(sym_lambdify(expr, list, LambdifyMode::MultiPrecision));
    return py_tuple_from_vec({e, f});
}

PyValueResult gauss_legendre(std::span<const PyValue> args) {
    const PyValue f = TRY(registry_arg(args, 0, "F", "_gl"));
    const double a = TRY(number_arg(args, 1, "a", "_gl"));
    const double b = TRY(number_arg(args, 2, "b", "_gl"));
    return PyValue(TRY(calc_gauss_legendre(f, GL_PANELS, a, b)));
}

PyValueResult quad(std::span<const PyValue> args) {
    const PyValue f = TRY(registry_arg(args, 0, "f", "quad"));
    const double a = TRY(number_arg(args, 1, "a", "quad"));
    const double b = TRY(number_arg(args, 2, "b", "quad"));
    return calc_integrate_numeric(f, a, b);
}

PyValueResult show(std::span<const PyValue> args) {
    const PyValue v = TRY(registry_arg(args, 0, "e", "show"));
    const ExprRef e = TRY(sym_value_to_expr(v));
    return PyValue(sym_to_caret_text(*e));
}

PyValueResult nsum(std::span<const PyValue> args) {
    const PyValue term = TRY(registry_arg(args, 0, "a", "_nsum"));
    const PyValue start = TRY(registry_arg(args, 1, "k", "_nsum"));
    return calc_nsum(term, start);
}

// An Int, BigInt or Float is converted directly; any other value is turned into text and evaluated
// as a constant expression, so the text 3/4 gives 0.75.
PyValueResult number(std::span<const PyValue> args) {
    const PyValue v = TRY(registry_arg(args, 0, "text", "number"));
    if (v.is(Kind::Int) || v.is(Kind::BigInt) || v.is(Kind::Float)) return PyValue(TRY(py_to_f64(v)));
    const std::string text = py_str(v);
    PyResult<ExprRef> e = symparse_expression(text, {});
    if (!e.ok()) return value_error(e.error().message);
    // No symbol has a value here, so text with a free variable such as x + 1 ends in the error
    // below.
    SymF64<EvalFailure> x = sym_const_f64(*e.value(), sym_no_symbols);
    if (!x.ok() || !std::isfinite(x.value)) return value_error(py_repr(PyValue(text)) + " is not a finite real number");
    return PyValue(x.value);
}

// The variable is x unless a second argument names one. That name is converted first because the
// reader needs it, so a bad name is reported before bad text.
PyValueResult poly_of(std::span<const PyValue> args) {
    const std::string var = args.size() > 1 ? TRY(sym_variable_name(args[1])) : std::string("x");
    const PyValue text = TRY(registry_arg(args, 0, "text", "poly_of"));
    const PyValue read = TRY(calc_expr_arg(text, VariableNames{var}));
    const ExprRef e = TRY(sym_value_to_expr(read));
    PolyReading p = sym_poly_coeffs_rational(e, var);
    // Tested before p.poly, so that an expression flagged as no polynomial gets this message even
    // when p.poly is empty too.
    if (p.not_polynomial) return value_error("this capability needs a polynomial");
    if (!p.poly) return value_error("the polynomial needs rational coefficients");
    return sym_poly_to_value(std::move(*p.poly));
}

// Both arguments are fetched before either is converted, so a missing names is reported ahead of a
// bad e.
PyValueResult compile(std::span<const PyValue> args) {
    const PyValue e = TRY(registry_arg(args, 0, "e", "_compile"));
    const PyValue names = TRY(registry_arg(args, 1, "names", "_compile"));
    const ExprRef expr = TRY(sym_value_to_expr(e));
    const VariableNames list = TRY(sym_variable_names_from_value(names));
    return sym_lambdify(expr, list, LambdifyMode::MultiPrecision);
}

// Takes the first derivative in x at a: x**2 at 3 gives 6. The point is converted before the text
// is read, so a bad a is reported ahead of bad text.
PyValueResult mp_diff(std::span<const PyValue> args) {
    const PyValue text = TRY(registry_arg(args, 0, "text", "_mp_diff"));
    const double a = TRY(number_arg(args, 1, "a", "_mp_diff"));
    const PyValue read = TRY(calc_expr_arg(text, nullptr));
    const ExprRef e = TRY(sym_value_to_expr(read));
    EvalResult<double> d = calc_nth_derivative(*e, "x", 1, a);
    if (!d.ok()) return sym_not_defined_error(d.error());
    return PyValue(d.value());
}

// "parse_expr", "_parse_expr" and "_parse_cached" read alike; nothing is cached.
template <const char* Routine>
PyValueResult parse_expr(std::span<const PyValue> args) {
    const PyValue text = TRY(registry_arg(args, 0, "text", Routine));
    return calc_expr_arg(text, optional_arg(args, 1));
}
// A string literal cannot be a template argument, so each name is an array at namespace scope. It
// reaches the missing argument message of its own instance of parse_expr.
constexpr char kParseExpr[] = "parse_expr";
constexpr char kParseExprPrivate[] = "_parse_expr";
constexpr char kParseCached[] = "_parse_cached";

// A check with no result of its own: a failure passes to the caller through TRY, success returns a
// default PyValue. e is converted last, after both bounds, so a bad bound is reported first.
PyValueResult continuous_on(std::span<const PyValue> args) {
    const PyValue e = TRY(registry_arg(args, 0, "e", "continuous_on"));
    const PyValue var_value = TRY(registry_arg(args, 1, "var", "continuous_on"));
    const std::string var = TRY(sym_variable_name(var_value));
    const double a = TRY(number_arg(args, 2, "a", "continuous_on"));
    const double b = TRY(number_arg(args, 3, "b", "continuous_on"));
    const ExprRef expr = TRY(sym_value_to_expr(e));
    TRY(calc_continuous_on(expr, var, a, b));
    return PyValue();
}

PyValueResult real_roots_in(std::span<const PyValue> args) {
    const PyValue p_value = TRY(registry_arg(args, 0, "p", "real_roots_in"));
    const Poly p = TRY(sym_value_to_poly(p_value));
    const double a = TRY(number_arg(args, 1, "a", "real_roots_in"));
    const double b = TRY(number_arg(args, 2, "b", "real_roots_in"));
    return calc_real_roots_in(p, a, b);
}

PyValueResult verify_ratio(std::span<const PyValue> args) {
    const PyValue inputs = TRY(registry_arg(args, 0, "i", "_verify_ratio"));
    const PyValue outputs = TRY(registry_arg(args, 1, "o", "_verify_ratio"));
    return calc_verify_ratio(inputs, outputs);
}

PyValueResult improper_integral(std::span<const PyValue> args) {
    const PyValue f = TRY(registry_arg(args, 0, "f", "improper_integral"));
    const double a = TRY(number_arg(args, 1, "a", "improper_integral"));
    return calc_improper_integral(f, a);
}

// In byte order of the names, as the header promises; the underscore sorts before lower-case
// letters, which puts those names first. A new routine must go in at its sorted place.
constexpr HwNamedRoutine kRoutines[] = {
    {"_compile", compile},
    {"_gl", gauss_legendre},
    {"_mp_diff", mp_diff},
    {"_nsum", nsum},
    {"_parse_cached", parse_expr<kParseCached>},
    {"_parse_expr", parse_expr<kParseExprPrivate>},
    {"_verify_ratio", verify_ratio},
    {"at", at},
    {"continuous_on", continuous_on},
    {"fx", fx},
    {"improper_integral", improper_integral},
    {"number", number},
    {"parse_expr", parse_expr<kParseExpr>},
    {"poly_of", poly_of},
    {"quad", quad},
    {"real_roots_in", real_roots_in},
    {"show", show},
};

}  // namespace

// The span looks into a constant array that lives as long as the program, so callers may keep it.
std::span<const HwNamedRoutine> hw_calculus_routines() { return kRoutines; }

}  // namespace wy
