// The procedure path: inputs read in list order, then required inputs, whole
// numbers, conditions, and the computation.
#include <cmath>
#include <set>

#include "coerce/coerce.hpp"
#include "engine/procedure_path.hpp"
#include "expr/rel_expr.hpp"
#include "num/int_text.hpp"
#include "text/utf8.hpp"
#include "units/units.hpp"
#include "text/echo.hpp"

namespace wy {

namespace {

// The working state of one call.
struct Reading {
    RelEnv numbers;                        // number-route inputs in coherent units
    std::vector<std::string> number_names;  // their names in first-given order
    // Number inputs are entered here as well as coerced ones, which lets the check for required
    // inputs look in this map alone.
    InputMap inputs;                       // what the runner reads
    NamedTexts texts;                      // text-valued inputs, in first-given order
    std::set<std::string> fractions;       // number-route inputs written with a fraction part
};

const InputDecl* find_decl(const Procedure& p, std::string_view symbol) {
    for (const InputDecl& d : p.inputs)
        if (d.symbol == symbol) return &d;
    return nullptr;
}

std::string underscores_as_spaces(std::string s) {
    for (char& c : s)
        if (c == '_') c = ' ';
    return s;
}

// Keeps the four records of a number in step. A name given twice keeps its first place in
// number_names but takes the later value, and the later writing alone decides its mark in
// fractions: "2.9999999999999999999" followed by "3" leaves no mark.
void enter_number(Reading& r, const std::string& name, double x, bool fraction) {
    if (!r.numbers.count(name)) r.number_names.push_back(name);
    r.numbers[name] = x;
    r.inputs[name] = CoercedInput{CoercedInput::Number{x}};
    if (fraction) r.fractions.insert(name);
    else r.fractions.erase(name);
}

// True when a plain number's decimal text has a fraction part that its double
// rounds away ("2.9999999999999999999" reads as 3, "1e-400" as 0).
bool written_with_fraction(const InputValue& value) {
    std::string text;
    if (auto* f = std::get_if<InputValue::Float>(&value.v)) text = f->text;
    if (auto* t = std::get_if<InputValue::Text>(&value.v)) {
        // White space is dropped just as engine_plain_number drops it, so both judge the same
        // characters: "3 000" is looked at as "3000".
        for (size_t pos = 0; pos < t->text.size();) {
            size_t start = pos;
            if (!is_unicode_white_space(utf8_decode_at(t->text, pos))) text.append(t->text, start, pos - start);
        }
    }
    int64_t whole = 0;
    return num_exact_whole(text, whole) == ExactWhole::NotWhole;
}

void enter_text(Reading& r, const std::string& name, const std::string& text) {
    for (auto& entry : r.texts) {
        if (entry.first == name) {
            entry.second = text;  // the later value, in the first position
            return;
        }
    }
    r.texts.emplace_back(name, text);
}

// A number in the unit of its kind, converted to coherent units; or the answer.
std::optional<double> read_with_unit(Answer& out, const NamedInput& given, const QuantityKind& kind) {
    auto split = engine_split_value_unit(given.value, kind.unit);
    if (!split) {
        answer_unit_unreadable(out, given.name, given.value, kind);
        return std::nullopt;
    }
    auto unit = units_parse(split->unit);
    if (!unit.ok()) {
        answer_unit_unreadable(out, given.name, given.value, kind);
        return std::nullopt;
    }
    // A unit that parses but measures something else gets its own message, which names the kind
    // and a fitting unit.
    if (unit.value().dim != kind.dim) {
        out = answer_new(INVALID_INPUT, given.name + " is a " + underscores_as_spaces(kind.name) + ": its unit must be like " +
                                            kind.unit + ", not '" + text_echo(split->unit) + "'.");
        return std::nullopt;
    }
    // The offset shifts the zero point, which matters for a reading but cancels in a difference.
    // With scale 1 and offset 273.15, a reading of 20 becomes 293.15, while a difference of 20
    // stays 20.
    return split->number * unit.value().scale + (kind.difference ? 0 : unit.value().offset);
}

// Reads one given input; false when it ended the call with an answer.
bool read_input(Answer& out, const ModelPack& pack, const Procedure& p, const NamedInput& given, Reading& r) {
    const InputDecl* decl = find_decl(p, given.name);
    if (!decl) {
        std::string takes;
        for (size_t i = 0; i < p.inputs.size(); ++i)
            takes += (i ? ", " : "") + p.inputs[i].symbol + " (" + p.inputs[i].meaning + ")";
        out = answer_new(INVALID_INPUT, "'" + text_echo(given.name) + "' is not an input of " + p.key + ". It takes: " + takes + ".");
        return false;
    }
    bool number_route = decl->type.empty() || decl->type == "number";
    // Without a native runner, "choice" is the only type accepted besides numbers. Its text goes
    // along to the answer, but the output expressions see numbers only.
    if (!number_route && decl->type != "choice" && !p.native) {
        out = answer_new(INVALID_INPUT, given.name + ": a " + decl->type + " input is not supported by this build.");
        return false;
    }
    if (number_route) {
        // The kind "number" and a kind the pack does not list both end up as end(), which selects
        // the plain reading without units.
        auto kind = decl->kind == "number" ? pack.kinds.end() : pack.kinds.find(decl->kind);
        std::optional<double> x;
        bool fraction = false;
        if (kind != pack.kinds.end()) {
            x = read_with_unit(out, given, kind->second);
            if (!x) return false;
        } else {
            x = engine_plain_number(given.value);
            if (!x) {
                out = answer_new(INVALID_INPUT, given.name + "=" + input_value_text(given.value) + " is not a number.");
                return false;
            }
            // Only the plain reading records a fraction lost in rounding; a value read with a unit
            // keeps `fraction` false.
            fraction = written_with_fraction(given.value);
        }
        enter_number(r, given.name, *x, fraction);
        return true;
    }
    CoerceResult c = coerce_input(*decl, given.value);
    // Failed carries its own message and lacks just the full stop, while for Mismatch the text is
    // built here from the declared type.
    if (c.status == CoerceResult::Status::Failed) {
        out = answer_new(INVALID_INPUT, c.message + ".");
        return false;
    }
    if (c.status == CoerceResult::Status::Mismatch) {
        out = answer_new(INVALID_INPUT, given.name + ": expected a " + decl->type + ", got " + input_value_text(given.value) + ".");
        return false;
    }
    // The text must be copied before the next line moves c.value away, since `t` points into it.
    if (auto* t = std::get_if<CoercedInput::Text>(&c.value.v)) enter_text(r, given.name, t->text);
    r.inputs[given.name] = std::move(c.value);
    return true;
}

// Compares c.diff with zero. `v` stays NaN when the evaluation fails or leaves more than a
// negligible imaginary part, and each comparison below is false for NaN, so such a condition does
// not hold. The same goes for an operator not listed here.
bool condition_holds(const Condition& c, const RelEnv& numbers) {
    double v = NAN;
    auto z = expr_eval(c.diff, numbers);
    if (z.ok() && std::fabs(z.value().im) <= std::fmax(std::fabs(z.value().re), 1) * 1e-12) v = z.value().re;
    if (c.op == ">") return v > 0;
    if (c.op == "<") return v < 0;
    if (c.op == ">=") return v >= 0;
    if (c.op == "<=") return v <= 0;
    // Equality has an absolute tolerance: a difference of 1e-13 counts as equal and fails the
    // condition, one of 1e-11 passes.
    if (c.op == "!=") return std::fabs(v) > 1e-12;
    return false;
}

// Gives the runner the whole input map and turns its outcome into one answer. The equations are
// not evaluated on this route: the residual passed on is the one the runner reports.
void run_native(Answer& out, const ModelPack& pack, const Procedure& p, std::string_view key, Reading& r, NamedNumbers si) {
    if (!pack.runner) {
        answer_internal_error(out);
        return;
    }
    RunOutcome outcome;
    pack.runner(outcome, key, r.inputs);
    switch (outcome.kind) {
        case RunOutcome::Kind::RUN_INVALID_INPUT: answer_invalid_input(out, p, std::move(si), outcome.message); return;
        case RunOutcome::Kind::RUN_NO_ANSWER: answer_internal_error(out); return;
        case RunOutcome::Kind::RUN_OUTPUTS:
            answer_from_outputs(out, p, answer_values_from_outputs(std::move(outcome.outputs), p, pack), std::move(si), r.number_names,
                                outcome.residual, r.numbers, r.texts, pack);
            return;
    }
    answer_internal_error(out);
}

}  // namespace

// Runs its checks in a fixed order, and each return leaves its answer in `out`. An unknown or
// unreadable input is reported before a missing one, and a missing one before a broken
// whole-number rule or condition, so the computation starts only after all of them pass. Reading
// stops at the first refusal, so with two bad inputs the one given first is reported.
void engine_solve_procedure(Answer& out, const ModelPack& pack, std::string_view key, const std::vector<NamedInput>& inputs) {
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    if (!p) {
        answer_internal_error(out);
        return;
    }
    Reading r;
    for (const NamedInput& given : inputs)
        if (!read_input(out, pack, *p, given, r)) return;

    // All missing inputs are gathered first, so that one answer names them together instead of one
    // per call.
    std::string missing, meanings;
    for (const InputDecl& d : p->inputs) {
        if (!d.required || r.inputs.count(d.symbol)) continue;
        missing += (missing.empty() ? "" : ", ") + d.symbol;
        meanings += (meanings.empty() ? "" : "; ") + d.meaning;
    }
    if (!missing.empty()) {
        out = answer_new(NEEDS_INPUT, p->key + " needs " + missing + " (" + meanings + "). Example: " + p->structured_example + ".");
        return;
    }

    // Holds the numbers in first-given order for the refusals below as well as for the result. The
    // branches that move it return at once, so it is not read afterwards.
    NamedNumbers si;
    for (const std::string& name : r.number_names) si.emplace_back(name, r.numbers.at(name));

    for (const InputDecl& d : p->inputs) {
        auto it = r.numbers.find(d.symbol);
        // An optional whole-number input that was left out has nothing to check.
        if (d.kind != "integer" || it == r.numbers.end()) continue;
        // NaN fails; an infinity passes; so does no fraction the double rounded away.
        if (it->second != std::trunc(it->second) || r.fractions.count(d.symbol)) {
            answer_invalid_input(out, *p, std::move(si), d.symbol + " must be a whole number");
            return;
        }
    }
    // Conditions are tried in declared order, and the first that fails is the one reported.
    for (const Condition& c : p->conditions) {
        if (!condition_holds(c, r.numbers)) {
            answer_invalid_input(out, *p, std::move(si), "the condition " + c.text + " does not hold for these inputs");
            return;
        }
    }
    if (p->native) {
        run_native(out, pack, *p, key, r, std::move(si));
        return;
    }
    engine_procedure_outputs(out, pack, *p, si, r.number_names, r.numbers, r.texts);
}

}  // namespace wy
