#pragma once
// The desktop's way to the question matcher: a question in words becomes an
// AskOutcome (a reading of one capability, or a notice with the closest
// capabilities), a search query becomes a ranked list of SearchHit. Both run on
// the caller's thread and complete their hits from the catalog. The search
// keeps its last answer in one process-wide slot, so the search box, which asks
// on every frame, reaches the matcher only when its query changes.
//
//   search_capabilities("  prime", 60) -> the hits of "prime" (leading space is no part of the query)
//   search_ask("3 kg")                 -> inputs read as value "3", unit "kg"
//   search_ask("   ")                  -> notice "Type a question, e.g. one of the worked examples."
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "json/json.hpp"

namespace velmor {

// A capability as a search result or suggestion.
struct SearchHit {
    std::string key;
    std::string title;       // the catalog's name, else the matcher's, else the key
    std::string topic;       // the catalog topic holding it, else the matcher's
    std::string model_name;  // the catalog's display name of the model, else its id
    std::string_view model_id;  // a static text ("discrete_math")
    float score = 0;
};

// One value read from a question.
struct AskInput {
    std::string name;
    std::string value;
    std::string unit;  // empty when none
};

// The values a question states for another capability than the one it was
// read as, read for that capability: what a page opened for it from the
// question shows, never its worked example.
struct ValuesFor {
    std::string key;
    std::vector<AskInput> inputs;
    bool complete = false;  // they answer the question as that capability reads it
};

// The matcher named a capability.
struct AskReading {
    std::string question;  // the question as it was read, trimmed; the ask box may hold another since
    SearchHit hit;         // scored by the matcher's ranking of the same question
    std::vector<AskInput> inputs;
    std::vector<SearchHit> alternatives;  // at most 6, without the named one or repeats
    std::string outcome;                  // "SOLVED", "NEEDS_INPUT", "AMBIGUOUS", ...
    std::string message;
    std::vector<std::string> needs;
    std::vector<std::string> left_aside;  // the parts of the question the matcher did not read, as typed
    std::optional<std::string> target;
    // The result the question asks for: the answer's target where the matcher
    // answered, else the reading's ("edges" of "How many edges does ... have?").
    std::optional<std::string> asked;
    bool answered = false;  // the matcher computed this reading (never for AMBIGUOUS)
    std::vector<ValuesFor> values_for;    // one per alternative, when the matcher reads them
};

// The matcher named no capability.
struct AskNotice {
    std::string message;             // never empty
    std::vector<SearchHit> closest;  // at most 6
    std::string question = {};       // the question as it was read, trimmed
};

using AskOutcome = std::variant<AskReading, AskNotice>;

// The matcher's two entries as the wrappers call them. The default one builds
// the model first; tests put in their own.
struct SearchMatcher {
    std::function<wy::JsonValue(std::string_view question)> question;          // an AskReply object
    std::function<std::string(std::string_view query, size_t limit)> search;  // RankEntry array text
    // {"inputs": {...}, "complete": bool}: the question read for one capability; none reads nothing.
    std::function<wy::JsonValue(std::string_view question, std::string_view key)> values_for;
};
const SearchMatcher& search_default_matcher();

// A question in words; never fails (the matcher's refusals arrive inside the outcome).
AskOutcome search_ask(std::string_view question);
AskOutcome search_ask(std::string_view question, const SearchMatcher& matcher);

// At most limit hits, best first (score, then model id, then key); the last
// query and limit are answered from the process-wide slot.
std::vector<SearchHit> search_capabilities(std::string_view query, size_t limit);
std::vector<SearchHit> search_capabilities(std::string_view query, size_t limit, const SearchMatcher& matcher);

// A hit completed from the first catalog entry of the model.
SearchHit search_make_hit(std::string_view model_id, std::string_view key, std::string_view name, float score,
                          std::string_view topic);

// A question's text value split into a leading number and its unit: "3 kg" ->
// {"3", "kg"}; "3kg", "12" and "x 3" stay whole, with an empty unit.
std::pair<std::string, std::string> search_split_value(std::string_view text);

}  // namespace velmor
