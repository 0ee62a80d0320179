// The reply to the question without what only frames it: parts of context, a greeting or thanks,
// a label before a colon; each text left aside listed as typed.

#include "ask/answer_of_use.hpp"
#include "ask/words/same_qualifier_words.hpp"
#include "ask/reply/framed_reply.hpp"
#include "ask/choose/result_a_name_speaks_of.hpp"
#include "ask/reply/prefill_values.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/account.hpp"
#include "ask/ask.hpp"
#include "ask/ask_index.hpp"
#include "ask/inputs/input_reader.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/choose/documented_reply.hpp"
#include "ask/choose/negation_doubt.hpp"
#include "ask/choose/word_path.hpp"
#include "ask/forms.hpp"
#include "ask/parts/context_asides.hpp"
#include "ask/parts/context_part.hpp"
#include "ask/parts/left_aside.hpp"
#include "ask/parts/topic_label.hpp"
#include "ask/reader_routines.hpp"
#include "ask/reading.hpp"
#include "ask/reply/needs_message.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/tokens.hpp"
#include "ask/word_sets.hpp"
#include "ask/values/written_numbers.hpp"
#include "ask/word_sets.hpp"
#include "ask/words/contradiction_words.hpp"
#include "ask/words/asker_words.hpp"
#include "ask/words/harmless_words.hpp"

