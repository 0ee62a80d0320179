// The account's two ends: a reading's claims written into its reply, and the
// whole question's account made of them, the typography and the parts left
// aside.
#include "ask/account.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ask/question_memo.hpp"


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
        case ClaimRole::Replaced: return "replaced";
        case ClaimRole::Unclaimed: break;
    }
    return "unclaimed";
}

namespace {

ClaimRole role_named(std::string_view name) {
    for (ClaimRole r : {ClaimRole::Typography, ClaimRole::Aside, ClaimRole::Asking, ClaimRole::Capability, ClaimRole::Result,
                        ClaimRole::Value, ClaimRole::Condition, ClaimRole::End, ClaimRole::Replaced})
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
    // Its members made at once, in their order: none is set twice.
    std::vector<JsonValue::Member> members;
    members.reserve(3);
    members.emplace_back("text", JsonValue::string(std::move(text)));
    members.emplace_back("role", JsonValue::string(std::string(ask_claim_role_name(role))));
    if (role == ClaimRole::Value && !input.empty()) members.emplace_back("input", JsonValue::string(input));
    return JsonValue::object(std::move(members));
}

}  // namespace

namespace {

// A run of tokens of one role (and one input), as the bytes of the text the tokens were cut from.
struct ClaimSpan {
    ClaimRole role = ClaimRole::Unclaimed;
    std::string input;
    uint32_t begin = 0, end = 0;
};

std::vector<ClaimSpan> claim_spans(const QuestionTokens& tokens, const std::vector<TokenClaim>& claims) {
    std::vector<ClaimSpan> out;
    for (size_t i = 0; i < tokens.size() && i < claims.size();) {
        size_t e = i + 1;
        while (e < tokens.size() && e < claims.size() && claims[e].role == claims[i].role && claims[e].input == claims[i].input)
            ++e;
        // A token a rewrite made up spans no text of the question: it claims none.
        const uint32_t begin = tokens[i].begin, end = tokens[e - 1].end;
        if (claims[i].role != ClaimRole::Unclaimed && end > begin) out.push_back({claims[i].role, claims[i].input, begin, end});
        i = e;
    }
    return out;
}

JsonValue claim_spans_json(const std::vector<ClaimSpan>& spans) {
    std::vector<JsonValue> items;
    items.reserve(spans.size());
    for (const ClaimSpan& s : spans) {
        std::vector<JsonValue::Member> members;
        members.reserve(4);
        members.emplace_back("role", JsonValue::string(std::string(ask_claim_role_name(s.role))));
        if (!s.input.empty()) members.emplace_back("input", JsonValue::string(s.input));
        members.emplace_back("begin", JsonValue::number(static_cast<int64_t>(s.begin)));
        members.emplace_back("end", JsonValue::number(static_cast<int64_t>(s.end)));
        items.push_back(JsonValue::object(std::move(members)));
    }
    return JsonValue::array(std::move(items));
}

// Per thread, the spans of the accounts left to be written out for the
// question being read there (its serial); dropped with the next one.
struct PendingAccounts {
    uint64_t serial = 0;
    std::vector<std::vector<ClaimSpan>> kept;
};
thread_local PendingAccounts t_pending_accounts;

// The mark a reply's "account" holds for spans left to be written out: a
// control character no text of an account starts with, the question's serial
// and the spans' place.
constexpr std::string_view kPendingAccount = "\x01" "account ";

}  // namespace

JsonValue ask_claims_json(const QuestionTokens& tokens, const std::vector<TokenClaim>& claims) {
    return claim_spans_json(claim_spans(tokens, claims));
}

JsonValue ask_claims_member(const QuestionTokens& tokens, const std::vector<TokenClaim>& claims) {
    const uint64_t serial = ask_question_serial();
    if (serial == 0) return ask_claims_json(tokens, claims);
    if (t_pending_accounts.serial != serial) t_pending_accounts = PendingAccounts{serial, {}};
    t_pending_accounts.kept.push_back(claim_spans(tokens, claims));
    return JsonValue::string(std::string(kPendingAccount) + std::to_string(serial) + " " +
                             std::to_string(t_pending_accounts.kept.size() - 1));
}

namespace {

// The spans a reply's account holds still unwritten, or none where it holds a written one.
const std::vector<ClaimSpan>* pending_spans(const JsonValue& account) {
    if (!account.is_string() || !account.as_string().starts_with(kPendingAccount)) return nullptr;
    const std::string& mark = account.as_string();
    const size_t blank = mark.find(' ', kPendingAccount.size());
    const uint64_t serial = std::strtoull(mark.c_str() + kPendingAccount.size(), nullptr, 10);
    const size_t at = blank == std::string::npos ? SIZE_MAX : std::strtoull(mark.c_str() + blank + 1, nullptr, 10);
    if (serial != t_pending_accounts.serial || at >= t_pending_accounts.kept.size()) return nullptr;
    return &t_pending_accounts.kept[at];
}

}  // namespace

std::optional<JsonValue> ask_reply_account(const JsonValue& reply) {
    const JsonValue* account = reply.find("account");
    if (!account) return std::nullopt;
    if (const std::vector<ClaimSpan>* spans = pending_spans(*account)) return claim_spans_json(*spans);
    return *account;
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
    // Spans not yet written out are read as they are, not through their text.
    const JsonValue* held = reply.find("account");
    if (const std::vector<ClaimSpan>* pending = held ? pending_spans(*held) : nullptr) {
        for (const ClaimSpan& s : *pending) claim(s.begin, s.end, s.role, s.input);
    } else if (const std::optional<JsonValue> spans = ask_reply_account(reply); spans && spans->is_array()) {
        for (const JsonValue& s : spans->items())
            claim(offset_of(s, "begin"), offset_of(s, "end"), role_named(text_of(s, "role")), text_of(s, "input"));
    }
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

bool ask_span_holds(const JsonValue& span, const QuestionToken& t) {
    const auto offset = [&](std::string_view key) -> int64_t {
        const JsonValue* v = span.find(key);
        return v && v->is_number() ? static_cast<int64_t>(std::stoll(v->number_text())) : -1;
    };
    return offset("begin") <= static_cast<int64_t>(t.begin) && static_cast<int64_t>(t.end) <= offset("end");
}

const JsonValue* ask_account_span_holding(const JsonValue& account, const QuestionToken& t) {
    const JsonValue* held = nullptr;
    for (const JsonValue& span : account.items())
        if (ask_span_holds(span, t)) held = &span;
    return held;
}

}  // namespace wy
