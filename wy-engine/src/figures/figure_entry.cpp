// The figure entry: the request read, the kept answer found, the planner run,
// the records written.
#include "figures/figures.hpp"

#include <cmath>

#include "figures/planner.hpp"
#include "solve/compute.hpp"

namespace wy {

namespace {

constexpr size_t kMaxInputs = 64;

// "budget": an unsigned decimal integer within 64 bits, else absent.
std::optional<uint64_t> read_budget(const JsonValue* v) {
    if (!v || !v->is_number()) return std::nullopt;
    std::string_view text = v->number_text();
    // A leading plus sign is dropped; any other character that is not a digit, such as a minus, a
    // point or an exponent, makes the budget absent.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const uint64_t d = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so n * 10 + d can't wrap: with n = 1844674407370955161 a next
        // digit 5 still fits and gives the 64-bit maximum, while a 6 is refused.
        if (n > (UINT64_MAX - d) / 10) return std::nullopt;
        n = n * 10 + d;
    }
    return n;
}

// "ms": a number above 0 and finite, else absent.
std::optional<double> read_ms(const JsonValue* v) {
    if (!v || !v->is_number()) return std::nullopt;
    std::optional<double> x = py_parse_float(v->number_text());
    // Written as !(x > 0) so that a NaN is refused as well.
    if (!x || !(*x > 0) || !std::isfinite(*x)) return std::nullopt;
    return x;
}

}  // namespace

std::optional<FigureRequest> fig_read_request(std::string_view text) {
    JsonParseResult parsed = json_parse(text);
    if (!parsed.ok()) return std::nullopt;
    const JsonValue& req = *parsed.value;
    // Valid JSON that is no object still yields a request: every lookup here gives null and the
    // fields keep their defaults.
    auto member = [&](std::string_view name) { return req.is_object() ? req.find(name) : nullptr; };
    FigureRequest r;
    if (const JsonValue* key = member("key"); key && key->is_string()) r.key = key->as_string();
    r.inputs = engine_request_inputs(req);
    if (r.inputs.size() > kMaxInputs) r.inputs.resize(kMaxInputs);
    if (const JsonValue* target = member("target"); target && target->is_string()) r.target = target->as_string();
    r.budget = read_budget(member("budget"));
    r.ms = read_ms(member("ms"));
    // Taken from the whole request, not from the inputs cut to kMaxInputs, because it is compared
    // with the key of the engine's kept answer.
    r.request_key = fig_request_key(req);
    return r;
}

std::string fig_figures_for_request(const ModelPack& model, std::string_view request) {
    std::optional<FigureRequest> r = fig_read_request(request);
    if (!r) return "[]";
    std::optional<KeptFigureAnswer> kept;
    // A kept answer of another request is passed over, and the planner gets none. The match is
    // cloned because the planner's copy is moved away while k still points at the engine's.
    if (const KeptAnswer* k = engine_kept_answer(); k && k->request_key == r->request_key)
        kept = KeptFigureAnswer{answer_clone(k->answer), k->work_steps};
    return fig_records_json(fig_plan_figures(model, r->key, r->inputs, r->target, r->budget, r->ms, std::move(kept)));
}

}  // namespace wy
