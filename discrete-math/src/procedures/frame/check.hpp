#pragma once
// A capability's check: it confirms the body's answer by another route, reading
// the inputs dict ({symbol: value}; an optional input that was not given is
// absent) and the body's result dict. It delivers its value in one of three
// ways, and the check function's return type says which, so a check can never
// be read by the wrong rule:
//
//   VerdictCheck  PyValueResult                True confirms (residual 0), False or None
//                                              rejects (1), another value is its float().
//                                              An error rejects (1), except Unsupported (the
//                                              work limit, a size the runtime refuses): the
//                                              check could not decide (NaN).
//   NumberCheck   PyResult<NumberResidual>     the residual as a runtime number; any error,
//                                              or a value that is no number, gives NaN.
//   FloatCheck    double                       the residual itself; it never fails.
//
//   PyValueResult check_pell_equation(const PyValue& inputs, const PyValue& outputs);   // a verdict
//   double check_cf_rational(const PyValue& inputs, const PyValue& outputs);            // a residual
#include <string>
#include <variant>

#include "py/value.hpp"

namespace wy::dm {

// The value a number check returns: the residual as a runtime number.
struct NumberResidual {
    PyValue value;
};

using VerdictCheck = PyValueResult (*)(const PyValue& inputs, const PyValue& outputs);
using NumberCheck = PyResult<NumberResidual> (*)(const PyValue& inputs, const PyValue& outputs);
using FloatCheck = double (*)(const PyValue& inputs, const PyValue& outputs);

class Check {
public:
    constexpr Check(VerdictCheck f) : f_(f) {}
    constexpr Check(NumberCheck f) : f_(f) {}
    constexpr Check(FloatCheck f) : f_(f) {}

    // The residual by the check's own rule. A value the rule cannot read, and an
    // error that leaves the check undecided, write the line "check error: {error}"
    // to standard error under WY_DEBUG.
    double residual(const PyValue& inputs, const PyValue& outputs) const;

private:
    std::variant<VerdictCheck, NumberCheck, FloatCheck> f_;
};

// A check's value read as the residual, by the rule of its kind (the table above).
double check_residual(const PyValueResult& verdict);
double check_residual(const PyResult<NumberResidual>& number);
inline double check_residual(double residual) { return residual; }

// For number and float checks that decide by a yes or no: True 0.0, False 1.0.
// An error rejects (1.0), except Unsupported, which number_residual hands on
// and float_residual reads as NaN (with the "check error" line).
PyResult<NumberResidual> number_residual(PyResult<bool> verdict);
double float_residual(PyResult<bool> verdict);

// Writes "check error: {error}" when WY_DEBUG is present (its value does not matter).
void check_error_line(const PyError& e);
// Writes one whole line to standard error when WY_DEBUG is present.
void debug_line(const std::string& text);

}  // namespace wy::dm
