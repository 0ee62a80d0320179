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
        std::vector<double> values;
        values.reserve(args.size());
        for (const PyValue& a : args) values.push_back(TRY(py_to_f64(a)));
        // Extra arguments beyond the names are ignored; a name without one has no value.
        SymLookup lookup = [&](std::string_view name) -> std::optional<double> {
            auto i = sym_bound_position(names_, name, values.size());
            if (!i) return std::nullopt;
            return values[*i];
        };
        SymF64<EvalFailure> r = sym_eval_f64_values(*e_, lookup, true);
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
