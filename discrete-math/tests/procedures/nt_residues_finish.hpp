#pragma once
// Runs a finishing function on a hand-made result dict, so a check can be shown
// outputs that no body would give.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "procedures/frame/prelude.hpp"
#include "procedures/procedures.hpp"

namespace wy::dm::testing {

// Integer inputs by symbol.
inline InputMap int_inputs(std::initializer_list<std::pair<const char*, int64_t>> items) {
    InputMap m;
    for (const auto& [k, v] : items) m[k] = CoercedInput{CoercedInput::Integer{v}};
    return m;
}

// The residual the finishing function gives for these outputs.
inline double residual_of(Finish finish, const InputMap& inputs, const PyValue& outputs) {
    RunOutcome out;
    finish(out, outputs, inputs);
    return out.kind == RunOutcome::Kind::RUN_OUTPUTS ? out.residual : -1.0;
}

// The Value error a body refuses with, or "(no refusal)".
inline std::string refusal_of(const PyValueResult& r) {
    if (r.ok()) return "(no refusal)";
    if (r.error().kind != ErrorKind::Value) return "(not a Value error)";
    return r.error().message;
}

inline PyValue ints(std::initializer_list<int64_t> xs) {
    std::vector<PyValue> items(xs.begin(), xs.end());
    return py_list_from_vec(std::move(items));
}

}  // namespace wy::dm::testing