namespace wy {

namespace {

// The words of a request that belong to its asking ("please", "so"), not a part of their own.
bool politeness_only(const QuestionTokens& t, TokenRange r) {
    const auto polite = [&](size_t i) {
        return t[i].text == "please" || t[i].text == "pls" || t[i].text == "plz" || t[i].text == "kindly";
    };
    for (size_t i = r.first; i < r.last; ++i)
        if (t[i].kind == TokenKind::WordToken && !polite(i) && t[i].text != "so" && t[i].text != "ok" &&
            t[i].text != "okay" && !(t[i].text == "to" && i > r.first && polite(i - 1)))  // "Please to compute"
            return false;
    return true;
}

// Every text of the question a reply left aside: the parts of context it did
// not read, and a greeting before or thanks after the question. The one place
// they are collected, in the order the question writes them.
LeftAside left_aside_texts(const QuestionTokens& tokens, std::vector<TokenRange> parts) {
    std::vector<bool> in_part(tokens.size(), false);
    for (const TokenRange& r : parts)
        for (size_t k = r.first; k < r.last && k < tokens.size(); ++k) in_part[k] = true;
    const size_t opening = ask_harmless_opening(tokens, 0, tokens.size());
    if (opening > 0 && !in_part[0]) parts.push_back({0, opening});
    const size_t closing = ask_harmless_closing(tokens, opening, tokens.size());
    if (closing > 0 && !in_part[tokens.size() - 1]) parts.push_back({tokens.size() - closing, tokens.size()});
    std::sort(parts.begin(), parts.end(), [](const TokenRange& a, const TokenRange& b) {
        return a.first != b.first ? a.first < b.first : a.last > b.last;
    });
    LeftAside aside;
    size_t reached = 0;
    for (const TokenRange& r : parts) {
        aside.add_span(tokens, r.first, r.last);
        if (r.last <= reached) continue;  // inside a part already named ("— sorry, thanks")
        reached = r.last;
        if (politeness_only(tokens, r)) continue;
        if (std::string text = ask_typed_part(tokens, r.first, r.last); !text.empty()) aside.texts.push_back(std::move(text));
    }
    return aside;
}

bool same_member(const JsonValue& a, const JsonValue& b, std::string_view key) {
    const JsonValue* x = a.find(key);
    const JsonValue* y = b.find(key);
    return x && y && ask_json_equal(*x, *y);
}

std::vector<TokenRange> parts_of(const ContextAsides& asides, bool known_too) {
    std::vector<TokenRange> out;
    for (const auto& [range, known] : asides.parts)
        if (known_too || !known) out.push_back(range);
    return out;
}

// The reply to the question without the parts that only frame it. A part left
// aside with a word of the model's texts ("El Gamal:", "DH:") is left aside
// only when the question does not answer with it; one that means something
// among the questions of a topic, only for a reading of another topic.
// Whether the part writes a word the capability names itself by (its name and keywords, as
// "reflections" of "Bracelets (rotations and reflections identified)") that the rest of the
// question does not ("Thanks for the help with bracelets" only names what is asked again).
bool names_own_things(const Procedure& p, const QuestionTokens& tokens, const TokenRange& r) {
    WordSet own = ask_word_set(ask_words(p.name));
    for (const std::string& k : p.keywords)
        for (std::string& w : ask_words(k)) own.insert(std::move(w));
    WordSet elsewhere;
    for (size_t k = 0; k < tokens.size(); ++k)
        if ((k < r.first || k >= r.last) && tokens[k].kind == TokenKind::WordToken)
            for (std::string& w : ask_words(tokens[k].text)) elsewhere.insert(std::move(w));
    for (size_t k = r.first; k < r.last && k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::WordToken) continue;
        for (const std::string& w : ask_words(tokens[k].text))
            if (ask_char_count(w) > 3 && !ask_is_stop_word(w) && !ask_is_harmless_word(w) && !ask_is_data_set_word(w) && own.count(w) &&
                !elsewhere.count(w))
                return true;
    }
    return false;
}

// The bare reply, or, where a part left aside names the answering capability's own things, a reply that asks.
Replied bare_unless_own_things(const ModelPack& pack, const QuestionTokens& tokens, const ContextAsides& asides, const JsonValue& bare,
                               bool known_too);

Replied reply_without_asides(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                             const QuestionTokens& tokens, const ContextAsides& asides) {
    if (asides.parts.empty()) return {ask_reply_to_words(pack, index, tokens), left_aside_texts(tokens, {})};
    std::optional<JsonValue> whole;
    if (!asides.topic_words.empty() || asides.known_words) {
        whole = ask_reply_to_words(pack, index, asides.with_known);
        if (ask_reply_text(*whole, "outcome") == SOLVED) {
            // Answered alike without them, the parts with a word of the model's were left aside too.
            // Of use only where it answers alike: a reading that asks is dropped unmade.
            const JsonValue bare = [&] {
                const AskAnswerOfUse only_an_answer;
                return ask_reply_to_words(pack, index, asides.bare);
            }();
            const bool alike = ask_reply_text(bare, "outcome") == SOLVED && same_member(bare, *whole, "capability") &&
                               same_member(bare, *whole, "inputs") && same_member(bare, *whole, "answer");
            if (alike) return bare_unless_own_things(pack, tokens, asides, *whole, true);
            return {*whole, left_aside_texts(tokens, parts_of(asides, alike))};
        }
    }
    JsonValue bare = ask_reply_to_words(pack, index, asides.bare);
    // Nothing left reads as a question ("how many vertices in this graph: [...]"
    // without its opening): what was left aside was the question's own.
    if (ask_reply_text(bare, "outcome") == UNRECOGNIZED_FORMAT) {
        if (whole) return {*whole, left_aside_texts(tokens, parts_of(asides, false))};
        return {ask_reply_to_words(pack, index, tokens), left_aside_texts(tokens, {})};
    }
    const Procedure* p = ask_replied_procedure(pack, bare);
    if (!p || !ask_asides_speak_to(asides, *p)) return bare_unless_own_things(pack, tokens, asides, bare, true);
    if (whole) return {*whole, left_aside_texts(tokens, parts_of(asides, false))};
    return {ask_reply_to_words(pack, index, tokens), left_aside_texts(tokens, {})};
}

// A part left aside that says, in the answering capability's own words, something of the things it
// counts ("I hate reflections." of bracelets) is the question's: the reply asks, naming it.
Replied bare_unless_own_things(const ModelPack& pack, const QuestionTokens& tokens, const ContextAsides& asides, const JsonValue& bare,
                               bool known_too) {
    const std::vector<TokenRange> parts = parts_of(asides, known_too);
    if (const Procedure* answering = ask_replied_procedure(pack, bare); answering && ask_reply_text(bare, "outcome") == SOLVED)
        for (const TokenRange& r : parts)
            if (names_own_things(*answering, tokens, r)) {
                Reading reading;
                reading.key = answering->key;
                reading.doubt.push_back("the question says '" + ask_typed_part(tokens, r.first, r.last) +
                                        "', which this reading does not account for");
                return {ask_asking_instead(*answering, bare, reading, tokens), left_aside_texts(tokens, {})};
            }
    // A refusal does not say the question gives no value where a part left
    // aside writes one: "The instrument prints 0x1F. Is that prime?" may mean it.
    if (ask_reply_text(bare, "outcome") == NEEDS_INPUT &&
        std::any_of(parts.begin(), parts.end(), [&](const TokenRange& r) {
            for (size_t k = r.first; k < r.last && k < tokens.size(); ++k)
                if (tokens[k].kind == TokenKind::NumberToken || tokens[k].kind == TokenKind::ListToken) return true;
            return false;
        })) {
        if (!ask_reply_message_aside_values(bare)) {
            const std::string message = ask_reply_message(bare);
            const std::string said_so = ask_not_given_as_not_read(message);
            if (said_so != message) {
                JsonValue said = bare;
                said.set("message", JsonValue::string(said_so));
                return {said, left_aside_texts(tokens, parts)};
            }
        }
    }
    return {bare, left_aside_texts(tokens, parts)};
}

}  // namespace

