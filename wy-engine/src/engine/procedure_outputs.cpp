// A procedure that is not native: its outputs are expressions over the numeric
// inputs, and its equations check them.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/procedure_path.hpp"
#include "engine/relation_solver.hpp"
#include "expr/bounds.hpp"
#include "num/number_text.hpp"

namespace wy {

namespace {

// Evaluates the output expressions one by one, then measures how well the equations hold with
// those results added, and hands both to answer_from_outputs. A failed evaluation, a complex
// result or an underflow ends the call with its own answer before the equations are looked at.
// Outputs cannot build on one another: they are evaluated against `numbers`, while results go into
// `with_outputs`, which only the equations read.
bool zero_or_subnormal(double x) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return ((bits >> 52) & 0x7ff) == 0;
}

// The largest relative mismatch of the equations; +infinity when a side fails
// to evaluate, 0 without equations.
double equations_residual(const Procedure& p, const RelEnv& env) {
    double residual = 0;
    for (const Equation& eq : p.equations) {
        auto l = expr_eval(eq.lhs, env);
        auto r = expr_eval(eq.rhs, env);
        if (!l.ok() || !r.ok()) return INFINITY;
        double diff = expr_hypot(l.value().re - r.value().re, l.value().im - r.value().im);
        // The floor of 1 makes the comparison absolute for small sides: 1e-10 against 0 gives
        // 1e-10, not 1. Sides of 200 and 202 give 2 / 402, about 0.005.
        double scale = std::fmax(expr_hypot(l.value().re, l.value().im) + expr_hypot(r.value().re, r.value().im), 1);
        double ratio = diff / scale;
        if (!std::isnan(ratio)) residual = std::fmax(residual, ratio);
    }
    return residual;
}

}  // namespace

void engine_procedure_outputs(Answer& out, const ModelPack& pack, const Procedure& p, const NamedNumbers& si,
                              const std::vector<std::string>& number_names, const RelEnv& numbers, const NamedTexts& texts) {
    std::vector<AnswerValue> values;
    RelEnv with_outputs = numbers;
    for (const OutputDecl& o : p.outputs) {
        if (!o.expr) continue;
        auto z = expr_eval(*o.expr, numbers);
        if (!z.ok()) {
            answer_internal_error(out);
            return;
        }
        double re = z.value().re, im = z.value().im;
        if (std::isfinite(re) && std::isfinite(im)) {
            // An imaginary part this small counts as rounding noise and is dropped: up to 1e-9
            // beside a real part of 1000, up to 1e-12 beside one below 1.
            if (std::fabs(im) > std::fmax(std::fabs(re), 1) * 1e-12) {
                answer_invalid_input(out, p, si, o.symbol + " has no real value for these inputs");
                return;
            }
            if (zero_or_subnormal(re)) {
                auto l = expr_log10_magnitude(*o.expr, numbers);
                // A double of 0 may be exact or underflowed, so the magnitude is taken again as a
                // logarithm. Only a finite one below -307 is refused; otherwise the value stands.
                if (l && std::isfinite(*l) && *l < -307) {
                    answer_invalid_input(out, p, si,
                                         "with these inputs, " + o.symbol + " comes out at about 1e" +
                                             engine_floor_text(*l) +
                                             ", smaller than the smallest number this program can represent (about 1e-308): "
                                             "it is effectively zero");
                    return;
                }
            }
        }
        // Adding 0.0 turns -0.0 into 0.0, so no minus sign shows on a zero.
        JsonValue value = std::isfinite(re) ? JsonValue::number(num_json_float(re + 0.0)) : JsonValue::null();
        values.push_back({o.symbol, std::move(value), pack_kind_unit(pack, o.kind)});
        with_outputs[o.symbol] = std::isfinite(re) ? re : NAN;
    }
    double residual = equations_residual(p, with_outputs);
    answer_from_outputs(out, p, std::move(values), si, number_names, residual, numbers, texts, pack);
}

}  // namespace wy
