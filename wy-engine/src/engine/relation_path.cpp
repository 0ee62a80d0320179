// The relation path, step by step.
#include <cmath>

#include "coerce/coerce.hpp"
#include "engine/relation_path.hpp"
#include "engine/relation_solver.hpp"
#include "num/number_text.hpp"
#include "py/text.hpp"
#include "text/utf8.hpp"
#include "py/math/pymath.hpp"
#include "units/units.hpp"
#include "text/echo.hpp"

namespace wy {

namespace {

using SolveKind = RelSolveResult::Kind;

std::string spaced(std::string s) {
    for (char& c : s)
        if (c == '_') c = ' ';
    return s;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? ", " : "") + parts[i];
    return out;
}

// A symbol's label in messages: its description, else its kind with spaces.
std::string label_of(const RelationSymbol& s) { return s.desc.empty() ? spaced(s.kind) : s.desc; }

// Lists each symbol with its kind and unit, adding the role after a slash unless it is "plain": a
// symbol q of kind flow_rate, role in and unit L/s shows as "q (flow rate/in, L/s)".
std::string descriptions(const Relation& r, const ModelPack& pack) {
    std::vector<std::string> parts;
    for (const RelationSymbol& s : r.symbols)
        parts.push_back(s.name + " (" + spaced(s.kind) + (s.role == "plain" ? "" : "/" + s.role) + ", " +
                        engine_kind_unit(pack, s.kind) + ")");
    return joined(parts);
}

// What is known so far about the relation's symbols: given inputs first, then defaults. Both go
// through enter, so numbers, number_names and texts cover the same names.
struct State {
    RelEnv numbers;
    std::vector<std::string> number_names;
    ValueTexts texts;
    // Starts as the relation's own assumptions and gains one for each default used.
    std::vector<std::string> assumptions;

