// A question in words: the matcher's reply read into a reading of one
// capability, or into a notice with the closest capabilities.
#include <algorithm>
#include <tuple>

#include "search/rank_reading.hpp"
#include "search/search.hpp"
#include "text/utf8.hpp"

namespace velmor {

namespace {

using wy::JsonValue;

constexpr std::string_view kModel = "discrete_math";
constexpr size_t kSuggestions = 6;

bool is_scalar(const JsonValue& v) { return !v.is_array() && !v.is_object(); }

// A list of scalars reads as its elements joined by ", " (texts without quotes).
std::string list_text(const JsonValue& list) {
    for (const JsonValue& item : list.items())
        if (!is_scalar(item)) return wy::json_write(list);
    std::string out;
    for (const JsonValue& item : list.items()) {
        if (!out.empty()) out += ", ";
        out += item.is_string() ? item.as_string() : wy::json_write(item);
    }
    return out;
}

AskInput ask_input(const std::string& name, const JsonValue& value) {
    AskInput in{name, {}, {}};
    switch (value.type()) {
        case JsonValue::Type::Null: break;
        case JsonValue::Type::Bool: in.value = value.as_bool() ? "true" : "false"; break;
        case JsonValue::Type::Number: in.value = value.number_text(); break;
        case JsonValue::Type::Object: in.value = wy::json_write(value); break;
        case JsonValue::Type::Array: in.value = list_text(value); break;
        case JsonValue::Type::String: std::tie(in.value, in.unit) = search_split_value(value.as_string()); break;
    }
    return in;
}

std::vector<AskInput> object_inputs(const JsonValue* inputs) {
    std::vector<AskInput> out;
    if (inputs && inputs->is_object())
        for (const auto& [name, value] : inputs->members()) out.push_back(ask_input(name, value));
    return out;
}

// The inputs of the reply's request, else the reply's own inputs.
std::vector<AskInput> reply_inputs(const JsonValue& reply) {
    const JsonValue* inputs = nullptr;
    if (const JsonValue* request = search_member(reply, "request")) inputs = search_member(*request, "inputs");
    if (!inputs || !inputs->is_object()) inputs = search_member(reply, "inputs");
    return object_inputs(inputs);
}

// The question read for each alternative, so that a page opened for it shows
// the question's values for it.
std::vector<ValuesFor> values_for(std::string_view question, const std::vector<SearchHit>& alternatives,
                                  const SearchMatcher& matcher) {
    std::vector<ValuesFor> out;
    if (!matcher.values_for) return out;
    for (const SearchHit& alt : alternatives) {
        const JsonValue read = matcher.values_for(question, alt.key);
        const JsonValue* complete = search_member(read, "complete");
        out.push_back({alt.key, object_inputs(search_member(read, "inputs")),
                       complete && complete->is_bool() && complete->as_bool()});
    }
    return out;
}

// The hits of the reply's "alternatives" whose "capability" is a text, in order.
std::vector<SearchHit> alternative_hits(const JsonValue& reply) {
    std::vector<SearchHit> out;
    const JsonValue* list = search_member(reply, "alternatives");
    if (!list || !list->is_array()) return out;
    for (const JsonValue& alt : list->items()) {
        const JsonValue* cap = search_member(alt, "capability");
        if (cap && cap->is_string())
            out.push_back(search_make_hit(kModel, cap->as_string(), search_text_member(alt, "name"), 0.0f, ""));
    }
    return out;
}

// The capability's score in the matcher's ranking of the same question.
float ranked_score(std::string_view question, const std::string& capability, const SearchMatcher& matcher) {
    const JsonValue ranking = search_parse_or_null(matcher.search(question, 20));
    if (!ranking.is_array()) return 0.0f;
    for (const JsonValue& entry : ranking.items()) {
        const JsonValue* key = search_member(entry, "key");
        if (key && key->is_string() && key->as_string() == capability) return search_rank_score(entry);
    }
    return 0.0f;
}

AskReading reading(std::string_view question, const JsonValue& reply, const std::string& capability,
                   const SearchMatcher& matcher) {
    AskReading r;
    r.question = std::string(question);
    const float score = ranked_score(question, capability, matcher);
    r.inputs = reply_inputs(reply);
    if (const JsonValue* request = search_member(reply, "request")) {
        const JsonValue* target = search_member(*request, "target");
        if (target && target->is_string()) r.target = target->as_string();
    }
    for (SearchHit& alt : alternative_hits(reply)) {
        if (r.alternatives.size() == kSuggestions) break;
        auto same = [&](const SearchHit& h) { return h.model_id == alt.model_id && h.key == alt.key; };
        if (alt.model_id == kModel && alt.key == capability) continue;
        if (std::any_of(r.alternatives.begin(), r.alternatives.end(), same)) continue;
        r.alternatives.push_back(std::move(alt));
    }
    r.values_for = values_for(question, r.alternatives, matcher);
    r.outcome = search_text_member(reply, "outcome");
    // The matcher may answer a reading and still call the question ambiguous;
    // such a reading is not taken as answered.
    const JsonValue* answer = search_member(reply, "answer");
    r.answered = r.outcome != "AMBIGUOUS" && answer && !answer->is_null();
    const JsonValue* asked = r.answered ? search_member(*answer, "target") : nullptr;
    if (!asked || !asked->is_string()) asked = search_member(reply, "target");
    if (asked && asked->is_string()) r.asked = asked->as_string();
    r.hit = search_make_hit(kModel, capability, search_text_member(reply, "name"), score, "");
    r.message = search_text_member(reply, "message");
    if (const JsonValue* needs = search_member(reply, "needs"); needs && needs->is_array())
        for (const JsonValue& n : needs->items())
            if (n.is_string()) r.needs.push_back(n.as_string());
    if (const JsonValue* aside = search_member(reply, "left_aside"); aside && aside->is_array())
        for (const JsonValue& t : aside->items())
            if (t.is_string() && !t.as_string().empty()) r.left_aside.push_back(t.as_string());
    return r;
}

AskNotice notice(std::string_view question, const JsonValue& reply, const SearchMatcher& matcher) {
    AskNotice n;
    n.question = std::string(question);
    n.closest = alternative_hits(reply);  // repeats are kept here
    const JsonValue* outcome = search_member(reply, "outcome");
    // The reader's refusal of the question as a whole (longer than it reads, or
    // too intricate to read within its steps) says what to change: shown as
    // the reader words it, as an ambiguity is.
    const bool refused_whole = outcome && outcome->is_string() && outcome->as_string() == "INVALID_INPUT" &&
                               !search_member(reply, "reading");
    if ((outcome && outcome->is_string() && outcome->as_string() == "AMBIGUOUS") || refused_whole)
        n.message = search_text_member(reply, "message");
    // A question the matcher finds outside the model (no capability offered,
    // an empty list said so) has no closest capability: a search on its words
    // would offer what scored on a word it uses in passing.
    const JsonValue* offered = search_member(reply, "alternatives");
    const bool outside = outcome && outcome->is_string() && outcome->as_string() == "OUT_OF_SCOPE" && offered &&
                         offered->is_array() && offered->items().empty();
    if (n.closest.empty() && !outside) n.closest = search_capabilities(question, kSuggestions, matcher);
    if (n.closest.size() > kSuggestions) n.closest.resize(kSuggestions);
    if (n.message.empty())
        n.message = "No model reads this question. Try other words, use a worked example's wording, or search on the left.";
    return n;
}

}  // namespace

AskOutcome search_ask(std::string_view question, const SearchMatcher& matcher) {
    const std::string_view trimmed = wy::trim_white_space(question);
    if (trimmed.empty()) return AskNotice{"Type a question, e.g. one of the worked examples.", {}};
    const JsonValue reply = matcher.question(trimmed);
    const JsonValue* capability = search_member(reply, "capability");
    if (capability && capability->is_string()) return reading(trimmed, reply, capability->as_string(), matcher);
    return notice(trimmed, reply, matcher);
}

AskOutcome search_ask(std::string_view question) { return search_ask(question, search_default_matcher()); }

}  // namespace velmor
