// The outputs of a solved answer as figure records, and their numbers.
#include "figures/answer_outputs.hpp"

#include <cmath>

#include "num/number_text.hpp"

namespace wy {

// Turns a solved answer into named output records and reads finite numbers back out of their JSON
// values. The key is looked up among the procedures first; otherwise the answer is treated as a
// formula's single number. fig_resolve_outputs sends a fresh solve through the same conversion,
// and the selector functions then find a record by name and pass its value to the JSON readers.
// The list and matrix readers are all or nothing: one unsuitable item voids the result.
std::vector<OutputRecord> fig_answer_outputs(const ModelPack& model, std::string_view key, const Answer& answer) {
    std::vector<OutputRecord> out;
    if (const Procedure* p = pack_find_procedure(model.procedures, key)) {
        out.reserve(answer.values.size());
        for (const AnswerValue& v : answer.values) {
            std::string meaning, kind;
            // A value without a matching declaration is still output, with empty meaning and kind.
            // The first declaration of a symbol wins.
            for (const OutputDecl& o : p->outputs)
                if (o.symbol == v.name) {
                    meaning = o.meaning;
                    kind = o.kind;
                    break;
                }
            out.push_back({v.name, v.unit, std::move(meaning), v.value, std::move(kind)});
        }
        return out;
    }
    // A formula's answer is one number; SOLVED answers hold finite ones.
    if (!answer.value || !std::isfinite(*answer.value)) return out;
    std::string name = answer.solved_for.value_or("");
    std::string meaning;
    if (const Relation* r = pack_find_procedure(model.relations, key))
        for (const RelationSymbol& s : r->symbols)
            if (s.name == name) {
                meaning = s.desc;
                break;
            }
    // Adding 0.0 turns a negative zero into a plain zero, so the record does not carry a stray
    // minus sign.
    out.push_back({std::move(name), answer.unit.value_or(""), std::move(meaning),
                   JsonValue::number(num_json_float(*answer.value + 0.0))});
    return out;
}

// The pointer refers into the caller's vector, so it is valid only while that vector lives and is
// not reallocated.
const OutputRecord* fig_find_output(const std::vector<OutputRecord>& outputs, std::string_view name) {
    for (const OutputRecord& o : outputs)
        if (o.name == name) return &o;
    return nullptr;
}

std::optional<std::vector<OutputRecord>> fig_resolve_outputs(FigureEvalContext& ctx, const std::vector<NamedInput>& inputs) {
    std::optional<Answer> answer = fig_budgeted_solve(ctx, inputs);
    if (!answer) return std::nullopt;
    return fig_answer_outputs(*ctx.model, ctx.key, *answer);
}

std::optional<double> fig_json_number(const JsonValue& value) {
    if (!value.is_number()) return std::nullopt;
    std::optional<double> x = py_parse_float(value.number_text());
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return x;
}

const JsonValue* fig_selector_json(const std::vector<OutputRecord>& outputs, const SeriesSelector& selector) {
    for (const OutputRecord& o : outputs) {
        if (o.name != selector.name) continue;
        if (!selector.element) return &o.value;
        // Elements count from zero: in a list of three, element 2 is the last and element 3 gives
        // nullptr. Failure here ends the search, so a later record of the same name is not tried.
        if (!o.value.is_array() || o.value.items().size() <= *selector.element) return nullptr;
        return &o.value.items()[*selector.element];
    }
    return nullptr;
}

std::optional<double> fig_selector_value(const std::vector<OutputRecord>& outputs, const SeriesSelector& selector) {
    const JsonValue* value = fig_selector_json(outputs, selector);
    return value ? fig_json_number(*value) : std::nullopt;
}

std::optional<std::vector<double>> fig_json_numbers(const std::vector<JsonValue>& items) {
    std::vector<double> out;
    out.reserve(items.size());
    for (const JsonValue& item : items) {
        std::optional<double> x = fig_json_number(item);
        if (!x) return std::nullopt;
        out.push_back(*x);
    }
    return out;
}

std::optional<std::vector<std::vector<double>>> fig_json_matrix(const JsonValue& value) {
    constexpr size_t kMost = 40;
    // Both size limits are tested before the numbers they cover are parsed, which bounds the work
    // to 40 × 40 values however large the input is.
    if (!value.is_array() || value.items().empty() || value.items().size() > kMost) return std::nullopt;
    std::vector<std::vector<double>> rows;
    for (const JsonValue& row : value.items()) {
        if (!row.is_array() || row.items().empty() || row.items().size() > kMost) return std::nullopt;
        std::optional<std::vector<double>> xs = fig_json_numbers(row.items());
        // The first row sets the width for the rest, so [[1, 2], [3]] gives nothing.
        if (!xs || (!rows.empty() && xs->size() != rows.front().size())) return std::nullopt;
        rows.push_back(std::move(*xs));
    }
    return rows;
}

std::optional<std::pair<double, double>> fig_json_complex(const JsonValue& value) {
    if (std::optional<double> x = fig_json_number(value)) return std::pair{*x, 0.0};
    if (!value.is_object()) return std::nullopt;
    const JsonValue* re = value.find("re");
    const JsonValue* im = value.find("im");
    // An object needs both keys: {"re": 1} is not read as a real number, unlike a bare 1.
    if (!re || !im) return std::nullopt;
    std::optional<double> a = fig_json_number(*re), b = fig_json_number(*im);
    if (!a || !b) return std::nullopt;
    return std::pair{*a, *b};
}

}  // namespace wy
