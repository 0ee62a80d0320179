#pragma once
// The finishing protocol shared by every capability: the body's result becomes
// the RunOutcome the engine reads.
//
//   a Value error        -> RUN_INVALID_INPUT with its message (what the user reads)
//   any other error      -> RUN_NO_ANSWER ("internal error: ..." under WY_DEBUG)
//   a value that is no dict -> RUN_NO_ANSWER
//   a dict               -> its entries as outputs, plus the residual of the
//                           capability's own check (0 confirms; the engine shows
//                           the answer only when the residual is at most 1e-9)
//
// A check receives a dict of the given inputs (symbol -> runtime value; absent
// optional inputs are absent) and the body's result dict, and delivers its
// verdict in one of three forms.
#include "input/records.hpp"
#include "pack/native_runner.hpp"
#include "py/value.hpp"

namespace wy::dm {

// A verdict (True, False, None) or a number; an error counts as a rejection
// (residual 1), except Unsupported (the work limit, a size the runtime refuses),
// which means the check could not decide (NaN).
using ValueCheck = PyValueResult (*)(const PyValue& inputs, const PyValue& outputs);
// The residual as a runtime number; any error, or a value that is no number, gives NaN.
using NumberCheck = PyValueResult (*)(const PyValue& inputs, const PyValue& outputs);
// The residual as a double; it never fails.
using FloatCheck = double (*)(const PyValue& inputs, const PyValue& outputs);

void finish_with_value_check(RunOutcome& out, PyValueResult result, const InputMap& inputs, ValueCheck check);
void finish_with_number_check(RunOutcome& out, PyValueResult result, const InputMap& inputs, NumberCheck check);
void finish_with_float_check(RunOutcome& out, PyValueResult result, const InputMap& inputs, FloatCheck check);

// The residual of a form-V verdict: True 0, False or None 1, another value its
// float(); an error 1, except Unsupported, which gives NaN (with the "check
// error" line under WY_DEBUG). For the float-form checks that guard their own steps.
double value_check_residual(const PyValueResult& verdict);

// The dict of the given inputs that a check reads.
PyValue inputs_dict(const InputMap& inputs);

// The residual as the diagnostic line writes it: shortest digits, never an
// exponent ("1", "0.5", "0.000000002", "NaN", "inf").
std::string residual_text(double r);

}  // namespace wy::dm
