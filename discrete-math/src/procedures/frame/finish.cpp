#include "procedures/frame/finish.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "num/number_text.hpp"
#include "py/builtins_numeric.hpp"
#include "py/exchange.hpp"
#include "py/text.hpp"

namespace wy::dm {

namespace {

// WY_DEBUG is read each time: only its presence counts, the empty value included.
bool debug_on() { return std::getenv("WY_DEBUG") != nullptr; }

// One whole line per write, so concurrent computations never interleave within a line.
void debug_line(const std::string& text) {
    std::string line = text + "\n";
    ssize_t ignored = ::write(2, line.data(), line.size());
    (void)ignored;
}

void check_error_line(const PyError& e) {
    if (debug_on()) debug_line("check error: " + py_error_debug_fmt(e));
}

// Classifies the body's result; fills `out` and returns false unless it is a dict.
bool classify(RunOutcome& out, const PyValueResult& result) {
    if (!result.ok()) {
        const PyError& e = result.error();
        if (e.kind == ErrorKind::Value) {
            out = RunOutcome::invalid_input(e.message);
        } else {
            out = RunOutcome::no_answer();
            if (debug_on()) debug_line("internal error: " + py_error_debug_fmt(e));
        }
        return false;
    }
    if (!result.value().is(Kind::Dict)) {
        out = RunOutcome::no_answer();
        return false;
    }
    return true;
}

using Outputs = std::vector<std::pair<std::string, JsonValue>>;

// Taken before the check runs: the check shares the dict's contents, so what it
// does to them never reaches the answer.
Outputs outputs_of(const PyValue& dict) {
    Outputs outputs;
    for (const auto& [k, v] : dict.dict_items()) outputs.emplace_back(py_str(k), py_to_json(v));
    return outputs;
}

void deliver(RunOutcome& out, Outputs outputs, double residual) {
    if (debug_on() && !(residual <= 1e-9)) debug_line("check failed: residual " + residual_text(residual));
    out = RunOutcome::solved(std::move(outputs), residual);
}

// A verdict value as a residual: identity tests first, so the int 1 is not True.
double residual_of_value(const PyValue& v) {
    if (v.is(Kind::Bool)) return v.bool_value() ? 0.0 : 1.0;
    if (v.is_none()) return 1.0;
    auto f = py_float(v);
    if (!f.ok()) {
        check_error_line(f.error());
        return NAN;
    }
    return f.value().float_value();
}

}  // namespace

double value_check_residual(const PyValueResult& verdict) {
    if (verdict.ok()) return residual_of_value(verdict.value());
    if (verdict.error().kind == ErrorKind::Unsupported) {
        check_error_line(verdict.error());
        return NAN;
    }
    return 1.0;
}

PyValue inputs_dict(const InputMap& inputs) {
    std::vector<std::pair<PyValue, PyValue>> pairs;
    pairs.reserve(inputs.size());
    for (const auto& [symbol, value] : inputs) pairs.emplace_back(PyValue(symbol), py_from_input(value));
    return py_dict_from_vec(std::move(pairs));
}

std::string residual_text(double r) {
    if (std::isnan(r)) return "NaN";
    if (std::isinf(r)) return r > 0 ? "inf" : "-inf";
    if (r == 0) return std::signbit(r) ? "-0" : "0";
    ShortestDigits d = num_shortest_digits(r);
    std::string s = std::signbit(r) ? "-" : "";
    int k = static_cast<int>(d.digits.size()), e = d.exponent;
    if (e < 0) {
        s += "0." + std::string(static_cast<size_t>(-e - 1), '0') + d.digits;
    } else if (e + 1 < k) {
        s += d.digits.substr(0, static_cast<size_t>(e) + 1) + "." + d.digits.substr(static_cast<size_t>(e) + 1);
    } else {
        s += d.digits + std::string(static_cast<size_t>(e + 1 - k), '0');
    }
    return s;
}

void finish_with_value_check(RunOutcome& out, PyValueResult result, const InputMap& inputs, ValueCheck check) {
    if (!classify(out, result)) return;
    const PyValue& dict = result.value();
    Outputs outputs = outputs_of(dict);
    deliver(out, std::move(outputs), value_check_residual(check(inputs_dict(inputs), dict)));
}

void finish_with_number_check(RunOutcome& out, PyValueResult result, const InputMap& inputs, NumberCheck check) {
    if (!classify(out, result)) return;
    const PyValue& dict = result.value();
    Outputs outputs = outputs_of(dict);
    PyValueResult value = check(inputs_dict(inputs), dict);
    double r = NAN;
    if (!value.ok()) {
        check_error_line(value.error());
    } else {
        auto f = py_to_f64(value.value());
        if (f.ok())
            r = f.value();
        else
            check_error_line(f.error());
    }
    deliver(out, std::move(outputs), r);
}

void finish_with_float_check(RunOutcome& out, PyValueResult result, const InputMap& inputs, FloatCheck check) {
    if (!classify(out, result)) return;
    const PyValue& dict = result.value();
    Outputs outputs = outputs_of(dict);
    deliver(out, std::move(outputs), check(inputs_dict(inputs), dict));
}

}  // namespace wy::dm
