// The JSON compute entry and the per-thread kept answer.
#include "solve/compute.hpp"
#include "py/work_limit.hpp"

namespace wy {

namespace {

struct KeptSlot {
    std::optional<KeptAnswer> kept;
    bool gone = false;
    ~KeptSlot() {
        kept.reset();
        gone = true;
    }
};

thread_local KeptSlot t_slot;

// Array items and object members a request keeps in memory: far more than any
// declared list takes. A longer list is still read and counted, and its items
// are read again one at a time by whoever needs them, so refusing a 10 MB list
// costs about the line. The request object itself keeps all its members.
constexpr JsonReadLimits kRequestLimits{65536};

void keep(std::optional<KeptAnswer> kept) {
    if (!t_slot.gone) t_slot.kept = std::move(kept);
}

std::string request_string(const JsonValue& request, std::string_view member) {
    const JsonValue* v = request.is_object() ? request.find(member) : nullptr;
    return v && v->is_string() ? v->as_string() : std::string();
}

}  // namespace

std::vector<NamedInput> engine_request_inputs(const JsonValue& request) {
    std::vector<NamedInput> out;
    const JsonValue* inputs = request.is_object() ? request.find("inputs") : nullptr;
    if (!inputs) return out;
    if (inputs->is_object()) {
        json_each_member(*inputs, [&](const std::string& name, const JsonValue& value) {
            out.push_back({name, engine_input_from_json(value)});
            return true;
        });
    } else if (inputs->is_array()) {
        json_each_item(*inputs, [&](const JsonValue& element) {
            // [name, value]: only the first two items matter, however many there are.
            std::vector<JsonValue> pair;
            if (element.is_array()) json_each_item(element, [&](const JsonValue& item) {
                    pair.push_back(item);
                    return pair.size() < 2;
                });
            std::string name = !pair.empty() && pair[0].is_string() ? pair[0].as_string() : std::string();
            out.push_back({std::move(name), engine_input_from_json(pair.size() >= 2 ? pair[1] : JsonValue::null())});
            return true;
        });
    }
    return out;
}

std::string fig_request_key(const JsonValue& request) {
    auto member = [&](std::string_view key) {
        const JsonValue* v = request.is_object() ? request.find(key) : nullptr;
        return v ? *v : JsonValue::null();
    };
    return json_write(JsonValue::array({member("key"), member("inputs"), member("target")}));
}

const KeptAnswer* engine_kept_answer() {
    if (t_slot.gone || !t_slot.kept) return nullptr;
    return &*t_slot.kept;
}

void compute_answer_slot_drop() {
    t_slot.kept.reset();
    t_slot.gone = true;
}

std::string engine_compute_json(const ModelPack& pack, std::string_view request) {
    try {
        JsonParseResult parsed = json_parse(request, kRequestLimits);
        if (!parsed.ok()) {
            std::string out = "{\"outcome\":\"UNRECOGNIZED_FORMAT\",\"message\":";
            json_quote_to(out, "not a JSON request: " + parsed.error.describe());
            return out + "}";
        }
        const JsonValue& req = *parsed.value;
        std::optional<std::string> target;
        if (const JsonValue* t = req.is_object() ? req.find("target") : nullptr; t && t->is_string()) target = t->as_string();

        Answer answer;
        uint64_t steps_before = work_steps();
        solve(answer, pack, request_string(req, "key"), engine_request_inputs(req),
              target ? std::optional<std::string_view>(*target) : std::nullopt);
        uint64_t steps = work_steps() - steps_before;

        std::string text = answer_compute_json_text(answer);
        if (answer.outcome == SOLVED) keep(KeptAnswer{std::move(answer), fig_request_key(req), steps});
        else keep(std::nullopt);
        return text;
    } catch (...) {
        // Only an exhausted allocator reaches here: solve itself never throws.
        keep(std::nullopt);
        try {
            Answer defect;
            answer_internal_error(defect);
            return answer_compute_json_text(defect);
        } catch (...) {
            return {};  // not even the defect answer could be written
        }
    }
}

}  // namespace wy
