/*
 * Turns what a check hands back into one double that finish holds against its threshold: 0
 * confirms, 1 rejects, NaN leaves the answer undecided. Check::residual calls the stored function
 * and chooses the reading by the pointer's kind, while number_residual and float_residual serve
 * checks that reach a yes or no but must return a number. Diagnostics go through debug_line, which
 * stays silent unless WY_DEBUG is present.
 */
#include "procedures/frame/check.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include "py/builtins_numeric.hpp"

namespace wy::dm {

namespace {

// WY_DEBUG is read each time: only its presence counts, the empty value included.
bool debug_on() { return std::getenv("WY_DEBUG") != nullptr; }

// A verdict value as a residual: identity tests first, so the int 1 is not True.
double residual_of_value(const PyValue& v) {
    // float(True) would be 1.0, which reads as a rejection, so a bool is turned round before
    // py_float can see it.
    if (v.is(Kind::Bool)) return v.bool_value() ? 0.0 : 1.0;
    if (v.is_none()) return 1.0;
    auto f = py_float(v);
    if (!f.ok()) {
        check_error_line(f.error());
        return NAN;
    }
    return f.value().float_value();
}

double verdict_residual(const PyValueResult& verdict) {
    if (verdict.ok()) return residual_of_value(verdict.value());
    // Hitting a limit says nothing about the answer, so it must not fall through to the 1.0 that
    // other errors get.
    if (verdict.error().kind == ErrorKind::Unsupported) {
        check_error_line(verdict.error());
        return NAN;
    }
    return 1.0;
}

double number_check_residual(const PyResult<NumberResidual>& r) {
    if (!r.ok()) {
        check_error_line(r.error());
        return NAN;
    }
    auto f = py_to_f64(r.value().value);
    if (!f.ok()) {
        check_error_line(f.error());
        return NAN;
    }
    return f.value();
}

}  // namespace

void debug_line(const std::string& text) {
    if (!debug_on()) return;
    // One whole line per write, so concurrent computations never interleave within a line.
    std::string line = text + "\n";
    ssize_t ignored = ::write(2, line.data(), line.size());
    (void)ignored;
}

void check_error_line(const PyError& e) { debug_line("check error: " + py_error_debug_fmt(e)); }

double check_residual(const PyValueResult& verdict) { return verdict_residual(verdict); }
double check_residual(const PyResult<NumberResidual>& number) { return number_check_residual(number); }

double Check::residual(const PyValue& inputs, const PyValue& outputs) const {
    if (auto* f = std::get_if<VerdictCheck>(&f_)) return verdict_residual((*f)(inputs, outputs));
    if (auto* f = std::get_if<NumberCheck>(&f_)) return number_check_residual((*f)(inputs, outputs));
    // FloatCheck is the one alternative left here, so std::get cannot throw.
    return std::get<FloatCheck>(f_)(inputs, outputs);
}

PyResult<NumberResidual> number_residual(PyResult<bool> verdict) {
    if (verdict.ok()) return NumberResidual{PyValue(verdict.value() ? 0.0 : 1.0)};
    // Handed on so that number_check_residual makes it NaN and writes the line; 1.0 here would
    // turn undecided into rejected.
    if (verdict.error().kind == ErrorKind::Unsupported) return std::move(verdict).error();
    return NumberResidual{PyValue(1.0)};
}

double float_residual(PyResult<bool> verdict) {
    if (verdict.ok()) return verdict.value() ? 0.0 : 1.0;
    if (verdict.error().kind == ErrorKind::Unsupported) {
        check_error_line(verdict.error());
        return NAN;
    }
    return 1.0;
}

}  // namespace wy::dm
