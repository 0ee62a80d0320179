// A reply opened on another capability than the one the words read: the question read for it,
// saying what stops the answer.

#include "ask/choose/opened_on.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/ask_index.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/choose/changed_meaning.hpp"
#include "ask/choose/negation_doubt.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/answer_of_use.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/word_classes.hpp"
#include "ask/words/bound_words.hpp"
#include "ask/choose/read_for_capability.hpp"
#include "ask/reading.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/tokens.hpp"

namespace wy {

bool ask_holds_the_asking(const QuestionTokens& tokens, size_t first, size_t last) {
    const auto [start, end] = ask_asked_span(tokens);
    if (start >= tokens.size() || start >= last) return false;
    // The part right after the verb that asks and its article is what it asks:
    // "inverse of 3 modulo 11" of "Find the inverse of 3 modulo 11 and modulo 13".
    if (start < first) {
        // "How many divisors of 360 are greater than 10?": what "how many" opens is what it counts.
        if (start + 2 <= first && tokens[start].text == "how" &&
            (tokens[start + 1].text == "many" || tokens[start + 1].text == "much")) {
            size_t k = start + 2;
            while (k < first && (tokens[k].text == "the" || tokens[k].text == "a" || tokens[k].text == "an")) ++k;
            return k == first;
        }
        const std::string& verb = tokens[start].text;
        if (tokens[start].kind != TokenKind::WordToken || verb == "what" || verb == "how" || verb == "which" ||
            !(ask_in_list(QUESTION_VERBS, verb) || ask_is_request_verb(verb)))
            return false;
        size_t k = start + 1;
        while (k < first && (tokens[k].text == "the" || tokens[k].text == "a" || tokens[k].text == "an")) ++k;
        return k == first;
    }
    // The part that opens the asked sentence with a verb that asks is its
    // asking clause: "Is 97 prime" of "Is 97 prime in base 8?", "Solve 3x ≡ 4
    // (mod 7)" of "... with x greater than 10". A notation that opens a terse
    // question is asked of ("phi(36) prime?").
    // A verb that asks for the given to be made into another ("Convert 11111111 from binary to
    // decimal", "Encrypt HELLO with ...") opens the asking clause as a question verb does.
    static constexpr std::array<std::string_view, 5> kMakingVerbs = {"convert", "encrypt", "decrypt", "encode", "decode"};
    const std::string& w = tokens[start].text;
    if (tokens[start].kind != TokenKind::WordToken) return false;
    if (ask_in_list(QUESTION_VERBS, w) || ask_is_request_verb(w) || ask_in_list(kMakingVerbs, w) || ask_word_class("linking_verbs").has(w) ||
        ask_word_class("modal_words").has(w) || w == "does" || w == "did")
        return true;
    // Without a verb, the part that opens the question is what it asks where
    // the rest of the question only bounds it ("Number of divisors of 100
    // greater than 10"), not where it asks something of it ("phi(36) prime?").
    for (size_t k = last; k < end && k < tokens.size(); ++k)
        if (tokens[k].kind == TokenKind::NumberToken)
            if (const std::optional<WrittenBound> b = ask_written_bound(tokens, k); b && b->first >= last) return true;
    return false;
}

std::string ask_questions_of_their_own(const std::vector<std::string>& typed) {
    std::string quoted;
    for (size_t i = 0; i < typed.size(); ++i) quoted += (i ? ", '" : "'") + typed[i] + "'";
    return quoted + (typed.size() == 1 ? " is a question of its own" : " are questions of their own") +
           ", which this reader does not work out";
}

std::optional<JsonValue> ask_reply_opened_on(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                             const JsonValue& reply, const std::string& key,
                                             const std::optional<std::string>& stops,
                                             const std::vector<NamedInput>& given,
                                             const std::optional<std::string>& because,
                                             const std::vector<std::pair<uint32_t, uint32_t>>& given_read) {
    const Procedure* p = pack_find_procedure(pack.procedures, key);
    if (!p || (key == ask_reply_text(reply, "capability") && !stops)) return std::nullopt;
    Reading r = ask_read_for_capability(pack, index, *p, tokens, false);
    if (std::optional<std::string> negation = ask_negation_doubt_of(*p, tokens)) r.doubt.push_back(std::move(*negation));
    // Where only an answer is of use, one that asks already (or is made to) is settled: no account can complete it.
    if (ask_only_answer_of_use() && given.empty() && (stops || because || !r.complete())) return ask_asking_outline(pack, key);
    const std::shared_ptr<const QuestionFacts> facts = ask_question_facts(tokens);
    const QuestionFacts& question = *facts;
    ask_account_for_question(pack, index, question, r);
    if (stops) {
        // The account claims the values given, not those the reading found.
        if (!given.empty()) {
            Reading claimed;
            claimed.key = r.key;
            claimed.inputs = clone_named_inputs(given);
            claimed.read = r.read;
            if (!given_read.empty()) {
                claimed.read.assign(tokens.size(), false);
                for (size_t k = 0; k < tokens.size(); ++k)
                    claimed.read[k] = tokens[k].end > tokens[k].begin &&
                                      std::any_of(given_read.begin(), given_read.end(), [&](const auto& span) {
                                          return tokens[k].begin >= span.first && tokens[k].end <= span.second;
                                      });
            }
            ask_account_for_question(pack, index, question, claimed);
            r.claims = std::move(claimed.claims);
        }
        r.inputs = clone_named_inputs(given);
        r.needs.clear();
        for (const InputDecl& in : p->inputs)
            if (in.required && std::none_of(given.begin(), given.end(), [&](const NamedInput& g) { return g.name == in.symbol; }))
                r.needs.push_back(in.symbol);
        r.doubt = {*stops};
    }
    if (because) r.doubt.insert(r.doubt.begin(), *because);
    if (r.complete()) return std::nullopt;
    std::vector<std::string> others;
    if (!ask_reply_text(reply, "capability").empty() && ask_reply_text(reply, "capability") != key)
        others.push_back(ask_reply_text(reply, "capability"));
    // Beside its own values, the question's others are the other question's,
    // which `stops` names; unless a value given is an operand the page does
    // not take ("3^100 mod 7"), which the unplaced values then say.
    if (!given.empty()) {
        Reading quiet = r;
        quiet.unread = 0;
        JsonValue opened = ask_answer_reading(pack, index, question, std::move(quiet), "reader", ask_alternatives_json(pack, others));
        const JsonValue* needs = opened.find("needs");
        const bool kept = !needs || !needs->is_array() || std::none_of(needs->items().begin(), needs->items().end(), [&](const JsonValue& n) {
            return n.is_string() && std::any_of(given.begin(), given.end(), [&](const NamedInput& g) { return g.name == n.as_string(); });
        });
        if (kept) return ask_reply_text(opened, "outcome") == NEEDS_INPUT ? std::optional<JsonValue>(std::move(opened)) : std::nullopt;
    }
    // It asks (its account only adds to what it lacks): where only an answer is of use, so far as it is looked at.
    if (ask_only_answer_of_use()) return ask_asking_outline(pack, key);
    JsonValue opened = ask_answer_reading(pack, index, question, std::move(r), "reader", ask_alternatives_json(pack, others));
    if (ask_reply_text(opened, "outcome") != NEEDS_INPUT) return std::nullopt;
    return opened;
}

}  // namespace wy
