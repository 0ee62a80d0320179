// One computation: the engine's JSON entry, timed, and its answer read back into
// what the answer view shows.
#include <chrono>

#include "compute/compute_job.hpp"
#include "explain/explain.hpp"
#include "solve/compute.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

using wy::JsonValue;

const JsonValue* member(const JsonValue& object, std::string_view key) {
    return object.is_object() ? object.find(key) : nullptr;
}

std::string string_member(const JsonValue& object, std::string_view key) {
    const JsonValue* v = member(object, key);
    return v && v->is_string() ? v->as_string() : std::string();
}

struct AnswerValue {
    std::string name;
    JsonValue value;
    std::string unit;
};

// A list of whole numbers this long is read packed: 8 bytes a number instead
// of a JSON value each (a period of two million terms).
constexpr size_t kPackedFrom = 4096;

// The answer's values: its "values" triples, else its single "value". The
// values are moved out of the answer, which is read once and then dropped.
std::vector<AnswerValue> answer_values(JsonValue& answer, const CapabilityForm& form) {
    std::vector<AnswerValue> out;
    JsonValue* values = nullptr;
    if (answer.is_object())
        for (auto& [key, value] : answer.members())
            if (key == "values" && !values) values = &value;
    if (values && values->is_array() && !values->items().empty()) {
        for (JsonValue& element : values->items()) {
            AnswerValue v;
            if (element.is_array()) {
                auto& items = element.items();
                if (!items.empty() && items[0].is_string()) v.name = items[0].as_string();
                if (items.size() > 1) v.value = std::move(items[1]);
                if (items.size() > 2 && items[2].is_string()) v.unit = items[2].as_string();
            }
            out.push_back(std::move(v));
        }
        return out;
    }
    const JsonValue* value = member(answer, "value");
    if (!value || value->is_null()) return out;
    AnswerValue v;
    if (const JsonValue* t = member(answer, "target"); t && t->is_string()) v.name = t->as_string();
    else if (form.target) v.name = *form.target;
    else v.name = "value";
    v.value = *value;
    v.unit = string_member(answer, "unit");
    out.push_back(std::move(v));
    return out;
}

// A value is described by the capability's declared output of its name; an
// input's words come only where no output declares it (a relation's target, a
// symbol of its form). An output may share its name with an input, as is_tree's
// number of edges does with the graph's list of edges: the input's words would
// describe something the value is not.
std::string value_label(std::string_view name, const CapabilityForm& form, const CapData* cap) {
    if (cap)
        for (const Output& out : cap->outputs)
            if (out.symbol == name && !out.meaning.empty()) return out.meaning;
    for (const InputRow& row : form.rows)
        if (row.name == name) return row.label;
    return {};
}

// A text cut as a value line cuts it: its first characters, then " …".
std::string shortened(std::string text) {
    const size_t cut = wy::utf8_offset_of(text, wy::EXPLAIN_SHOWN_CHARACTERS);
    if (cut >= text.size()) return text;
    text.resize(cut);
    return text + " \u2026";
}

ResultValue result_value(const AnswerValue& v, const CapabilityForm& form, const CapData* cap) {
    ResultValue r;
    r.name = v.name;
    r.label = value_label(v.name, form, cap);
    if (v.value.is_null()) {
        r.text = "none";
    } else if (v.value.is_bool()) {
        r.text = v.value.as_bool() ? "true" : "false";
    } else if (std::optional<std::string> shown = wy::explain_render_value_shown(v.value)) {
        r.text = std::move(*shown);
    } else {
        r.text = shortened(wy::json_write(v.value));
    }
    if (v.value.is_number()) r.full_text = v.value.number_text();
    else if (v.value.is_string()) r.full_text = v.value.as_string();
    else r.full_text = wy::json_write(v.value);
    r.unit = v.unit == "1" ? std::string() : v.unit;
    return r;
}

// The capability's standard explanation, else its short one, filled from the
// inputs and these values (taken over: they are not needed after it); none
// when neither fills.
std::optional<std::string> explanation(const Explain& templates, std::vector<AnswerValue> values,
                                       const JsonValue& explain_inputs) {
    JsonValue outputs = JsonValue::object();
    for (AnswerValue& v : values)
        outputs.set(v.name, JsonValue::object({{"value", std::move(v.value)}, {"unit", JsonValue::string(v.unit)}}));
    const JsonValue context = JsonValue::object({{"inputs", explain_inputs}, {"outputs", std::move(outputs)}});
    for (const std::optional<std::string>* t : {&templates.standard, &templates.short_}) {
        if (!*t || (*t)->empty()) continue;
        if (std::optional<std::string> filled = wy::explain_fill(**t, context)) return filled;
    }
    return std::nullopt;
}

// The descriptor of a model entry: its slot of MODELS by id, or none.
const ModelData& descriptor_of(const ModelEntry& entry) {
    for (size_t i = 0; i < MODELS.size(); ++i)
        if (MODELS[i].id == entry.id) return data_model(i);
    static const ModelData* const none = new ModelData();
    return *none;
}

}  // namespace

ComputeResult compute_read_answer(std::string_view answer_text, const CapabilityForm& form,
                                  const ModelData& descriptor, const JsonValue& explain_inputs) {
    wy::JsonParseResult parsed = wy::json_parse(answer_text, wy::JsonReadLimits{.packed_integers_from = kPackedFrom});
    JsonValue answer = parsed.ok() ? std::move(*parsed.value) : JsonValue::null();

    ComputeResult r;
    const JsonValue* outcome = member(answer, "outcome");
    r.outcome = outcome && outcome->is_string() ? outcome->as_string() : "INTERNAL_ERROR";
    r.solved = r.outcome == "SOLVED";
    r.message = string_member(answer, "message");
    if (!r.solved) return r;

    const CapData* cap = nullptr;
    if (auto it = descriptor.caps.find(form.key); it != descriptor.caps.end()) cap = &it->second;

    std::vector<AnswerValue> values = answer_values(answer, form);
    for (const AnswerValue& v : values) r.values.push_back(result_value(v, form, cap));

    const std::string name = string_member(answer, "name");
    const std::string equation = string_member(answer, "equation");
    r.heading = !equation.empty() && equation != name ? name + ": " + equation : name;

    if (const JsonValue* a = member(answer, "assumptions"); a && a->is_array())
        for (const JsonValue& item : a->items())
            if (item.is_string()) r.assumptions.push_back(item.as_string());

    if (auto it = descriptor.explain.find(form.key); it != descriptor.explain.end())
        r.explanation = explanation(it->second, std::move(values), explain_inputs);
    return r;
}

ComputeResult compute_run(const ModelEntry& model_entry, const CapabilityForm& form) {
    const wy::ModelPack& model = model_entry.accessor();
    ComputeRequest request = compute_request(form);

    const auto start = std::chrono::steady_clock::now();
    const std::string answer = wy::engine_compute_json(model, request.text);
    const auto end = std::chrono::steady_clock::now();

    ComputeResult r = compute_read_answer(answer, form, descriptor_of(model_entry), request.explain_inputs);
    r.elapsed_ms = end < start ? 0.0 : std::chrono::duration<double, std::milli>(end - start).count();
    r.request = std::move(request.text);
    return r;
}

}  // namespace velmor
