// A question that asks of two results: two questions in one, or documented questions side by
// side; the refusal opens the first one.

#include "ask/reply/two_questions.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ask/account.hpp"
#include "ask/answer_of_use.hpp"
#include "ask/ask_index.hpp"
#include "ask/choose/documented_inside.hpp"
#include "ask/choose/opened_on.hpp"
#include "ask/choose/word_path.hpp"
#include "ask/word_classes.hpp"
#include "ask/forms.hpp"
#include "ask/parts/left_aside.hpp"
#include "ask/reply/reply_inputs.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/tokens.hpp"

namespace wy {

namespace {

// Where a second question begins: at "and" before a question word ("How many
// primes are below 1000, and which is the largest?", "Is 97 prime and what is
// the next prime?") or a verb asking of "it", a thing or a value ("and is it a
// perfect square?", "and is the graph Hamiltonian?", "and is 91 prime?"), also
// past a clause set off by commas between ("and, if you feel like it, is 91
// prime?"), or after a question mark with more asked. Where the first question
// ends (its "and" or mark) and the first word of the second, none where the
// question asks one thing: "are" after "and" may go on with a condition
// ("primes that are odd and are below 100").
std::optional<std::pair<size_t, size_t>> second_question_at(const QuestionTokens& t, bool* by_request = nullptr) {
    static const std::unordered_set<std::string_view> wh = {"what", "whats", "which", "how", "who", "when", "where", "why"};
    static const std::unordered_set<std::string_view> verbs = {"is", "are", "does", "do", "can"};
    static const std::unordered_set<std::string_view> of_it = {"it", "this", "that", "there", "they", "the", "a", "an"};
    const auto word = [&](size_t k, const std::unordered_set<std::string_view>& set) {
        return k < t.size() && t[k].kind == TokenKind::WordToken && set.count(t[k].text);
    };
    const auto opens = [&](size_t k) {
        return word(k, wh) || (word(k, verbs) && word(k + 1, of_it)) ||
               (word(k, verbs) && t[k].text != "are" && k + 1 < t.size() && t[k + 1].kind == TokenKind::NumberToken);
    };
    // Whether the sentence holding `i` asks before it: its first word is a question word, a verb
    // that asks ("What is phi(36), and is 91 prime?") or one that requests the answer; a condition before "and" ("If p is T
    // and q is F, what is ...", "With p true and q false, ...") asks nothing of its own. A colon
    // ends an opening remark as a full stop does ("Quick one: What is ..., and is 48 prime?").
    const auto asked_before = [&](size_t i) {
        size_t start = i;
        while (start > 0 && !(t[start - 1].kind == TokenKind::PunctToken &&
                              (t[start - 1].raw == "." || t[start - 1].raw == "?" || t[start - 1].raw == "!" || t[start - 1].raw == ":")))
            --start;
        while (start < i && t[start].kind != TokenKind::WordToken) ++start;
        // A verb that asks for the answer asks as a question word does ("Compute phi(36), and is 91 prime?").
        static const WordClass& request_verbs = ask_word_class("request_verbs");
        if (start >= i) return false;
        if (word(start, wh) || word(start, verbs)) return true;
        if (!request_verbs.has(t[start].text)) return false;
        if (by_request) *by_request = true;
        return true;
    };
    // A word that only joins ("and also is 97 prime?", "and then what is ...") adds nothing to
    // where the second question begins: it begins after it.
    static const WordClass& joiners = ask_word_class("result_joiners");
    for (size_t i = 1; i + 1 < t.size(); ++i) {
        if (t[i].kind == TokenKind::PunctToken && t[i].raw == "?" && (word(i + 1, wh) || word(i + 1, verbs))) return std::pair{i, i + 1};
        if (t[i].kind != TokenKind::WordToken || t[i].text != "and") continue;
        size_t n = i + 1;
        while (n + 1 < t.size() && t[n].kind == TokenKind::WordToken && t[n].text != "and" && joiners.has(t[n].text)) ++n;
        if (word(n, wh) || (word(n, verbs) && word(n + 1, of_it))) return std::pair{i, n};
        if (!asked_before(i)) continue;
        if (opens(n)) return std::pair{i, n};
        // A clause of words only, closed by a comma, between "and" and what it asks.
        size_t k = n;
        if (k < t.size() && t[k].raw == ",") ++k;
        const size_t words_from = k;
        while (k < t.size() && k < words_from + 8 && t[k].kind == TokenKind::WordToken) ++k;
        if (k > words_from && k < t.size() && t[k].raw == "," && opens(k + 1)) return std::pair{i, k + 1};
    }
    return std::nullopt;
}

}  // namespace

std::optional<JsonValue> ask_opened_on_first_question(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                      const QuestionTokens& tokens, const JsonValue& reply) {
    bool by_request = false;
    const std::optional<std::pair<size_t, size_t>> at = second_question_at(tokens, &by_request);
    if (!at) return std::nullopt;
    const std::optional<size_t> second = at->second;
    size_t end = at->first;  // the "and" or the mark
    while (end > 0 && tokens[end - 1].kind == TokenKind::PunctToken && tokens[end - 1].raw == ",") --end;
    if (end == 0) return std::nullopt;
    QuestionTokens first(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(end));
    const JsonValue read = ask_reply_to_words(pack, index, first);
    const Procedure* p = ask_replied_procedure(pack, read);
    if (!p) return std::nullopt;
    // A request ("Count the 3-cycles in ..., and is 91 prime?") read alone by its words may
    // open another capability than the whole question's reading, with fewer of its values: the
    // split stands only where both readings agree on what is asked.
    if (by_request && p->key != ask_reply_text(reply, "capability")) return std::nullopt;
    // Where the first question's capability is already open, the reply still says the second question
    // joined to it by "and" is not worked out with the first ("What is the gcd of 30 and 45, and what is the
    // lcm of 12 and 18?"), unless it says so already.
    if (p->key == ask_reply_text(reply, "capability")) {
        const bool one_sentence = std::none_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(*second),
                                               [](const QuestionToken& t) { return t.kind == TokenKind::PunctToken && t.raw == "?"; });
        if (!one_sentence || ask_reply_text(reply, "message").find(" questions, ") != std::string::npos) return std::nullopt;
    }
    // A first question of which no word names the capability or a result of
    // it, and no value is read as an input's ("¿Cuántas formas hay de elegir
    // 3 de 10?", in a language the reader does not read), is no reading of
    // it: nothing is opened on it.
    const std::optional<JsonValue> account = ask_reply_account(read);
    const bool named = account && account->is_array() &&
                       std::any_of(account->items().begin(), account->items().end(), [](const JsonValue& span) {
                           const JsonValue* role = span.find("role");
                           return role && role->is_string() &&
                                  (role->as_string() == "capability" || role->as_string() == "result" || role->as_string() == "value");
                       });
    if (!named) return std::nullopt;
    size_t last = tokens.size();
    while (last > *second && tokens[last - 1].kind == TokenKind::PunctToken) --last;
    // The values the first question gives are its capability's.
    const std::vector<NamedInput> given = ask_reply_inputs(read);
    // Where the capability was already open, the first question read alone must keep every value the
    // whole question's reading placed: else the form would lose one. A value the whole reading claimed
    // only within the second question ("48" of "..., and is 48 prime?") is the second question's.
    const auto only_in_second = [&](const std::string& name) {
        const std::optional<JsonValue> spans = ask_reply_account(reply);
        if (!spans || !spans->is_array()) return false;
        bool claimed = false;
        for (const JsonValue& span : spans->items()) {
            const JsonValue* input = span.find("input");
            const JsonValue* begin = span.find("begin");
            if (!input || !input->is_string() || input->as_string() != name || !begin || !begin->is_number()) continue;
            if (std::stoul(begin->number_text()) < tokens[*second].begin) return false;
            claimed = true;
        }
        return claimed;
    };
    if (p->key == ask_reply_text(reply, "capability"))
        for (const NamedInput& had : ask_reply_inputs(reply))
            if (!only_in_second(had.name) && std::none_of(given.begin(), given.end(), [&](const NamedInput& g) { return g.name == had.name; })) return std::nullopt;
    return ask_reply_opened_on(pack, *index, tokens, reply, p->key,
                           "'" + ask_typed_part(tokens, *second, last) +
                               "' is a second question, which this reader does not work out with the first",
                           given, std::nullopt, ask_reply_read_spans(read));
}

