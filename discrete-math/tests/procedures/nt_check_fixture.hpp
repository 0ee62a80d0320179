#pragma once
// Runs a capability's finishing function on a result dict written by hand, so
// a test can hand a check a wrong answer and read the residual it gives.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "procedures/frame/prelude.hpp"
#include "procedures/procedures.hpp"

namespace wy::dm::testing {

// The input map of one integer input.
inline InputMap integer_input(const std::string& symbol, int64_t value) {
    return {{symbol, CoercedInput{CoercedInput::Integer{value}}}};
}

// The inputs dict a check reads: {symbol: value}.
inline PyValue int_inputs(const char* symbol, const PyValue& value) { return make_dict({{symbol, value}}); }

// The residual the finishing function gives for this result dict.
inline double residual(Finish finish, const PyValue& outputs, const InputMap& inputs) {
    RunOutcome out;
    finish(out, PyValueResult(outputs), inputs);
    return out.kind == RunOutcome::Kind::RUN_OUTPUTS ? out.residual : -1.0;
}

// A list of lists of values, e.g. nested({{2, 3}, {5, 1}}).
inline PyValue nested(std::initializer_list<std::initializer_list<PyValue>> rows) {
    std::vector<PyValue> items;
    for (auto row : rows) items.push_back(make_list(row));
    return py_list_from_vec(std::move(items));
}

// The body's error message, or "(no error)".
inline std::string error_message(const PyValueResult& r) { return r.ok() ? "(no error)" : r.error().message; }

}  // namespace wy::dm::testing
