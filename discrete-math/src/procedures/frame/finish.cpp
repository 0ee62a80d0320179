/*
 * Carries a body's result to the RunOutcome: errors and values that are no dict end early, and a
 * dict is converted to outputs, then checked, then stored with its residual. The overload taking a
 * Check wraps it in a function and joins the other, so both follow one path. A failing residual
 * still gives a solved outcome; the number travels with it for the reader to judge.
 */
#include "procedures/frame/finish.hpp"

#include <cmath>
#include <string>

#include "num/number_text.hpp"
#include "py/exchange.hpp"
#include "py/text.hpp"

namespace wy::dm {

namespace {

using Outputs = std::vector<std::pair<std::string, JsonValue>>;

// Taken before the check runs: the check shares the dict's contents, so what it
// does to them never reaches the answer.
Outputs outputs_of(const PyValue& dict) {
    Outputs outputs;
    for (const auto& [k, v] : dict.dict_items()) outputs.emplace_back(py_str(k), py_to_json(v));
    return outputs;
}

}  // namespace

void finish(RunOutcome& out, PyValueResult result, const InputMap& inputs, const Check& check) {
    // The inputs dict is built inside the lambda, so a result that never reaches its check costs
    // no conversion. Capturing by reference is sound because the lambda is used only during this
    // call.
    finish(out, std::move(result), [&](const PyValue& outputs) { return check.residual(inputs_dict(inputs), outputs); });
}

void finish(RunOutcome& out, PyValueResult result, const std::function<double(const PyValue& outputs)>& residual) {
    if (!result.ok()) {
        const PyError& e = result.error();
        if (e.kind == ErrorKind::Value) {
            out = RunOutcome::invalid_input(e.message);
        } else {
            out = RunOutcome::no_answer();
            debug_line("internal error: " + py_error_debug_fmt(e));
        }
        return;
    }
    const PyValue& dict = result.value();
    if (!dict.is(Kind::Dict)) {
        out = RunOutcome::no_answer();
        return;
    }
    Outputs outputs = outputs_of(dict);
    const double r = residual(dict);
    // Written as a negation because each comparison with NaN is false: r > 1e-9 would let an
    // undecided check pass without a line.
    if (!(r <= 1e-9)) debug_line("check failed: residual " + residual_text(r));
    out = RunOutcome::solved(std::move(outputs), r);
}

PyValue inputs_dict(const InputMap& inputs, std::string_view leave_out) {
    std::vector<std::pair<PyValue, PyValue>> pairs;
    pairs.reserve(inputs.size());
    for (const auto& [symbol, value] : inputs)
        if (leave_out.empty() || symbol != leave_out) pairs.emplace_back(PyValue(symbol), py_from_input(value));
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
        // The exponent is the decimal place of the first digit: for 2e-9 it is -9 with digits "2",
        // so eight zeros follow the point, giving 0.000000002.
        s += "0." + std::string(static_cast<size_t>(-e - 1), '0') + d.digits;
    } else if (e + 1 < k) {
        // The point falls inside the digits: 12.5 has digits "125" and exponent 1, so two digits
        // stand before it.
        s += d.digits.substr(0, static_cast<size_t>(e) + 1) + "." + d.digits.substr(static_cast<size_t>(e) + 1);
    } else {
        // A whole number is padded with zeros: 1500 has digits "15" and exponent 3, so two are
        // added.
        s += d.digits + std::string(static_cast<size_t>(e + 1 - k), '0');
    }
    return s;
}

}  // namespace wy::dm
