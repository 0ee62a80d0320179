/*
 * Rebuilds named inputs and byte ranges from the JSON of an earlier reply. Both functions get the
 * account through ask_reply_account and pick its spans by role, and a span lacking the members
 * they test is skipped rather than reported.
 */
#include "ask/reply/reply_inputs.hpp"

#include <cstdlib>
#include <optional>
#include <string>

#include "ask/account.hpp"

namespace wy {

namespace {

// Whether a span's "input" names `name`: one input, or several ("n, k").
bool names_input(const std::string& inputs, const std::string& name) {
    // Wrapping both sides in separators matches whole names only: "k" is found in ", n, k, " but
    // not in ", rank, ".
    return (", " + inputs + ", ").find(", " + name + ", ") != std::string::npos;
}

// Gives 0 for an absent or non-numeric member, so a span without an "end" fails the callers' end >
// begin test and adds no range.
unsigned long byte_at(const JsonValue& span, const char* key) {
    const JsonValue* v = span.find(key);
    return v && v->is_number() ? std::strtoul(v->number_text().c_str(), nullptr, 10) : 0;
}

}  // namespace

std::vector<NamedInput> ask_reply_inputs(const JsonValue& reply) {
    std::vector<NamedInput> out;
    const JsonValue* inputs = reply.find("inputs");
    if (!inputs || !inputs->is_object()) return out;
    static const std::vector<JsonValue> none;
    const std::optional<JsonValue> account = ask_reply_account(reply);
    // Refers into `account` or to the static `none`, so both must outlive the loop; with no
    // account, inputs are still returned, with nothing added to `written`.
    const std::vector<JsonValue>& spans = account && account->is_array() ? account->items() : none;
    for (const auto& [name, value] : inputs->members()) {
        NamedInput in{name, engine_input_from_json(value)};
        for (const JsonValue& span : spans) {
            const JsonValue* role = span.find("role");
            const JsonValue* input = span.find("input");
            if (!role || !role->is_string() || role->as_string() != "value" || !input || !input->is_string() ||
                !names_input(input->as_string(), name))
                continue;
            const unsigned long begin = byte_at(span, "begin"), end = byte_at(span, "end");
            // An input claimed by several spans collects a range from each, and a span for "n, k"
            // gives its range to both.
            if (end > begin) in.written.emplace_back(static_cast<uint32_t>(begin), static_cast<uint32_t>(end));
        }
        out.push_back(std::move(in));
    }
    return out;
}

std::vector<std::pair<uint32_t, uint32_t>> ask_reply_read_spans(const JsonValue& reply) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    const std::optional<JsonValue> account = ask_reply_account(reply);
    if (!account || !account->is_array()) return out;
    for (const JsonValue& span : account->items()) {
        const JsonValue* role = span.find("role");
        if (!role || !role->is_string()) continue;
        const std::string& r = role->as_string();
        if (r != "asking" && r != "capability" && r != "result" && r != "value") continue;
        const unsigned long begin = byte_at(span, "begin"), end = byte_at(span, "end");
        // Ranges keep the account's order, and duplicates or overlaps are not merged.
        if (end > begin) out.emplace_back(static_cast<uint32_t>(begin), static_cast<uint32_t>(end));
    }
    return out;
}

}  // namespace wy
