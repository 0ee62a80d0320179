/*
 * Builds and adjusts answer records from a procedure's declaration, its computed outputs and the
 * model pack. Raw outputs first become named values with units; those then go, with the check
 * residual and the inputs, into an answer that shows results only if the residual is small enough.
 * A solved answer can afterwards be turned to another declared result, which reuses the same
 * number and unit rules. Builders that fill an `out` argument replace the whole record, so nothing
 * set earlier survives.
 */
#include <algorithm>
#include <cmath>

#include "answer/answer.hpp"
#include "units/decimal_literal.hpp"

namespace wy {

namespace {

// The first declaration with the symbol wins. The pointer leads into `p.outputs`, so it holds only
// while the procedure lives and that vector is unchanged; null means undeclared, which callers
// must handle.
const OutputDecl* find_output(const Procedure& p, std::string_view symbol) {
    for (const OutputDecl& o : p.outputs)
        if (o.symbol == symbol) return &o;
    return nullptr;
}

const InputDecl* find_input(const Procedure& p, std::string_view symbol) {
    for (const InputDecl& i : p.inputs)
        if (i.symbol == symbol) return &i;
    return nullptr;
}

// A result's number (the primary's, or the asked one's): a JSON number whose text reads as a finite double.
std::optional<double> result_number(const std::vector<AnswerValue>& values, std::string_view symbol) {
    // The first value under the symbol decides and later duplicates are not looked at. A list, a
    // text, or a number too large for a double such as 1e999 gives no number, though the entry
    // itself stays in `values`.
    for (const AnswerValue& v : values) {
        if (v.name != symbol) continue;
        if (!v.value.is_number()) return std::nullopt;
        auto d = decimal_literal_value(v.value.number_text());
        if (!d || !std::isfinite(*d)) return std::nullopt;
        return d;
    }
    return std::nullopt;
}

}  // namespace

Answer answer_new(std::string_view outcome, std::string message) {
    Answer a;
    a.outcome = std::string(outcome);
    a.message = std::move(message);
    return a;
}

void answer_invalid_input(Answer& out, const Procedure& procedure, NamedNumbers si, std::string_view message) {
    // The colon and the full stop are added here, so `message` comes without its own: a procedure
    // named "Ohm" with "R must be positive" gives "Ohm: R must be positive."
    out = answer_new(INVALID_INPUT, procedure.name + ": " + std::string(message) + ".");
    out.si = std::move(si);
    out.solved_for = procedure.primary;
}

void answer_internal_error(Answer& out) { out = answer_new(INTERNAL_ERROR, std::string(DEFECT_MESSAGE)); }

std::string pack_kind_unit(const ModelPack& pack, std::string_view kind) {
    // "number" is settled before the lookup, so it has no unit even if the pack lists one. A kind
    // the pack lacks also gives an empty text, not an error.
    if (kind == "number") return {};
    auto it = pack.kinds.find(std::string(kind));
    return it == pack.kinds.end() ? std::string() : it->second.unit;
}

std::vector<AnswerValue> answer_values_from_outputs(std::vector<std::pair<std::string, JsonValue>> outputs,
                                                    const Procedure& procedure, const ModelPack& pack) {
    std::vector<AnswerValue> out;
    out.reserve(outputs.size());
    for (auto& [symbol, value] : outputs) {
        // The declaration and unit are looked up before `symbol` is moved from; after the move the
        // name could no longer be matched. An undeclared symbol keeps its value and gets an empty
        // unit.
        const OutputDecl* decl = find_output(procedure, symbol);
        std::string unit = pack_kind_unit(pack, decl ? decl->kind : std::string());
        out.push_back({std::move(symbol), std::move(value), std::move(unit)});
    }
    return out;
}

void answer_from_outputs(Answer& out, const Procedure& procedure, std::vector<AnswerValue> values, NamedNumbers si,
                         const std::vector<std::string>& number_names, double residual, const RelEnv& numbers,
                         const NamedTexts& texts, const ModelPack& pack) {
    const OutputDecl* primary_decl = find_output(procedure, procedure.primary);
    std::string primary_kind = primary_decl ? primary_decl->kind : std::string();
    // A residual of 1e-9 passes and 2e-9 fails. The test is written as "at most" because a
    // comparison with NaN is false, which lands on the failing side.
    bool solved = residual <= 1e-9;  // NaN fails

    out = Answer{};
    out.outcome = std::string(solved ? SOLVED : INTERNAL_ERROR);
    if (!solved) out.message = std::string(CHECK_FAILED_MESSAGE);
    // Must run before `values` is moved into the answer below, or the primary's number would be
    // searched for in an emptied vector.
    if (solved) out.value = result_number(values, procedure.primary);
    // Set even when the check failed, and set to an empty text for a plain number, so the JSON
    // then shows "" and not null.
    out.unit = pack_kind_unit(pack, primary_kind);
    out.solved_for = procedure.primary;
    out.target = procedure.primary;
    out.si = std::move(si);
    if (solved) out.values = std::move(values);
    // The words of the result the answer is about, not of the first one declared.
    out.phrase = primary_decl ? primary_decl->meaning
                 : procedure.outputs.empty() ? std::string()
                                             : procedure.outputs.front().meaning;
    out.assumptions = procedure.assumptions;
    out.name = procedure.name;
    out.equation = procedure.method;

    // `given` follows the order of `number_names`, with the texts after the numbers. A name
    // missing from `numbers` is still listed, with NaN as its value.
    for (const std::string& name : number_names) {
        const InputDecl* decl = find_input(procedure, name);
        auto it = numbers.find(name);
        out.given.push_back({name, pack_kind_unit(pack, decl ? decl->kind : std::string()),
                             it == numbers.end() ? NAN : it->second, std::string()});
    }
    for (const auto& [name, text] : texts) out.given.push_back({name, std::string(), NAN, text});
}

void answer_retarget(Answer& a, const Procedure& procedure, const ModelPack& pack, std::string_view target) {
    if (a.outcome != SOLVED || target == procedure.primary) return;
    const OutputDecl* decl = find_output(procedure, target);
    // A declared result may be absent from the values, so both are checked before the first field
    // changes; the answer is never left half retargeted.
    const bool computed =
        std::any_of(a.values.begin(), a.values.end(), [&](const AnswerValue& v) { return v.name == target; });
    if (!decl || !computed) return;
    // Overwrites the primary's number even when the new result has none: for a list, `value`
    // becomes unset and does not keep the old number. `values`, `si` and the message stay as they
    // were.
    a.value = result_number(a.values, target);
    a.unit = pack_kind_unit(pack, decl->kind);
    a.solved_for = std::string(target);
    a.target = std::string(target);
    a.phrase = decl->meaning;
}

Answer answer_clone(const Answer& a) { return a; }

}  // namespace wy