    // A name entered again keeps its first position but takes the later value and text.
    void enter(const std::string& name, double value, std::string text) {
        if (!numbers.count(name)) number_names.push_back(name);
        numbers[name] = value;
        texts[name] = std::move(text);
    }
};

// Reads one given input into `st`; false when it answered.
bool read_given(Answer& out, const ModelPack& pack, std::string_view key, const Relation& r, const NamedInput& given,
                State& st) {
    // State is stored under the resolved name, while messages quote the name as given. Two given
    // names that resolve to one symbol fill a single entry, and the later value wins.
    auto name = relation_resolve_name(r.symbols, pack, given.name);
    if (!name) {
        out = answer_new(INVALID_INPUT, "'" + text_echo(given.name) + "' is not an input of " + std::string(key) + ". It takes: " +
                                            descriptions(r, pack) + ".");
        return false;
    }
    // The pointer is used unchecked, which relies on the resolved name being one of r.symbols.
    const RelationSymbol* s = engine_find_symbol(r.symbols, *name);
    auto kind = pack.kinds.find(s->kind);
    if (kind == pack.kinds.end()) {  // a pack fault: every symbol's kind must be known
        answer_internal_error(out);
        return false;
    }
    auto split = engine_split_value_unit(given.value, kind->second.unit);
    auto unit = split ? units_parse(split->unit) : PyResult<Unit>(value_error("no number"));
    if (!split || !unit.ok()) {
        answer_unit_unreadable(out, given.name, given.value, kind->second);
        return false;
    }
    if (unit.value().dim != kind->second.dim) {
        out = answer_new(INVALID_INPUT, given.name + " is a " + spaced(kind->second.name) + ": its unit must be like " +
                                            kind->second.unit + ", not '" + text_echo(split->unit) + "'.");
        return false;
    }
    // Stored in coherent units: 12 with a scale of 0.001 and no offset becomes 0.012. The offset
    // is left out for a difference, where a shifted zero point cancels.
    double value = split->number * unit.value().scale + (kind->second.difference ? 0 : unit.value().offset);
    // The text keeps the number in the unit it was given in, not the converted value. Trimming
    // removes the space left behind by an empty unit.
    st.enter(*name, value, std::string(trim_white_space(num_format_significant(split->number, 6) + " " + split->unit)));
    return true;
}

// Used only when engine_relation_message has nothing to say about a failure.
std::string fallback_message(const RelSolveResult& res, const Relation& r) {
    switch (res.kind) {
        case SolveKind::SignViolated: {
            const RelationSymbol* s = engine_find_symbol(r.symbols, res.name);
            return res.name + " = " + num_format_significant(res.value, 6) + " violates '" + (s ? s->sign : "") + "'.";
        }
        case SolveKind::Ambiguous:
            return std::to_string(res.values.size()) + " admissible values for " + res.name + " (" +
                   joined(engine_values_text(res.values)) + "); the branch is not determined.";
        case SolveKind::Unreliable: return res.name + " cannot be computed reliably.";
        default: return "no admissible real value for " + res.name + ".";
    }
}

// Outcomes not named here, such as NoSolution and SignViolated, are put down to the inputs.
std::string_view failure_outcome(SolveKind k) {
    if (k == SolveKind::Ambiguous) return AMBIGUOUS;
    if (k == SolveKind::OutOfRange || k == SolveKind::Unreliable) return OUT_OF_SCOPE;
    return INVALID_INPUT;
}

// For refusals made once the target is known: they still carry the target and the numbers read.
Answer with_target_fields(std::string_view outcome, std::string message, const std::string& target, NamedNumbers si) {
    Answer a = answer_new(outcome, std::move(message));
    a.solved_for = target;
    a.si = std::move(si);
    return a;
}

// Puts the solved value back into the relation before reporting it. There are four ways out: no
// residual can be computed, the value is too uncertain to give as a plain result, the check fails,
// or the relation is solved. Only the last one sets out.value.
void answer_solved(Answer& out, const ModelPack& pack, const Relation& r, const std::string& target, const State& st,
                   NamedNumbers si, double v, double u) {
    const RelationSymbol& ts = *engine_find_symbol(r.symbols, target);
    RelEnv with_value = st.numbers;
    with_value[target] = v;
    auto residual = engine_relation_residual(r, with_value);
    if (!residual) {
        RelSolveResult none;
        none.kind = SolveKind::NoSolution;
        none.name = target;
        out = with_target_fields(INVALID_INPUT, r.name + ": " + engine_relation_message(r.symbols, pack, none, st.texts),
                                 target, std::move(si));
        return;
    }
    // The mismatch may reach four times the second figure, or 1e-9 whatever that figure is: 3e-8
    // beside 1e-8 passes, as it is below 4e-8.
    bool passed = residual->first <= 4 * residual->second || residual->first <= 1e-9;
    // A value of 0 has no relative uncertainty; taking it as 0 avoids the division and skips the
    // precision refusal.
    double relative = v == 0 ? 0 : u / std::fabs(v);
    if (passed && r.dimensions_consistent && relative > 1e-5) {
        double digits = -soft_log10(relative);
        // Digits are rounded down: a relative uncertainty of 2e-4 gives about 3.7, so 3 digits are
        // claimed. One of 0.03 gives about 1.5, so 1, and below 2 the message shows no value at
        // all.
        int d = digits > 0 ? static_cast<int>(std::fmin(digits, 17)) : 0;
        const std::string label = label_of(ts);
        std::string message;
        if (d < 2) {
            message = r.name + ": with these inputs " + label + " (" + target +
                      ") cannot be computed reliably: nearly equal quantities cancel in the formula. Give the inputs with "
                      "more significant digits, or check that they are not almost equal by mistake.";
        } else {
            std::string unit = engine_kind_unit(pack, ts.kind);
            std::string unit_suffix = (unit.empty() || unit == "1") ? "" : " " + unit;
            message = r.name + ": with these inputs only about " + std::to_string(d) + " significant digits of " + label +
                      " (" + target + ") are certain (nearly equal quantities cancel in the formula): " + label + " \u2248 " +
                      num_format_significant(v, d) + unit_suffix +
                      ". Give the inputs with more significant digits, or check that they are not almost equal by mistake.";
        }
        out = with_target_fields(OUT_OF_SCOPE, std::move(message), target, std::move(si));
        return;
    }
    // A relation whose dimensions are not consistent does not count as solved, however small its
    // residual.
    bool solved = passed && r.dimensions_consistent;
    out = answer_new(solved ? SOLVED : INTERNAL_ERROR, solved ? std::string() : std::string(CHECK_FAILED_MESSAGE));
    if (solved) out.value = v;
    out.unit = engine_kind_unit(pack, ts.kind);
    out.solved_for = target;
    out.target = target;
    out.si = std::move(si);
    out.phrase = label_of(ts);
    out.assumptions = st.assumptions;
    if (!r.requires_.empty()) out.assumptions.push_back("the situation is: " + joined(r.requires_));
    out.name = r.name;
    out.equation = r.equation;
    // Defaults are listed here beside the given inputs, since enter put them in number_names too.
    out.given = engine_given_entries(r, pack, st.number_names, st.numbers, st.texts);
}

}  // namespace

