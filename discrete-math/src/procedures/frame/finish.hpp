#pragma once
// The finishing protocol shared by every capability: the body's result becomes
// the RunOutcome the engine reads.
//
//   a Value error           -> RUN_INVALID_INPUT with its message (what the user reads)
//   any other error         -> RUN_NO_ANSWER ("internal error: ..." under WY_DEBUG)
//   a value that is no dict -> RUN_NO_ANSWER
//   a dict                  -> its entries as outputs, plus the residual of the
//                              capability's own check (0 confirms; the engine shows
//                              the answer only when the residual is at most 1e-9)
#include <functional>
#include <string>
#include <string_view>

#include "input/records.hpp"
#include "pack/native_runner.hpp"
#include "procedures/frame/check.hpp"
#include "py/value.hpp"

namespace wy::dm {

// Fills `out` from the body's result; the check runs only on a result dict, and
// a residual above 1e-9 (or NaN) writes "check failed: residual {r}" under WY_DEBUG.
void finish(RunOutcome& out, PyValueResult result, const InputMap& inputs, const Check& check);

// The same protocol, the residual of a result dict given by `residual` (a check
// that reads more than the inputs dict).
void finish(RunOutcome& out, PyValueResult result, const std::function<double(const PyValue& outputs)>& residual);

// The dict of the given inputs that a check reads; without the input
// `leave_out` when one is named (a check that is handed it another way).
PyValue inputs_dict(const InputMap& inputs, std::string_view leave_out = {});

// The residual as the diagnostic line writes it: shortest digits, never an
// exponent ("1", "0.5", "0.000000002", "NaN", "inf").
std::string residual_text(double r);

}  // namespace wy::dm
