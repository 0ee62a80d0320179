// A later part of the question naming another result of the capability read: a correction,
// or a choice between the two.

#include "ask/reply/later_result.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/account.hpp"
#include "ask/ask_index.hpp"
#include "ask/choose/changed_meaning.hpp"
#include "ask/choose/question_account.hpp"
#include "ask/choose/result_named_later.hpp"
#include "ask/parts/left_aside.hpp"
#include "ask/reader_routines.hpp"
#include "ask/reading.hpp"
#include "ask/answer_of_use.hpp"
#include "ask/reply/framed_reply.hpp"
#include "ask/reply/retyped_reply.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/reply/reply_inputs.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/tokens.hpp"
#include "ask/word_sets.hpp"

namespace wy {

std::optional<Replied> ask_reply_to_later_result(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                                 const QuestionTokens& tokens, const Replied& replied) {
    const std::optional<size_t> later = ask_later_parts_start(tokens);
    const std::string outcome = ask_reply_text(replied.reply, "outcome");
    if (!later || (outcome != SOLVED && outcome != NEEDS_INPUT)) return std::nullopt;
    std::optional<Replied> head;
    if (outcome != SOLVED) {
        // Reading the part that asks is the most of this; most later parts
        // name no result of any capability, whichever it would be.
        if (!ask_may_name_later_result(pack, *index, tokens)) return std::nullopt;
        QuestionTokens asking(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(*later));
        while (!asking.empty() && asking.back().kind == TokenKind::PunctToken && asking.back().raw == ",") asking.pop_back();
        if (asking.empty()) return std::nullopt;
        {
            // Only its answer is of use: a page it would open instead is dropped unmade.
            const AskAnswerOfUse only_an_answer;
            head = ask_reply_to_tokens(pack, index, asking);
        }
        if (ask_reply_text(head->reply, "outcome") != SOLVED) return std::nullopt;
    }
    const Replied& first = head ? *head : replied;
    const Procedure* p = ask_replied_procedure(pack, first.reply);
    if (!p) return std::nullopt;
    std::string answered = ask_reply_text(first.reply, "target");
    if (answered.empty()) answered = p->primary;
    const std::optional<LaterResult> named = ask_result_named_later(*p, tokens, answered);
    if (!named) return std::nullopt;
    // "n=7; prime": the lone word after the clause that sets the value is what is asked, no later part.
    if (const QuestionRole role = ask_question_form(tokens); role.lone_predicate && role.noun.first >= *later) return std::nullopt;
    // A later part whose every word names the result answered, or the capability that gives it
    // ("Can you help me? Hamiltonian cycle? 1-2, ...": the words of "true when a Hamiltonian cycle
    // exists"), names that result again: no other result.
    // So does a part that writes the capability's own name whole ("(Square roots modulo a prime)"), or
    // only words of it where that name is one phrase ("Is 180 squarefree? (Möbius)"): some words of a
    // name joining results' names ("... divisor and least common multiple") name one of them, and so
    // does a result's symbol typed in a part short of the whole name.
    if (!named->corrects) {
        // Every word of the name, however common ("number" of "Independence number").
        WordSet name;
        for (const std::string& w : ask_words(p->name))
            if (!ask_is_stop_word(w)) name.insert(ask_fold_word(w));
        WordSet own = ask_name_word_set(p->name);
        own.insert(name.begin(), name.end());
        for (const OutputDecl& o : p->outputs)
            if (o.symbol == answered) own.merge(ask_input_words(o.symbol, o.meaning));
        WordSet said;
        bool any = false, all_own = true, symbol_typed = false;
        for (size_t k = named->first; k < named->last && k < tokens.size(); ++k) {
            if (tokens[k].kind != TokenKind::WordToken) continue;
            symbol_typed = symbol_typed || (!named->result.empty() && ask_lower(tokens[k].raw) == ask_lower(named->result));
            for (const std::string& w : ask_words(tokens[k].text)) {
                if (ask_is_stop_word(w)) continue;
                any = true;
                all_own = all_own && own.count(ask_fold_word(w)) > 0;
                said.insert(ask_fold_word(w));
            }
        }
        const bool whole_name = !name.empty() && std::all_of(name.begin(), name.end(), [&](const std::string& w) {
            return said.count(w) > 0;
        });
        const bool one_phrase = (" " + ask_lower(p->name) + " ").find(" and ") == std::string::npos;
        // A name that is the named result's symbol written out ("Independence number") names that result.
        const bool result_by_name = !named->result.empty() && ask_lower(ask_underscores_to_blanks(named->result)) == ask_lower(p->name);
        if (any && all_own && !result_by_name && (named->result.empty() || whole_name || (one_phrase && !symbol_typed))) return std::nullopt;
    }
    // The later part is the question's own: no text of it was the asker's.
    size_t last = named->last;
    while (last > named->first + 1 && tokens[last - 1].kind == TokenKind::PunctToken) --last;
    const std::string part = ask_typed_part(tokens, named->first, last);
    LeftAside left_aside;
    for (size_t i = 0; i < first.left_aside.texts.size(); ++i)
        if (part.find(first.left_aside.texts[i]) == std::string::npos &&
            first.left_aside.texts[i].find(part) == std::string::npos)  // the part with its end mark
            left_aside.texts.push_back(first.left_aside.texts[i]);
    const uint32_t part_begin = tokens[named->first].begin;
    for (const auto& span : first.left_aside.spans)
        if (span.second <= part_begin) left_aside.spans.push_back(span);
    Reading reading;
    reading.key = p->key;
    if (named->corrects && !named->result.empty()) {
        reading.inputs = ask_reply_inputs(first.reply);
        reading.target = named->result;
        reading.accounted = true;  // the question up to the correction was read whole, and the correction names a result
        // The correction alone says which result is meant: no word before it does any more.
        const QuestionTokens correction(tokens.begin() + static_cast<std::ptrdiff_t>(named->first), tokens.end());
        JsonValue corrected = ask_answer_reading(pack, *index, QuestionFacts(correction), std::move(reading),
                                                 ask_reply_text(first.reply, "reading"), JsonValue::array());
        // Its account: the question up to the correction as the first reading claimed it, then the
        // correction's words asking and its marks ending.
        JsonValue account = JsonValue::array();
        if (const std::optional<JsonValue> claimed = ask_reply_account(first.reply); claimed && claimed->is_array())
            for (const JsonValue& span : claimed->items())
                if (const JsonValue* end = span.find("end"); end && end->is_number() && std::strtoul(end->number_text().c_str(), nullptr, 10) <= part_begin)
                    account.push_back(span);
        WordSet result_words;
        for (const OutputDecl& o : p->outputs)
            if (o.symbol == named->result) {
                result_words = ask_word_set(ask_words(o.meaning));
                for (std::string& w : ask_words(ask_underscores_to_blanks(o.symbol))) result_words.insert(std::move(w));
            }
        std::vector<TokenClaim> claims(tokens.size());
        for (size_t i = named->first; i < tokens.size(); ++i) {
            const std::vector<std::string> words = ask_words(tokens[i].text);
            const bool names = tokens[i].raw == named->result ||
                               (!words.empty() && std::all_of(words.begin(), words.end(), [&](const std::string& w) {
                                   return result_words.count(w) > 0;
                               }));
            claims[i].role = tokens[i].kind != TokenKind::WordToken ? ClaimRole::End : names ? ClaimRole::Result : ClaimRole::Asking;
        }
        const JsonValue correction_claims = ask_claims_json(tokens, claims);
        for (const JsonValue& span : correction_claims.items()) account.push_back(span);
        corrected.set("account", std::move(account));
        return Replied{std::move(corrected), std::move(left_aside)};
    }
    // A part that takes back what was asked and writes a name ("Actually, from B."),
    // no result: it is not said to name one, and a name the form holds may be the
    // one it takes back, which is not kept.
    const bool writes_a_name = named->names_none && std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(named->first),
                                                                tokens.begin() + static_cast<std::ptrdiff_t>(last), [](const QuestionToken& t) {
                                                                    return t.kind == TokenKind::WordToken && ask_char_count(t.raw) <= 2 &&
                                                                           !ask_is_stop_word(t.text) && t.text != "i";
                                                                });
    // A part that takes back what was asked in words none of which the capability writes ("I mean
    // classical") is said as typed: it names no other result. One that writes a word of the
    // capability's ("Sorry, Alice's" of Alice's public value) may name one.
    const bool capability_word = [&] {
        WordSet own = ask_name_word_set(p->name);
        for (const InputDecl& in : p->inputs) own.merge(ask_input_words(in.symbol, in.meaning));
        for (const OutputDecl& o : p->outputs) own.merge(ask_input_words(o.symbol, o.meaning));
        for (size_t k = named->first; k < last && k < tokens.size(); ++k)
            if (tokens[k].kind == TokenKind::WordToken)
                for (const std::string& w : ask_words(tokens[k].text))
                    if (own.count(w) || own.count(ask_fold_word(w))) return true;
        return false;
    }();
    if (writes_a_name || (named->names_none && !capability_word))
        reading.doubt.push_back("the question says '" + part + "', which this reading does not account for");
    else
        reading.doubt.push_back("the question asks for the " + answered + " result, and '" + part + "' names " +
                                (named->result.empty() ? std::string("another") : "the " + named->result) + " result");
    JsonValue asks = ask_asking_instead(*p, first.reply, reading, tokens);
    if (const JsonValue* inputs = asks.find("inputs"); writes_a_name && inputs && inputs->is_object()) {
        JsonValue kept = JsonValue::object();
        JsonValue needs = asks.find("needs") && asks.find("needs")->is_array() ? *asks.find("needs") : JsonValue::array();
        for (const auto& member : inputs->members()) {
            const std::string& name = member.first;
            const JsonValue& value = member.second;
            const auto decl = std::find_if(p->inputs.begin(), p->inputs.end(), [&](const InputDecl& d) { return d.symbol == name; });
            const bool name_value = decl != p->inputs.end() && decl->type == "text" && value.is_string() && ask_char_count(value.as_string()) <= 2;
            if (!name_value) kept.set(name, value);
            else if (decl->required) needs.push_back(JsonValue::string(name));
        }
        asks.set("inputs", kept);
        asks.set("needs", std::move(needs));
        if (const JsonValue* request = asks.find("request"); request && request->is_object()) {
            JsonValue changed = *request;
            changed.set("inputs", kept);
            asks.set("request", std::move(changed));
        }
    }
    return Replied{std::move(asks), std::move(left_aside)};
}

}  // namespace wy