JsonValue ask_asking_instead(const Procedure& p, const JsonValue& answered, const Reading& reading, const QuestionTokens& tokens) {
    JsonValue asks = JsonValue::object();
    for (const auto& [key, value] : answered.members())
        if (key != "outcome" && key != "message" && key != "answer") asks.set(key, value);
    asks.set("outcome", JsonValue::string(std::string(NEEDS_INPUT)));
    asks.set("needs", JsonValue::array());
    // The form holds what the account claims as values, not what the answered
    // wording implied ("from_base = 10" of "Convert 777 to binary").
    const std::vector<std::string> notes = ask_keep_claimed_reply_inputs(p, tokens, asks);
    asks.set("message", ask_needs_message_member(p.name, &p, reading, tokens));
    ask_reply_message_says(asks, notes);
    return asks;
}

namespace {

// A part of words alone that stays in the question and that no reading read
// ("(backwards)", "Repeats are fine."): where the question without it is a
// documented question that answers, it is what stops the answer, and the
// reply asks, naming it as typed. `answered`, where given, is the answer the
// whole question got: what the reply asks on where no documented question reads.
std::optional<Replied> naming_what_stays(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                                         const ContextAsides& asides, const JsonValue* answered = nullptr) {
    std::vector<char> aside(tokens.size(), 0), stays(tokens.size(), 0);
    for (const auto& [range, known] : asides.parts)
        for (size_t k = range.first; k < range.last; ++k) aside[k] = 1;
    for (const TokenRange& r : asides.staying)
        for (size_t k = r.first; k < r.last; ++k) stays[k] = !aside[k];
    const QuestionTokens without = ask_tokens_without(tokens, [&](size_t i) { return aside[i] || stays[i]; });
    if (without.empty()) return std::nullopt;
    // In the words of a documented question only: a reading of the question's
    // own words would cost the word path again, for a message whose reading
    // already quotes the words it does not account for.
    const std::optional<JsonValue> documented = ask_reply_by_forms(pack, index, without);
    if (!documented && !answered) return std::nullopt;
    const JsonValue& bare = documented ? *documented : *answered;
    const Procedure* p = ask_replied_procedure(pack, bare);
    if (!p || ask_reply_text(bare, "outcome") != SOLVED) return std::nullopt;
    Reading reading;
    reading.key = p->key;
    // The sentence that asks: a negation in a part outside it ("Can't sleep,
    // so here goes.") negates nothing of the question, which the part's quote says.
    const auto ends_sentence = [&](size_t k) {
        return tokens[k].kind == TokenKind::PunctToken &&
               (tokens[k].raw == "." || tokens[k].raw == "?" || tokens[k].raw == "!" || tokens[k].raw == ";");
    };
    const auto ends_part_sentence = [&](size_t k) {
        return tokens[k].kind == TokenKind::PunctToken && (tokens[k].raw == "." || tokens[k].raw == "!");
    };
    // A part that only names the capability that answers, by the words of its
    // name or a keyword ("Find λ(720), the Carmichael function.", "Compute
    // φ(36), Euler's totient function."), says what the answer is: the reading
    // claims it as the capability's name. An article is all it may hold
    // besides; "not" or any other word keeps it a part the reading does not read.
    // Made on the first part judged so.
    std::optional<WordSet> naming_words;
    const auto naming = [&]() -> const WordSet& {
        if (naming_words) return *naming_words;
        WordSet words = ask_name_word_set(p->name);
        for (const std::string& keyword : p->keywords)
            for (std::string& w : ask_words(keyword)) words.insert(std::move(w));
        // A word of another result than the one answered ("gcd(20, 28), lcm") names that result, not the capability.
        std::string answered_result = ask_reply_text(bare, "target");
        if (answered_result.empty()) answered_result = p->primary;
        WordSet answered_words;
        for (const OutputDecl& o : p->outputs)
            if (o.symbol == answered_result) answered_words = ask_input_words(o.symbol, o.meaning);
        for (const OutputDecl& o : p->outputs)
            if (o.symbol != answered_result)
                for (const std::string& w : ask_input_words(o.symbol, o.meaning))
                    if (!answered_words.count(w)) words.erase(w);
        return naming_words.emplace(std::move(words));
    };
    // Where the question comes from, said beside the name ("Chinese remainder theorem homework."):
    // a word of the asker's world that is no word the name is made of. It names nothing of the answer.
    const auto where_from = [&](size_t k) {
        if (tokens[k].kind != TokenKind::WordToken) return false;
        const std::string word = ask_without_apostrophes(tokens[k].text);
        return ask_asker_word_class(word) == AskerWord::Life && !naming().count(word);
    };
    const auto names_capability = [&](size_t i, size_t end) {
        static constexpr std::array<std::string_view, 4> kArticles = {"the", "a", "an", "of"};
        bool named = false;
        for (size_t k = i; k < end; ++k) {
            if (tokens[k].kind == TokenKind::PunctToken && (tokens[k].raw == "," || tokens[k].raw == "'" || tokens[k].raw == "\u2019"))
                continue;
            // A sentence of its own after the question ("... (mod 9). Chinese remainder theorem.") ends on its mark.
            if (k + 1 == end && k > i && ends_part_sentence(k)) continue;
            if (tokens[k].kind != TokenKind::WordToken) return false;
            if (where_from(k)) continue;
            const std::vector<std::string> words = ask_words(tokens[k].text);
            if (words.empty() && !ask_in_list(kArticles, tokens[k].text)) return false;
            for (const std::string& w : words)
                if (!naming().count(w) && !(ask_same_qualifier(w).size() && naming().count(std::string(ask_same_qualifier(w)))))
                    return false;
            named = named || !words.empty();
        }
        if (!named) return false;
        // Words that are whole another capability's name or keyword, and none of this one's,
        // name that one ("L(10), the Fibonacci number"; "companion of Fibonacci" is Lucas's).
        WordSet said;
        for (size_t k = i; k < end; ++k)
            if (tokens[k].kind == TokenKind::WordToken && !where_from(k))
                for (std::string& w : ask_words(tokens[k].text)) said.insert(std::move(w));
        // A negation is no word the sets hold: "order matters" names no keyword "order does not matter".
        const auto negates = [](const QuestionTokens& t, size_t from, size_t to) {
            for (size_t k = from; k < to; ++k)
                if (t[k].kind == TokenKind::WordToken && ask_in_list(ASK_NEGATION_WORDS, ask_without_apostrophes(t[k].text)))
                    return true;
            return false;
        };
        const bool said_negated = negates(tokens, i, end);
        const auto whole = [&](const Procedure& q) {
            if (ask_name_word_set(q.name) == said) return true;
            return std::any_of(q.keywords.begin(), q.keywords.end(), [&](const std::string& keyword) {
                const std::vector<std::string> ws = ask_words(keyword);
                if (ws.empty() || WordSet(ws.begin(), ws.end()) != said) return false;
                const QuestionTokens kt = ask_tokenize(keyword);
                return negates(kt, 0, kt.size()) == said_negated;
            });
        };
        // A name of this capability's that speaks of another result than the answered one only
        // ("lcm(12, 18), the highest common factor") names that result, not the capability.
        if (whole(*p)) {
            std::string answered_result = ask_reply_text(bare, "target");
            if (answered_result.empty()) answered_result = p->primary;
            return !ask_result_a_name_speaks_of(*p, said, answered_result);
        }
        return std::none_of(pack.procedures.begin(), pack.procedures.end(),
                            [&](const Procedure& q) { return q.key != p->key && whole(q); });
    };
    // A part that asks, after "and", for another result the answer gives ("What is the gcd of 30 and
    // 45, and what is their lcm?", "..., and what is their sum?"): asked together, answered with it.
    // Only the asking's own words and the result's name; any other word keeps it unread.
    std::vector<char> result_word(tokens.size(), 0), together(tokens.size(), 0);
    const auto asks_another_result = [&](size_t i, size_t end) {
        static constexpr std::array<std::string_view, 10> kAsking = {"what", "is", "whats", "are", "the", "its",
                                                                     "their", "also", "too", "of"};
        size_t k = i;
        while (k < end && tokens[k].kind == TokenKind::PunctToken && tokens[k].raw == ",") ++k;
        if (k >= end || tokens[k].kind != TokenKind::WordToken || tokens[k].text != "and") return false;
        std::vector<size_t> named;
        for (++k; k < end; ++k) {
            if (tokens[k].kind != TokenKind::WordToken) return false;
            const std::string word = ask_without_apostrophes(tokens[k].text);
            if (named.empty() && ask_in_list(kAsking, word)) continue;
            named.push_back(k);
        }
        if (named.empty()) return false;
        for (const OutputDecl& o : p->outputs) {
            const WordSet words = ask_input_words(o.symbol, o.meaning);
            if (std::all_of(named.begin(), named.end(), [&](size_t n) {
                    const std::vector<std::string> ws = ask_words(tokens[n].text);
                    return !ws.empty() && std::all_of(ws.begin(), ws.end(), [&](const std::string& w) { return words.count(w) > 0; });
                })) {
                for (size_t n : named) result_word[n] = 1;
                for (size_t n = i; n < end; ++n) together[n] = 1;
                return true;
            }
        }
        return false;
    };
    // A part that only says again the base of one number ("777 (octal) from octal to binary"): the
    // documented question read the same base for the input of that side, so the part names that
    // input with the value it holds, and is claimed as its value. A base said of the other number,
    // or another base, is no such part.
    const std::vector<NamedBase> bases = ask_named_bases(tokens);
    const auto base_input = [&](size_t i, size_t end) -> std::string {
        const JsonValue* inputs = bare.find("inputs");
        if (!inputs || !inputs->is_object()) return {};
        size_t first = i, last = end;
        while (first < last && tokens[first].kind == TokenKind::PunctToken && tokens[first].raw == "(") ++first;
        while (last > first && tokens[last - 1].kind == TokenKind::PunctToken && tokens[last - 1].raw == ")") --last;
        const auto named = std::find_if(bases.begin(), bases.end(), [&](const NamedBase& b) { return b.first == first && b.last == last; });
        if (named == bases.end() || named->side == BaseSide::Unknown || end - last != first - i) return {};
        const bool said_outside = std::any_of(bases.begin(), bases.end(), [&](const NamedBase& x) {
            return (x.last <= i || x.first >= end) && x.side == named->side && x.base == named->base;
        });
        if (!said_outside) return {};
        for (const InputDecl& d : p->inputs) {
            const std::string symbol = ask_lower(d.symbol), meaning = ask_lower(d.meaning);
            if (symbol.find("base") == std::string::npos) continue;
            const bool given = symbol.rfind("from", 0) == 0 || meaning.find("source") != std::string::npos;
            const bool result = symbol.rfind("to", 0) == 0 || meaning.find("target") != std::string::npos;
            if (!(named->side == BaseSide::Given ? given : result)) continue;
            const JsonValue* held = inputs->find(d.symbol);
            if (held && held->is_number() && ask_json_number_value(*held) == static_cast<double>(named->base)) return d.symbol;
        }
        return {};
    };
    std::vector<std::string> base_value(tokens.size());
    std::vector<std::pair<size_t, size_t>> names;  // the parts that name the capability, or a base read, by tokens
    size_t asking_first = std::min(ask_asked_span(tokens).first, tokens.size() - 1), asking_last = asking_first;
    while (asking_first > 0 && !ends_sentence(asking_first - 1)) --asking_first;
    while (asking_last < tokens.size() && !ends_sentence(asking_last)) ++asking_last;
    for (size_t i = 0; i < tokens.size();) {
        if (!stays[i]) {
            ++i;
            continue;
        }
        // A stretch is judged a sentence at a time: "I don't get this. Chinese remainder theorem: ..."
        // holds the asker's sentence and then the capability's name.
        size_t end = i;
        while (end < tokens.size() && stays[end] && !(end > i && ends_sentence(end - 1))) ++end;
        if (documented && (names_capability(i, end) || asks_another_result(i, end))) {
            names.emplace_back(i, end);
            i = end;
            continue;
        }
        if (const std::string input = documented ? base_input(i, end) : std::string(); !input.empty()) {
            for (size_t k = i; k < end; ++k) base_value[k] = input;
            names.emplace_back(i, end);
            i = end;
            continue;
        }
        // "not rounded": the negation first, as every reading says it, unless it stands in a sentence of
        // the asker's own before the one that asks, which holds no value ("I don't get this. ..."):
        // that negates nothing asked.
        const bool own_sentence = (i == 0 || ends_sentence(i - 1)) && end < tokens.size() && ends_sentence(end - 1) &&
                                  std::none_of(tokens.begin() + i, tokens.begin() + end, [](const QuestionToken& t) {
                                      return t.kind == TokenKind::NumberToken || t.kind == TokenKind::ListToken;
                                  });
        if (std::optional<std::string> negation = ask_negation_doubt(QuestionTokens(tokens.begin() + i, tokens.begin() + end));
            negation && end > asking_first && i < asking_last && !own_sentence)
            reading.doubt.push_back(std::move(*negation));
        if (std::string text = ask_typed_part(tokens, i, end); !text.empty())
            reading.doubt.push_back("the question says '" + text + "', which this reading does not account for");
        i = end;
    }
    if (reading.doubt.empty() && !names.empty()) {
        // The answer of the question without them, with them claimed as its capability's name.
        JsonValue answered = bare;
        if (std::optional<JsonValue> account = ask_reply_account(answered); account && account->is_array()) {
            for (const auto& [first, last] : names)
                for (size_t k = first; k < last; ++k) {
                    // Its words; a comma or an apostrophe is typography.
                    const ClaimRole role = tokens[k].kind == TokenKind::PunctToken && k + 1 == last && ends_part_sentence(k)
                                               ? ClaimRole::End
                                           : tokens[k].kind == TokenKind::PunctToken ? ClaimRole::Typography
                                           : !base_value[k].empty()                     ? ClaimRole::Value
                                           : result_word[k]                           ? ClaimRole::Result
                                           : together[k]                              ? ClaimRole::Asking
                                           : where_from(k)                            ? ClaimRole::Aside
                                                                                      : ClaimRole::Capability;
                    JsonValue span = JsonValue::object();
                    span.set("role", JsonValue::string(std::string(ask_claim_role_name(role))));
                    if (role == ClaimRole::Value) span.set("input", JsonValue::string(base_value[k]));
                    span.set("begin", JsonValue::number(static_cast<int64_t>(tokens[k].begin)));
                    span.set("end", JsonValue::number(static_cast<int64_t>(tokens[k].end)));
                    account->push_back(std::move(span));
                }
            answered.set("account", std::move(*account));
            // Where the question comes from is left aside, and listed so.
            std::vector<TokenRange> aside_parts = parts_of(asides, true);
            for (const auto& [first, last] : names)
                for (size_t k = first; k < last; ++k)
                    if (!base_value[k].size() && !result_word[k] && !together[k] && where_from(k)) {
                        size_t run = k;
                        while (run < last && where_from(run)) ++run;
                        aside_parts.push_back({k, run});
                        k = run - 1;
                    }
            return Replied{std::move(answered), left_aside_texts(tokens, std::move(aside_parts))};
        }
    }
    if (reading.doubt.empty()) return std::nullopt;
    return Replied{ask_asking_instead(*p, bare, reading, tokens), left_aside_texts(tokens, parts_of(asides, true))};
}

// Whether a part that stays holds a word no capability's texts write, and so no
// reading of the whole question can account for it ("halved", "(zero-based)"):
// no word in capitals (a message or a key may take any word) and no number word.
bool stays_unread(const AskIndex& index, const QuestionTokens& tokens, const ContextAsides& asides) {
    if (std::any_of(tokens.begin(), tokens.end(), [](const QuestionToken& t) {
            return t.kind == TokenKind::WordToken && ask_in_capitals(t.raw);
        }))
        return false;
    bool unread = false;
    for (const TokenRange& r : asides.staying)
        for (size_t k = r.first; k < r.last && k < tokens.size(); ++k) {
            const QuestionToken& t = tokens[k];
            if (t.kind != TokenKind::WordToken) continue;
            if (ask_reads_number_word(t)) return false;
            const std::string word = ask_without_apostrophes(t.text);
            if (ask_is_stop_word(word) || ask_is_harmless_word(word) || ask_is_question_frame_word(word)) continue;
            for (const std::string& piece : ask_fold_pieces(word, '-'))
                if (!piece.empty() && !index.word_weights.count(piece) && !ask_is_stop_word(piece)) unread = true;
        }
    return unread;
}

Replied reply_to_framed(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                        const QuestionTokens& tokens);

// The question under a label before its colon, answered without the label:
// `named` where the label names its capability and the result answered
// ("Totient: phi(36)"), so it is left aside; a label of another capability
// ("Derangements: 7 choose 2" read as combinations) or of another result of it
// names none. None where there is no label or the rest is not answered.
struct UnderLabel {
    Replied bare;
    TokenRange label;
    bool named = false;
};

std::optional<UnderLabel> reply_under_label(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                            const QuestionTokens& tokens) {
    std::optional<TokenRange> label = ask_topic_label(*index, tokens);
    if (!label) label = ask_closing_topic_label(*index, tokens);
    // "Yesterday I learned about RSA.": the sentence is set aside, its topic must name the capability.
    std::optional<TokenRange> named_by;
    if (!label)
        if (const std::optional<StudiedTopic> studied = ask_studied_topic(tokens)) {
            label = studied->sentence;
            named_by = studied->topic;
        }
    if (!label) return std::nullopt;
    QuestionTokens rest(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(label->first));
    rest.insert(rest.end(), tokens.begin() + static_cast<std::ptrdiff_t>(label->last), tokens.end());
    for (size_t i = 0; i < rest.size(); ++i) rest[i].at = static_cast<uint16_t>(i);
    rest.front().space_before = true;
    // Of use only where it answers: a reading that asks is dropped unmade.
    UnderLabel under{[&] {
                         const AskAnswerOfUse only_an_answer;
                         return ask_reply_to_question(pack, index, rest);
                     }(),
                     *label};
    const Procedure* p = ask_replied_procedure(pack, under.bare.reply);
    if (!p || ask_reply_text(under.bare.reply, "outcome") != SOLVED) return std::nullopt;
    std::string target = ask_reply_text(under.bare.reply, "target");
    if (target.empty()) target = p->primary;
    under.named = ask_label_names(*index, *p, target, tokens, named_by.value_or(*label));
    if (under.named) {
        // An opening label is the first text set aside, a closing one the last.
        const auto at = label->first == 0 ? under.bare.left_aside.texts.begin() : under.bare.left_aside.texts.end();
        under.bare.left_aside.texts.insert(at, ask_typed_part(tokens, label->first, label->last));
        under.bare.left_aside.add_span(tokens, label->first, label->last);
    }
    return under;
}

// "Eulerian circuits: Does the graph ... have an Eulerian path?": a label that
// names another result of the capability than the one its question asks. Read
// with the label, the question may answer the label's result; the two say
// different things, so the reply asks which.
std::optional<Replied> label_against_question(const ModelPack& pack, const QuestionTokens& tokens, const UnderLabel& under,
                                              const Replied& whole) {
    const Procedure* p = ask_replied_procedure(pack, whole.reply);
    if (!p || ask_reply_text(whole.reply, "outcome") != SOLVED) return std::nullopt;
    const std::string asked = ask_reply_text(under.bare.reply, "target"), labelled = ask_reply_text(whole.reply, "target");
    if (!same_member(under.bare.reply, whole.reply, "capability") || !same_member(under.bare.reply, whole.reply, "inputs") ||
        asked.empty() || labelled.empty() || asked == labelled)
        return std::nullopt;
    Reading reading;
    reading.key = p->key;
    reading.doubt.push_back("the label '" + ask_typed_part(tokens, under.label.first, under.label.last) + "' names the " +
                            labelled + " result, and the question asks for " + asked);
    return Replied{ask_asking_instead(*p, whole.reply, reading, tokens), whole.left_aside};
}

}  // namespace