// Inputs are read first, then the target is resolved, defaults fill the gaps, and only then is it
// settled what is still unknown. That order matters: defaults must not replace given values or the
// requested target, and the unknowns can be counted only once the defaults are in. The solver runs
// when the target is the single unknown left.
void engine_solve_relation_path(Answer& out, const ModelPack& pack, std::string_view key, const Relation& r,
                                const std::vector<NamedInput>& inputs, std::optional<std::string_view> given_target) {
    State st;
    st.assumptions = r.assumptions;
    for (const NamedInput& given : inputs)
        if (!read_given(out, pack, key, r, given, st)) return;

    std::optional<std::string> target;
    if (given_target) {
        target = relation_resolve_name(r.symbols, pack, *given_target);
        if (!target) {
            out = answer_new(INVALID_INPUT, "target '" + text_echo(*given_target) + "' is not a quantity of " +
                                                std::string(key) + ". It has: " + descriptions(r, pack) + ".");
            return;
        }
        // Tested before defaults are entered, so only an input the caller gave can clash with the
        // target.
        if (st.numbers.count(*target)) {
            out = answer_new(INVALID_INPUT, *target + " is given as an input and asked for as the target.");
            return;
        }
    }

    for (const RelationSymbol& s : r.symbols) {
        // The requested target is passed over even if it has a default, so that it is computed and
        // not assumed.
        if (st.numbers.count(s.name) || (target && *target == s.name) || !s.default_value) continue;
        const SymbolDefault& d = *s.default_value;
        auto unit = units_parse(d.unit);
        // A default whose unit cannot be parsed is left out, and its symbol stays unknown.
        if (!unit.ok()) continue;
        st.enter(s.name, d.value * unit.value().scale + unit.value().offset, "default: " + d.assumption.value_or(""));
        st.assumptions.push_back(d.assumption ? *d.assumption : "default " + s.name);
    }

    std::vector<std::string> unknowns;
    for (const RelationSymbol& s : r.symbols)
        if (!st.numbers.count(s.name)) unknowns.push_back(s.name);
    // Without a requested target, a single unknown is the obvious choice; with several, r.lhs is
    // taken if it is among them. For F = m * a with only m given, F becomes the target and a is
    // reported as missing.
    if (!target) {
        if (unknowns.size() == 1) target = unknowns.front();
        else if (engine_names_contain(unknowns, r.lhs)) target = r.lhs;
    }
    // A requested target is not in st.numbers and gets no default, so this happens only when none
    // was requested.
    if (unknowns.empty()) {
        out = answer_new(INVALID_INPUT, "every quantity of " + std::string(key) +
                                            " is given; leave out the one to compute (or pass target=).");
        return;
    }
    std::vector<std::string> missing =
        engine_names_without(unknowns, target ? std::optional<std::string_view>(*target) : std::nullopt);
    if (!target || !missing.empty()) {
        std::string needed = missing.empty() ? "to know which quantity to compute (pass target=)"
                                             : joined(engine_symbol_list_texts(r, pack, missing));
        // With no target settled, the example shows how to compute r.lhs.
        std::string example = joined(engine_example_args(r, pack, target ? *target : r.lhs));
        out = answer_new(NEEDS_INPUT, std::string(key) + " needs " + needed + ". Example: solve(" +
                                          py_str_repr(key) + ", " + example + ").");
        return;
    }

    // Built after the defaults are in, so it holds them along with the given inputs.
    NamedNumbers si = engine_named_values(st.number_names, st.numbers);
    RelSolveResult res = engine_solve_relation(r, *target, st.numbers);
    if (res.kind != SolveKind::Solved) {
        std::string m = engine_relation_message(r.symbols, pack, res, st.texts);
        if (m.empty()) m = fallback_message(res, r);
        out = with_target_fields(failure_outcome(res.kind), r.name + ": " + m, *target, std::move(si));
        return;
    }
    answer_solved(out, pack, r, *target, st, std::move(si), res.value, res.uncertainty);
}

}  // namespace wy
