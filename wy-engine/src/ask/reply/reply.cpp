// The AskReply of a reading: the request it makes, the solve of a complete
// reading with its embedded answer, or what an incomplete one is missing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ask/choose/changed_meaning.hpp"
#include "ask/choose/condition_capability.hpp"
#include "ask/forms.hpp"
#include "ask/values/literals.hpp"
#include "ask/answer_of_use.hpp"
#include "ask/reply/needs_message.hpp"
#include "ask/reply/prefill_values.hpp"
#include "ask/reply/width_pattern.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/reading.hpp"
#include "solve/compute.hpp"

namespace wy {

namespace {

JsonValue optional_text(const std::optional<std::string>& t) { return t ? JsonValue::string(*t) : JsonValue::null(); }

bool arithmetic_sign(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken &&
           (t.raw == "+" || t.raw == "-" || t.raw == "*" || t.raw == "/" || t.raw == "^" || t.raw == "\u00D7");
}

// A number that is one operand of arithmetic on numbers ("10^9 + 7", "2^31 - 1"):
// the value written is the whole expression's, not this number's.
bool operand(const QuestionTokens& t, size_t i) {
    auto number = [&](size_t k) { return k < t.size() && t[k].kind == TokenKind::NumberToken; };
    const bool glued = i + 1 < t.size() && t[i + 1].kind == TokenKind::WordToken && !t[i + 1].space_before;
    if (glued) return false;  // a coefficient of a variable ("7x + 11y")
    return (i >= 2 && arithmetic_sign(t[i - 1]) && number(i - 2)) ||
           (i + 2 < t.size() && arithmetic_sign(t[i + 1]) && number(i + 2));
}

// The inputs of an incomplete reading the form may show: not a value that only
// an operand of arithmetic wrote, which the user would take for the number meant.
void without_operands(Reading& reading, const QuestionTokens& t) {
    std::erase_if(reading.inputs, [&](const NamedInput& in) {
        double v = 0;
        if (const auto* i = std::get_if<InputValue::Int>(&in.value.v)) v = static_cast<double>(i->value);
        else if (const auto* f = std::get_if<InputValue::Float>(&in.value.v)) v = f->value;
        else return false;
        bool written = false, whole = false;
        for (size_t k = 0; k < t.size(); ++k)
            if (t[k].kind == TokenKind::NumberToken && t[k].value == v) {
                written = true;
                whole = whole || !operand(t, k);
            }
        if (!written || whole) return false;
        reading.needs.push_back(in.name);
        return true;
    });
}

// A refusal of an input read from a bound names the bound as the question
// writes it, not the number it was read as: "How many primes below 0?" is
// refused with "x: must be at least 0, got 'below 0'.", never with "-1".
std::string with_bounds_as_written(std::string message, const Reading& reading) {
    for (const Reading::WrittenBound& b : reading.bounds) {
        const std::string got = ", got " + std::to_string(b.taken);
        const size_t at = message.find(got);
        if (message.rfind(b.input + ": ", 0) != 0 || at == std::string::npos) continue;
        const size_t end = at + got.size();
        if (end < message.size() && message[end] >= '0' && message[end] <= '9') continue;
        message.replace(at, got.size(), ", got '" + b.written + "'");
    }
    return message;
}

}  // namespace

std::pair<std::string, std::string> ask_capability_name(const ModelPack& pack, std::string_view key) {
    if (const Relation* r = pack_find_procedure(pack.relations, key)) return {r->name, "formula"};
    if (const Procedure* p = pack_find_procedure(pack.procedures, key)) return {p->name, "procedure"};
    return {};
}

JsonValue ask_reply_without_reading(std::string_view outcome, std::string message) {
    JsonValue reply = JsonValue::object();
    reply.set("outcome", JsonValue::string(std::string(outcome)));
    reply.set("capability", JsonValue::null());
    reply.set("inputs", JsonValue::object());
    reply.set("target", JsonValue::null());
    reply.set("message", JsonValue::string(std::move(message)));
    return reply;
}

JsonValue ask_alternatives_json(const ModelPack& pack, const std::vector<std::string>& keys) {
    JsonValue out = JsonValue::array();
    for (const std::string& key : keys) {
        JsonValue alt = JsonValue::object();
        alt.set("capability", JsonValue::string(key));
        alt.set("name", JsonValue::string(ask_capability_name(pack, key).first));
        out.push_back(std::move(alt));
    }
    return out;
}

JsonValue ask_json_text_list(const std::vector<std::string>& texts) {
    JsonValue out = JsonValue::array();
    for (const std::string& t : texts) out.push_back(JsonValue::string(t));
    return out;
}

JsonValue ask_answer_json(const Answer& a) {
    JsonValue out = JsonValue::object();
    out.set("outcome", JsonValue::string(a.outcome));
    out.set("message", JsonValue::string(a.message));
    out.set("value", a.value ? ask_json_float(*a.value) : JsonValue::null());
    out.set("unit", optional_text(a.unit));
    if (a.solved_for) out.set("solved_for", JsonValue::string(*a.solved_for));
    if (!a.si.empty()) {
        JsonValue si = JsonValue::array();
        for (const auto& [name, value] : a.si) si.push_back(JsonValue::array({JsonValue::string(name), ask_json_float(value)}));
        out.set("si", std::move(si));
    }
    if (!a.values.empty()) {
        JsonValue values = JsonValue::array();
        for (const AnswerValue& v : a.values)
            values.push_back(JsonValue::array({JsonValue::string(v.name), v.value, JsonValue::string(v.unit)}));
        out.set("values", std::move(values));
    }
    if (a.target) out.set("target", JsonValue::string(*a.target));
    if (!a.phrase.empty()) out.set("phrase", JsonValue::string(a.phrase));
    if (!a.assumptions.empty()) out.set("assumptions", ask_json_text_list(a.assumptions));
    if (!a.name.empty()) out.set("name", JsonValue::string(a.name));
    if (!a.equation.empty()) out.set("equation", JsonValue::string(a.equation));
    return out;
}

JsonValue ask_asking_outline(const ModelPack& pack, const std::string& key) {
    auto [name, kind] = ask_capability_name(pack, key);
    std::vector<JsonValue::Member> request;
    request.reserve(3);
    request.emplace_back("key", JsonValue::string(key));
    request.emplace_back("inputs", JsonValue::object());
    request.emplace_back("target", JsonValue::null());
    std::vector<JsonValue::Member> reply;
    reply.reserve(11);
    reply.emplace_back("capability", JsonValue::string(key));
    reply.emplace_back("name", JsonValue::string(std::move(name)));
    reply.emplace_back("kind", JsonValue::string(std::move(kind)));
    reply.emplace_back("inputs", JsonValue::object());
    reply.emplace_back("target", JsonValue::null());
    reply.emplace_back("request", JsonValue::object(std::move(request)));
    reply.emplace_back("reading", JsonValue::string("reader"));
    reply.emplace_back("account", JsonValue::array());
    reply.emplace_back("outcome", JsonValue::string(std::string(NEEDS_INPUT)));
    reply.emplace_back("needs", JsonValue::array());
    reply.emplace_back("message", JsonValue::string(""));
    return JsonValue::object(std::move(reply));
}

JsonValue ask_answer_reading(const ModelPack& pack, const AskIndex& index, const QuestionFacts& question,
                             Reading reading, std::string_view source, JsonValue alternatives, bool solve) {
    ask_account_for_question(pack, index, question, reading);
    if (const Procedure* p = pack_find_procedure(pack.procedures, reading.key)) ask_drop_width_patterns(*p, question.tokens, reading);
    // A condition that names the capability against a variant whose result the
    // question names ("necklaces ... if flipping is allowed" read by Bracelets)
    // asks for the capability's own result, on every path.
    if (const Procedure* p = reading.target ? pack_find_procedure(pack.procedures, reading.key) : nullptr)
        if (std::optional<std::string> own = ask_condition_result(pack, index, question, *p, *reading.target))
            reading.target = std::move(*own);
    if (!reading.complete()) without_operands(reading, question.tokens);
    if (const Procedure* p = reading.complete() ? nullptr : pack_find_procedure(pack.procedures, reading.key)) {
        ask_keep_stated_inputs(*p, question.tokens, reading);
        ask_keep_claimed_inputs(*p, question.tokens, reading);
    }
    auto [name, kind] = ask_capability_name(pack, reading.key);
    const bool formula = kind == "formula";
    JsonValue inputs = JsonValue::object();
    for (const NamedInput& in : reading.inputs) inputs.set(in.name, ask_input_value_to_json(in.value));

    // Each member is written once, in the reply's order: made as a list, not looked up member by member.
    std::vector<JsonValue::Member> request;
    request.reserve(3);
    request.emplace_back("key", JsonValue::string(reading.key));
    request.emplace_back("inputs", inputs);
    request.emplace_back("target", formula ? optional_text(reading.target) : JsonValue::null());

    std::vector<JsonValue::Member> reply;
    reply.reserve(13);
    reply.emplace_back("capability", JsonValue::string(reading.key));
    reply.emplace_back("name", JsonValue::string(name));
    reply.emplace_back("kind", JsonValue::string(kind));
    reply.emplace_back("inputs", std::move(inputs));
    reply.emplace_back("target", optional_text(reading.target));
    reply.emplace_back("request", JsonValue::object(std::move(request)));
    reply.emplace_back("reading", JsonValue::string(std::string(source)));
    reply.emplace_back("account", ask_claims_member(question.tokens, reading.claims));
    if (alternatives.is_array() && !alternatives.items().empty()) reply.emplace_back("alternatives", std::move(alternatives));

    if (!reading.complete()) {
        reply.emplace_back("outcome", JsonValue::string(std::string(NEEDS_INPUT)));
        reply.emplace_back("needs", ask_json_text_list(reading.needs));
        reply.emplace_back("message",
                           ask_needs_message_member(name, pack_find_procedure(pack.procedures, reading.key), reading, question.tokens));
        return JsonValue::object(std::move(reply));
    }
    if (!solve) {
        reply.emplace_back("outcome", JsonValue::string(""));
        reply.emplace_back("message", JsonValue::string(""));
        return JsonValue::object(std::move(reply));
    }
    std::optional<std::string_view> target;
    if (formula && reading.target) target = *reading.target;
    Answer answer = solve_answer(pack, reading.key, reading.inputs, target);
    if (answer.outcome == INVALID_INPUT) answer.message = with_bounds_as_written(std::move(answer.message), reading);
    // The answer is about the result the question asks for, where the reading
    // settled one: its value, symbol and words, not the primary result's.
    const Procedure* procedure = formula ? nullptr : pack_find_procedure(pack.procedures, reading.key);
    if (procedure && reading.target) answer_retarget(answer, *procedure, pack, *reading.target);
    // An answer the question's words rule out ("the smallest positive x" is 0) is none.
    if (std::optional<std::string> ruled_out = procedure ? ask_answer_ruled_out(*procedure, question.tokens, answer) : std::nullopt) {
        reading.doubt.push_back(std::move(*ruled_out));
        reply.emplace_back("outcome", JsonValue::string(std::string(NEEDS_INPUT)));
        reply.emplace_back("needs", ask_json_text_list(reading.needs));
        reply.emplace_back("message", ask_needs_message_member(name, procedure, reading, question.tokens));
        return JsonValue::object(std::move(reply));
    }
    reply.emplace_back("outcome", JsonValue::string(answer.outcome));
    reply.emplace_back("message", JsonValue::string(answer.outcome == SOLVED ? name + "." : answer.message));
    reply.emplace_back("answer", ask_answer_json(answer));
    return JsonValue::object(std::move(reply));
}

}  // namespace wy
