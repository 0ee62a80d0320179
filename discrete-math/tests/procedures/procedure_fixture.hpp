#pragma once
// What the procedure tests share: builders for runtime values and input maps,
// a printer for results, and a capability's check run through its procedure
// row and the finishing protocol, so a test can hand a check an answer no body
// would give and read the residual.
//
//   residual_of("integer_sqrt", int_inputs({{"n", 1000}}), D({{"isqrt", 31}, ...}))  -> 0.0
//   show(egcd_result)                                                        -> "Value(\"...\")" for an error
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "procedures/frame/finish.hpp"
#include "procedures/number_theory/convergent.hpp"
#include "procedures/shared/euclid.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/number_theory/number_theory.hpp"
#include "procedures/representations/representations.hpp"
#include "procedures/runner.hpp"

namespace wy::dm::testing {

// ---- values ----

inline PyValue L(std::initializer_list<PyValue> xs) { return py_list_from_vec(xs); }
inline PyValue ints(std::initializer_list<int64_t> xs) { return py_list_from_vec(std::vector<PyValue>(xs.begin(), xs.end())); }
inline PyValue big(const char* decimal) { return py_int_from_bigint(mpz_class(decimal)); }
// A dict with str keys, in order.
inline PyValue D(std::initializer_list<std::pair<std::string_view, PyValue>> xs) { return make_dict(xs); }
// A list of lists of values, e.g. nested({{2, 3}, {5, 1}}).
inline PyValue nested(std::initializer_list<std::initializer_list<PyValue>> rows) {
    std::vector<PyValue> items;
    for (auto row : rows) items.push_back(make_list(row));
    return py_list_from_vec(std::move(items));
}

// ---- input maps, as the runner receives them ----

inline InputMap int_inputs(std::initializer_list<std::pair<const char*, int64_t>> items) {
    InputMap m;
    for (const auto& [k, v] : items) m[k] = CoercedInput{CoercedInput::Integer{v}};
    return m;
}
inline InputMap integer_input(const std::string& symbol, int64_t value) { return int_inputs({{symbol.c_str(), value}}); }

// ---- results ----

// The repr of a value, or the debug text of an error ("Index", "Value(\"...\")").
inline std::string show(const PyValue& v) { return py_repr(v); }
inline std::string show(const PyValueResult& r) { return r.ok() ? py_repr(r.value()) : py_error_debug_fmt(r.error()); }
inline std::string show(const PyResult<NumberResidual>& r) {
    return r.ok() ? py_repr(r.value().value) : py_error_debug_fmt(r.error());
}

// A Bézout triple and a convergent written as the tuples (g, x, y) and (p, q).
inline std::string show(const PyResult<Bezout>& r) {
    if (!r.ok()) return py_error_debug_fmt(r.error());
    return show(make_tuple({r.value().g, r.value().x, r.value().y}));
}
inline std::string show(const PyResult<Convergent>& r) {
    if (!r.ok()) return py_error_debug_fmt(r.error());
    return show(make_tuple({r.value().p, r.value().q}));
}

// The body's error message, or "(no error)".
inline std::string error_message(const PyValueResult& r) { return r.ok() ? "(no error)" : r.error().message; }

// The Value error a body refuses with, "(no refusal)", or "(not a Value error)".
inline std::string refusal_of(const PyValueResult& r) {
    if (r.ok()) return "(no refusal)";
    if (r.error().kind != ErrorKind::Value) return "(not a Value error)";
    return r.error().message;
}

// The residual that the capability's check gives these outputs for these
// inputs, through the finishing protocol; -1 when it gives no outputs.
inline double residual_of(std::string_view key, const InputMap& inputs, const PyValue& outputs) {
    const ProcedureRow* procedure = find_procedure(key);
    if (!procedure) return -2;
    RunOutcome out;
    finish(out, outputs, inputs, procedure->check);
    return out.kind == RunOutcome::Kind::RUN_OUTPUTS ? out.residual : -1.0;
}

}  // namespace wy::dm::testing
