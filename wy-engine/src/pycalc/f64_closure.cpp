// The double-valued function of a typed formula: its arguments bound to the
// names by position, the value checked to be finite.
#include <cmath>

#include "py/callable.hpp"
#include "pycalc/arguments.hpp"
#include "pysym/lambdify.hpp"
#include "sym/expr.hpp"

namespace wy {

namespace {

// Immutable after creation.
class F64Closure final : public PyCallable {
public:
    F64Closure(VariableNames names, ExprRef e) : names_(std::move(names)), e_(std::move(e)) {}

    PyValueResult call(std::span<const PyValue> args) override {
        // Extra arguments are converted, not used; a name without one has no value.
        const std::vector<double> values = TRY(py_values_to_f64(args));
        SymF64<EvalFailure> r = sym_eval_f64_values(*e_, sym_positional_lookup(names_, values), true);
        if (!r.ok()) return sym_not_defined_error(*r.failure);
        if (!std::isfinite(r.value)) return value_error("the expression is not finite there");
        return PyValue(r.value);
    }

private:
    VariableNames names_;
    ExprRef e_;
};

}  // namespace

PyValueResult calc_check_expr_vars(ExprRef e, VariableNames names) {
    TRY(sym_check_callable_expr(*e, names));
    return PyValue(Kind::Function, new F64Closure(std::move(names), std::move(e)));
}

}  // namespace wy
