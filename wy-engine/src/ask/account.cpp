// The account's two ends: a reading's claims written into its reply, and the
// whole question's account made of them, the typography and the parts left
// aside.
#include "ask/account.hpp"

#include <algorithm>


namespace wy {

std::string_view ask_claim_role_name(ClaimRole role) {
    switch (role) {
        case ClaimRole::Typography: return "typography";
        case ClaimRole::Aside: return "aside";
        case ClaimRole::Asking: return "asking";
        case ClaimRole::Capability: return "capability";
        case ClaimRole::Result: return "result";
        case ClaimRole::Value: return "value";
        case ClaimRole::Condition: return "condition";
        case ClaimRole::End: return "end";
        case ClaimRole::Unclaimed: break;
    }
    return "unclaimed";
}

namespace {

ClaimRole role_named(std::string_view name) {
    for (ClaimRole r : {ClaimRole::Typography, ClaimRole::Aside, ClaimRole::Asking, ClaimRole::Capability, ClaimRole::Result,
                        ClaimRole::Value, ClaimRole::Condition, ClaimRole::End})
        if (ask_claim_role_name(r) == name) return r;
    return ClaimRole::Unclaimed;
}

std::string text_of(const JsonValue& v, std::string_view key) {
    const JsonValue* m = v.find(key);
    return m && m->is_string() ? m->as_string() : std::string();
}

uint32_t offset_of(const JsonValue& v, std::string_view key) {
    const JsonValue* m = v.find(key);
    return m && m->is_number() ? static_cast<uint32_t>(std::stoul(m->number_text())) : 0;
}

JsonValue span_json(ClaimRole role, const std::string& input, std::string text) {
    JsonValue span = JsonValue::object();
    span.set("text", JsonValue::string(std::move(text)));
    span.set("role", JsonValue::string(std::string(ask_claim_role_name(role))));
    if (role == ClaimRole::Value && !input.empty()) span.set("input", JsonValue::string(input));
    return span;
}

}  // namespace

JsonValue ask_claims_json(const QuestionTokens& tokens, const std::vector<TokenClaim>& claims) {
    JsonValue out = JsonValue::array();
    for (size_t i = 0; i < tokens.size() && i < claims.size();) {
        size_t e = i + 1;
        while (e < tokens.size() && e < claims.size() && claims[e].role == claims[i].role && claims[e].input == claims[i].input)
            ++e;
        // A token a rewrite made up spans no text of the question: it claims none.
        const uint32_t begin = tokens[i].begin, end = tokens[e - 1].end;
        if (claims[i].role != ClaimRole::Unclaimed && end > begin) {
            JsonValue span = JsonValue::object();
            span.set("role", JsonValue::string(std::string(ask_claim_role_name(claims[i].role))));
            if (!claims[i].input.empty()) span.set("input", JsonValue::string(claims[i].input));
            span.set("begin", JsonValue::number(static_cast<int64_t>(begin)));
            span.set("end", JsonValue::number(static_cast<int64_t>(end)));
            out.push_back(std::move(span));
        }
        i = e;
    }
    return out;
}

std::pair<size_t, size_t> TypedPlaces::span(size_t from, size_t to) const {
    if (from >= to || to > begin.size() || to > end.size()) return {0, 0};
    size_t b = begin[from], e = end[from];
    for (size_t k = from + 1; k < to; ++k) b = std::min<size_t>(b, begin[k]), e = std::max<size_t>(e, end[k]);
    return {b, e};
}

std::vector<std::string> ask_complete_account(JsonValue& reply, std::string_view typed, const TypedPlaces& at,
                                              const QuestionTokens& tokens,
                                              const std::vector<std::pair<uint32_t, uint32_t>>& aside) {
    std::vector<TokenClaim> claims(tokens.size());
    const auto claim = [&](uint32_t begin, uint32_t end, ClaimRole role, const std::string& input) {
        for (size_t i = 0; i < tokens.size(); ++i)
            if (tokens[i].begin >= begin && tokens[i].end <= end && tokens[i].end > tokens[i].begin)
                claims[i] = {role, input};
    };
    if (const JsonValue* spans = reply.find("account"); spans && spans->is_array())
        for (const JsonValue& s : spans->items())
            claim(offset_of(s, "begin"), offset_of(s, "end"), role_named(text_of(s, "role")), text_of(s, "input"));
    for (const auto& [begin, end] : aside) claim(begin, end, ClaimRole::Aside, {});

    JsonValue account = JsonValue::array();
    std::vector<std::string> unclaimed;
    size_t reached = 0;  // in `typed`
    // What the typography took out before `to`, in the question's order.
    const auto typography_until = [&](size_t to) {
        size_t from = reached;
        while (from < to && (typed[from] == ' ' || typed[from] == '\t' || typed[from] == '\n' || typed[from] == '\r')) ++from;
        size_t end = to;
        while (end > from && (typed[end - 1] == ' ' || typed[end - 1] == '\t' || typed[end - 1] == '\n' || typed[end - 1] == '\r')) --end;
        if (end > from) account.push_back(span_json(ClaimRole::Typography, {}, std::string(typed.substr(from, end - from))));
    };
    for (size_t i = 0; i < tokens.size();) {
        size_t e = i + 1;
        while (e < tokens.size() && claims[e].role == claims[i].role && claims[e].input == claims[i].input) ++e;
        const auto [typed_begin, typed_end] = at.span(tokens[i].begin, std::max(tokens[e - 1].end, tokens[i].begin));
        const size_t b = std::max(reached, typed_begin);
        const size_t t_end = std::max(b, typed_end);
        typography_until(b);
        std::string text(typed.substr(b, std::min(t_end, typed.size()) - b));
        if (claims[i].role == ClaimRole::Unclaimed) unclaimed.push_back(text);
        account.push_back(span_json(claims[i].role, claims[i].input, std::move(text)));
        reached = std::min(t_end, typed.size());
        i = e;
    }
    typography_until(typed.size());
    // The account comes last, after what the reply says of the question; a
    // reply with no reading has none to give: nothing of it was read.
    JsonValue out = JsonValue::object();
    for (auto& [key, value] : reply.members())
        if (key != "account") out.set(key, std::move(value));
    const JsonValue* capability = out.find("capability");
    if (capability && capability->is_string()) out.set("account", std::move(account));
    reply = std::move(out);
    return unclaimed;
}

}  // namespace wy
