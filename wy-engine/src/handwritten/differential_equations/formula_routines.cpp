// The formula readers of the differential-equation model: the names argument
// (position 1, default t and y) is read before the text (position 0).
#include "handwritten/differential_equations/routines.hpp"

#include "pycalc/arguments.hpp"
#include "pysym/pysym.hpp"

namespace wy {

namespace {

// Gives null when args ends before index, so calc_names_or_ty can fall back to its default names.
// The pointer refers into the caller's span and must not outlive that storage.
const PyValue* formula_optional_arg(std::span<const PyValue> args, size_t index) {
    return index < args.size() ? &args[index] : nullptr;
}

PyValueResult fn(std::span<const PyValue> args) {
    VariableNames names = TRY(calc_names_or_ty(formula_optional_arg(args, 1)));
    const PyValue text = TRY(registry_arg(args, 0, "text", "_fn"));
    ExprRef e = TRY(calc_formula_arg(text, names));
    return calc_check_expr_vars(std::move(e), std::move(names));
}

// Takes an expression value instead of text, and converts it before reading the names, the reverse
// of fn: when both arguments are bad, the error about e is the one reported.
PyValueResult compile_float(std::span<const PyValue> args) {
    const PyValue v = TRY(registry_arg(args, 0, "e", "compile_float"));
    ExprRef e = TRY(sym_value_to_expr(v));
    VariableNames names = TRY(calc_names_or_ty(formula_optional_arg(args, 1)));
    return calc_check_expr_vars(std::move(e), std::move(names));
}

// Stops after parsing: the expression goes back as a value without the calc_check_expr_vars step
// that ends fn and compile_float.
PyValueResult parse_text(std::span<const PyValue> args) {
    const VariableNames names = TRY(calc_names_or_ty(formula_optional_arg(args, 1)));
    const PyValue text = TRY(registry_arg(args, 0, "text", "parse_text"));
    ExprRef e = TRY(calc_formula_arg(text, names));
    return sym_expr_to_value(std::move(e));
}

// Has static storage, so the span handed out by hw_ode_formula_routines stays valid for the whole
// run.
constexpr HwNamedRoutine kFormulaRoutines[] = {
    {"_fn", fn},
    {"compile_float", compile_float},
    {"parse_text", parse_text},
};

}  // namespace

std::span<const HwNamedRoutine> hw_ode_formula_routines() { return kFormulaRoutines; }

}  // namespace wy