std::optional<JsonValue> ask_opened_on_first_of_two_results(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                            const QuestionTokens& tokens, const JsonValue& reply) {
    // A word that adds one more thing asked, set off from the clause before it by a comma or "and":
    // "Factor 360, and also the number of divisors", "gcd of 4 and 6, then the lcm". "3 plus 4" and
    // "if p then q" join no clause.
    static constexpr std::array<std::string_view, 3> kAdding = {"also", "then", "plus"};
    // "Factor 360 and count its divisors": "and" before a verb that asks for a result begins a clause
    // of its own as plainly.
    static constexpr std::array<std::string_view, 7> kAsking = {"count", "find", "list", "compute", "calculate", "determine", "give"};
    const auto word_in = [&](size_t k, const auto& words) {
        return k < tokens.size() && tokens[k].kind == TokenKind::WordToken &&
               std::find(words.begin(), words.end(), tokens[k].text) != words.end();
    };
    for (size_t i = 1; i + 1 < tokens.size(); ++i) {
        const bool and_asking = tokens[i].kind == TokenKind::WordToken && tokens[i].text == "and" && word_in(i + 1, kAsking);
        if (!and_asking && !word_in(i, kAdding)) continue;
        size_t end = i;
        bool set_off = and_asking;
        while (end > 0 && ((tokens[end - 1].kind == TokenKind::PunctToken && tokens[end - 1].raw == ",") ||
                           (tokens[end - 1].kind == TokenKind::WordToken && tokens[end - 1].text == "and"))) {
            set_off = true;
            --end;
        }
        if (!set_off || end == 0) continue;
        // The clause before it, read alone, answered by another capability: the question asks of
        // two results, which one reading does not give.
        const QuestionTokens first(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(end));
        const JsonValue read = [&] {
            const AskAnswerOfUse only_an_answer;  // a reading that asks is dropped unmade
            return ask_reply_to_words(pack, index, first);
        }();
        if (ask_reply_text(read, "outcome") != SOLVED) return std::nullopt;
        const Procedure* p = ask_replied_procedure(pack, read);
        if (!p || p->key == ask_reply_text(reply, "capability")) return std::nullopt;
        size_t from = end;
        while (from < i && tokens[from].kind == TokenKind::PunctToken) ++from;
        size_t last = tokens.size();
        while (last > i + 1 && tokens[last - 1].kind == TokenKind::PunctToken) --last;
        return ask_reply_opened_on(pack, *index, tokens, reply, p->key,
                                   "'" + ask_typed_part(tokens, from, last) +
                                       "' is a second question, which this reader does not work out with the first",
                                   ask_reply_inputs(read));
    }
    return std::nullopt;
}

bool ask_asks_of_two(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, const QuestionTokens& tokens) {
    if (second_question_at(tokens)) return true;
    const auto [start, end] = ask_question_core(tokens, tokens.size());
    return ask_opening_of_parts(pack, index, tokens, ask_compared_core(QuestionTokens(tokens), start, end)).has_value();
}

}  // namespace wy