Replied ask_reply_to_question(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                              const QuestionTokens& tokens) {
    Replied replied = reply_to_framed(pack, index, tokens);
    std::optional<UnderLabel> under = reply_under_label(pack, index, tokens);
    if (!under) return replied;
    if (!under->named) {
        if (std::optional<Replied> against = label_against_question(pack, tokens, *under, replied)) return std::move(*against);
        return replied;
    }
    Replied& labelled = under->bare;
    if (ask_reply_text(replied.reply, "outcome") != SOLVED) return std::move(labelled);
    // Answered with its label read as words of the question, the label's words
    // may say which result is asked ("Minimal sum of products: ..." the
    // expression); but a label holds no values: where reading it changed them
    // ("Partitions into exactly k parts: ... 20 as a sum of 4 ..." read k = 20),
    // the question's own words say what they are.
    if (!same_member(replied.reply, labelled.reply, "capability") || !same_member(replied.reply, labelled.reply, "inputs"))
        return std::move(labelled);
    return replied;
}

namespace {

// The reply to the whole question, or to it without the parts around it.
Replied reply_to_framed(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                        const QuestionTokens& tokens) {
    const std::optional<ContextAsides> asides = ask_context_asides(pack, *index, tokens);
    if (!asides) return {ask_reply_to_words(pack, index, tokens), left_aside_texts(tokens, {})};
    // No reading can take the whole question: it is read at once without what stays.
    if (!asides->staying.empty() && stays_unread(*index, tokens, *asides))
        if (std::optional<Replied> asks = naming_what_stays(pack, *index, tokens, *asides)) return std::move(*asks);
    Replied replied = reply_without_asides(pack, index, tokens, *asides);
    const std::string outcome = ask_reply_text(replied.reply, "outcome");
    if (!asides->staying.empty() && (outcome == NEEDS_INPUT || outcome == OUT_OF_SCOPE || outcome == UNRECOGNIZED_FORMAT))
        if (std::optional<Replied> asks = naming_what_stays(pack, *index, tokens, *asides)) return std::move(*asks);
    // An answer to the first of two questions is no answer to the asked one.
    if (asides->second_question && outcome == SOLVED)
        if (std::optional<Replied> asks = naming_what_stays(pack, *index, tokens, *asides, &replied.reply))
            return std::move(*asks);
    return replied;
}

}  // namespace

}  // namespace wy
