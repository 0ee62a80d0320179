// Function values compiled from expressions: the checks at creation, the two
// roads of a call and their messages.
#include "pysym/lambdify.hpp"

#include <algorithm>

#include "py/callable.hpp"
#include "pympf/eval_expr.hpp"
#include "pympf/precision.hpp"
#include "sym/expr.hpp"

namespace wy {

namespace {

// Used only in multi-precision mode; in double mode the same failure is reported through
// sym_not_defined_error.
PyError not_real() { return value_error("the expression is not real there"); }

// Immutable after creation; calls only read it.
class ExpressionFunction final : public PyCallable {
public:
    // Checks nothing itself: sym_lambdify has to run sym_check_callable_expr first.
    ExpressionFunction(std::vector<std::string> names, ExprRef e, uint64_t exact_bits, LambdifyMode mode)
        : names_(std::move(names)), e_(std::move(e)), exact_bits_(exact_bits), mode_(mode) {}

    // A function made at 100 bits but called at 53 answers with a float; one made at 53 and called
    // at 100 answers with an mpf.
    PyValueResult call(std::span<const PyValue> args) override {
        // The road is chosen by the precision of the call, not of the creation.
        if (mode_ == LambdifyMode::MultiPrecision && working_precision() > FLOAT_MODE_BITS) return call_mp(args);
        return call_f64(args);
    }

private:
    // Surplus arguments are converted too, so one that is no number fails the call even if no name
    // is bound to it.
    PyValueResult call_mp(std::span<const PyValue> args) const {
        std::vector<MpNumber> values;
        values.reserve(args.size());
        for (const PyValue& a : args) {
            std::optional<MpNumber> v = mpf_from_value(a);
            if (!v) return type_error("a number is required");
            values.push_back(std::move(*v));
        }
        // The lookup hands out pointers into values, so the vector must be complete before this
        // point and stay unchanged until the evaluation ends. A null pointer means that the name
        // has no value.
        MpLookup lookup = [&](std::string_view name) -> mpfr_srcptr {
            auto i = sym_bound_position(names_, name, values.size());
            return i ? values[*i].get() : nullptr;
        };
        // Two precisions meet here: exact numbers use the bits stored at creation, while the
        // working precision is that of the call.
        EvalResult<MpNumber> r = mpf_eval_expr(*e_, lookup, static_cast<mpfr_prec_t>(exact_bits_));
        if (!r.ok()) return r.error() == EvalFailure::NotReal ? not_real() : sym_not_defined_error(r.error());
        return mpf_to_value(std::move(r).value());
    }

    PyValueResult call_f64(std::span<const PyValue> args) const {
        const std::vector<double> values = TRY(py_values_to_f64(args));
        // The lookup refers to the local vector and does not copy it, so it must not leave this
        // call.
        const SymLookup lookup = sym_positional_lookup(names_, values);
        bool mp = mode_ == LambdifyMode::MultiPrecision;
        // Multi-precision mode at 53 bits or fewer uses the evaluator that N() uses, not the one
        // of double mode, so the two modes can differ on the same float arguments.
        SymF64<EvalFailure> r = mp ? sym_const_f64(*e_, lookup) : sym_eval_f64_values(*e_, lookup, false);
        if (!r.ok()) return mp && *r.failure == EvalFailure::NotReal ? not_real() : sym_not_defined_error(*r.failure);
        return PyValue(r.value);
    }

    // The order is the binding order: argument i belongs to names_[i].
    std::vector<std::string> names_;
    ExprRef e_;
    uint64_t exact_bits_;
    LambdifyMode mode_;
};

}  // namespace

// Runs before a function exists, so an unknown variable is reported at creation and not at the
// first call. With no names, only an expression without free symbols passes.
PyStatus sym_check_callable_expr(const ExprNode& e, std::span<const std::string> names) {
    for (const std::string& s : sym_free_symbols(e))
        if (std::find(names.begin(), names.end(), s) == names.end()) return value_error("unexpected variable " + s);
    if (auto undefined = sym_find_undefined_name(e)) return value_error("cannot evaluate " + std::string(*undefined));
    return {};
}

// The check borrows names before they are moved into the function, and a refusal returns before
// anything is allocated. The working precision read here stays fixed for the function's exact
// numbers.
PyValueResult sym_lambdify(const ExprRef& e, std::vector<std::string> names, LambdifyMode mode) {
    TRY(sym_check_callable_expr(*e, names));
    return PyValue(Kind::Function, new ExpressionFunction(std::move(names), e, working_precision(), mode));
}

// With names x, y, x and a bound of 1, x gives 0 and y gives nothing. The search can stop at the
// first match even when it is out of bounds, since a later one would lie further out.
std::optional<size_t> sym_bound_position(std::span<const std::string> names, std::string_view name, size_t bound) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i < bound ? std::optional<size_t>(i) : std::nullopt;
    return std::nullopt;
}

PyResult<std::vector<double>> py_values_to_f64(std::span<const PyValue> args) {
    std::vector<double> values;
    values.reserve(args.size());
    for (const PyValue& a : args) values.push_back(TRY(py_to_f64(a)));
    return values;
}

// The lambda copies only the span, which still points at the caller's strings, and keeps a
// reference to values; a temporary passed for either would dangle.
SymLookup sym_positional_lookup(std::span<const std::string> names, const std::vector<double>& values) {
    return [names, &values](std::string_view name) -> std::optional<double> {
        auto i = sym_bound_position(names, name, values.size());
        if (!i) return std::nullopt;
        return values[*i];
    };
}

PyError sym_not_defined_error(EvalFailure f) {
    return value_error("the expression is not defined there (" + std::string(sym_eval_failure_text(f)) + ")");
}

}  // namespace wy
