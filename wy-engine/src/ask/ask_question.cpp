// The ask entry: the stages in turn. The question as it shows (text), its
// values written as powers (values), the reply to its tokens with what frames
// it left aside (reply, over the form path and the word path of choose), what
// a retyped question, two questions in one, a condition or a later part of it
// change of that reply (choose, reply), and the account that makes an answer
// stand on the whole question (parts, choose, reply).
#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/account.hpp"
#include "ask/answer_of_use.hpp"
#include "ask/ask.hpp"
#include "ask/choose/answer_instructions.hpp"
#include "ask/choose/condition_capability.hpp"
#include "ask/choose/corrected_values.hpp"
#include "ask/choose/labelled_inputs.hpp"
#include "ask/choose/named_capability.hpp"
#include "ask/choose/opened_on.hpp"
#include "ask/choose/outside_model.hpp"
#include "ask/parts/left_aside.hpp"
#include "ask/question_memo.hpp"
#include "ask/reading.hpp"
#include "ask/reply/asker_sentence.hpp"
#include "ask/reply/form_account.hpp"
#include "ask/reply/framed_reply.hpp"
#include "ask/reply/later_result.hpp"
#include "ask/reply/needs_message.hpp"
#include "ask/reply/prefill_values.hpp"
#include "ask/reply/quoted_as_typed.hpp"
#include "ask/reply/restated_question.hpp"
#include "ask/reply/retyped_reply.hpp"
#include "ask/reply/two_questions.hpp"
#include "ask/reply/whole_account.hpp"
#include "ask/reply_outcome.hpp"
#include "ask/roles/condition_first.hpp"
#include "ask/roles/equals_asks.hpp"
#include "ask/roles/question_roles.hpp"
#include "ask/values/equivalence_sign.hpp"
#include "ask/text/label_cells.hpp"
#include "ask/values/call_names.hpp"
#include "ask/values/count_compounds.hpp"
#include "ask/values/subscript_bases.hpp"
#include "ask/values/written_power.hpp"
#include "ask/step_budget.hpp"
#include "ask/word_classes.hpp"
#include "ask/text/typography.hpp"
#include "ask/tokens.hpp"
#include "ask/values/ordinal_words.hpp"
#include "ask/values/written_power.hpp"
#include "ask/words/spelling.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// Gives the reply the inputs (and the needs) that `kept` holds, in its request too.
void take_kept_inputs(JsonValue& reply, const JsonValue& kept) {
    reply.set("inputs", *kept.find("inputs"));
    if (const JsonValue* request = reply.find("request"); request && request->is_object()) {
        JsonValue changed = *request;
        changed.set("inputs", *kept.find("inputs"));
        reply.set("request", std::move(changed));
    }
    if (const JsonValue* needs = kept.find("needs"); needs && reply.find("needs")) reply.set("needs", *needs);
}

// The account's claims of values of inputs the form no longer holds: the span was read but is no
// input's value now, so it is claimed by no step (the message says it was not kept).
void unclaim_taken_off(JsonValue& reply, const std::vector<std::string>& taken_off) {
    const JsonValue* account = reply.find("account");
    if (!account || !account->is_array() || taken_off.empty()) return;
    JsonValue changed = JsonValue::array();
    for (const JsonValue& entry : account->items()) {
        const JsonValue* input = entry.find("input");
        const JsonValue* role = entry.find("role");
        if (!input || !input->is_string() || !role || !role->is_string() || role->as_string() != "value" ||
            std::find(taken_off.begin(), taken_off.end(), input->as_string()) == taken_off.end()) {
            changed.push_back(entry);
            continue;
        }
        JsonValue unclaimed = JsonValue::object();
        unclaimed.set("text", *entry.find("text"));
        unclaimed.set("role", JsonValue::string("unclaimed"));
        changed.push_back(std::move(unclaimed));
    }
    reply.set("account", std::move(changed));
}

// The inputs of a refusal's form whose value stands elsewhere: the question names the input right
// before a number no step read ("walks 3 -> 4 of length 2": the 2 is the length, the 3 a vertex),
// so the value the reading put in it is not the one the question gives for it.
std::vector<std::string> inputs_named_before_unread_values(const JsonValue& reply) {
    std::vector<std::string> out;
    const std::optional<JsonValue> account = ask_reply_account(reply);
    const JsonValue* inputs = reply.find("inputs");
    if (!account || !account->is_array() || !inputs || !inputs->is_object()) return out;
    std::vector<const JsonValue*> spans;
    for (const JsonValue& span : account->items()) spans.push_back(&span);
    for (const auto& [name, value] : inputs->members()) {
        if (ask_char_count(name) < 3) continue;  // a letter ("n 5") names no input in words
        bool read_from_a_span = false, named_elsewhere = false;
        for (size_t i = 0; i < spans.size(); ++i) {
            const JsonValue* input = spans[i]->find("input");
            read_from_a_span = read_from_a_span || (input && input->is_string() && input->as_string() == name);
            const std::string text = ask_lower(ask_reply_text(*spans[i], "text"));
            const std::string role = ask_reply_text(*spans[i], "role");
            if (role == "value" || role == "unclaimed" || i + 1 >= spans.size()) continue;
            const bool names_it = text == name || text.ends_with(" " + name);
            const std::string next = ask_reply_text(*spans[i + 1], "text");
            named_elsewhere = named_elsewhere || (names_it && ask_reply_text(*spans[i + 1], "role") == "unclaimed" && !next.empty() &&
                                                  std::isdigit(static_cast<unsigned char>(next.front())) &&
                                                  next.find_first_not_of("0123456789") == std::string::npos);
        }
        if (read_from_a_span && named_elsewhere) out.push_back(name);
    }
    return out;
}

// The reply to the question retyped, where it stands only if it answers: a reply that asks is
// dropped, so the reading does not make its page.
// The sentence that asks, the last one closed by a question mark, as [first, last) of the tokens.
// Sentences after it ("Is my phone number prime? I'd rather not share it.") are no question of their
// own. None where that sentence is the whole question. `or_last`: in a question with no question
// mark, its last sentence ("... Find the smallest x with 3^x ≡ 7 (mod 17).").
std::optional<std::pair<size_t, size_t>> asking_sentence(const QuestionTokens& t, bool or_last = false) {
    // A "!" right after a number or a bracket is its factorial ("$2790\ !$"), no sentence's end.
    const auto factorial = [&](size_t k) {
        return t[k].raw == "!" && k > 0 && (t[k - 1].kind == TokenKind::NumberToken || t[k - 1].raw == ")");
    };
    const auto end_mark = [&](size_t k) {
        return t[k].kind == TokenKind::PunctToken && (t[k].raw == "." || t[k].raw == "!" || t[k].raw == "?") && !factorial(k);
    };
    size_t last = t.size();
    while (last > 0 && !(t[last - 1].kind == TokenKind::PunctToken && t[last - 1].raw == "?")) --last;
    if (last == 0 && or_last) last = t.size();
    if (last == 0) return std::nullopt;
    while (last < t.size() && end_mark(last)) ++last;
    size_t content = last;
    while (content > 0 && end_mark(content - 1)) --content;
    if (content == 0) return std::nullopt;
    size_t first = content;
    while (first > 0 && !end_mark(first - 1)) --first;
    if (first == 0 && last == t.size()) return std::nullopt;
    return std::pair{first, last};
}

// That sentence, where the reading left it aside whole: a part set aside is one that frames the
// question, and the sentence that asks is the question itself.
std::optional<std::pair<size_t, size_t>> asking_sentence_left_aside(const QuestionTokens& t, const LeftAside& left_aside) {
    const std::optional<std::pair<size_t, size_t>> asking = asking_sentence(t);
    if (!asking) return std::nullopt;
    const size_t first = asking->first, last = asking->second;
    const bool aside = std::any_of(left_aside.spans.begin(), left_aside.spans.end(), [&](const auto& s) {
        return s.first <= t[first].begin && s.second >= t[last - 1].end;
    });
    if (!aside) return std::nullopt;
    return asking;
}

// Whether the reply's reading leaves a word or value of tokens [first, last) unread: a sentence it
// reads whole is its own question.
bool sentence_partly_unread(const JsonValue& reply, const QuestionTokens& t, size_t first, size_t last) {
    const std::optional<JsonValue> account = ask_reply_account(reply);
    if (!account || !account->is_array()) return true;
    for (size_t k = first; k < last && k < t.size(); ++k) {
        if (t[k].kind == TokenKind::PunctToken || t[k].end <= t[k].begin) continue;
        if (std::none_of(account->items().begin(), account->items().end(), [&](const JsonValue& span) {
                return ask_reply_text(span, "role") != "unclaimed" && ask_span_holds(span, t[k]);
            }))
            return true;
    }
    return false;
}

// A story before the sentence that asks tells the page only where that sentence does not: a sentence
// that answers alone, as a question of the capability it names on values of its own ("A gear ratio is
// 641/49. What is the continued fraction of 641/49?", "I want to arrange 756 chairs in a rectangle.
// How many divisors does 756 have?"), opens that capability, whatever the story's words scored for.
// The story stays unread there, so the reply still asks.
void open_page_the_asking_sentence_names(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index,
                                         const QuestionTokens& tokens, JsonValue& reply) {
    if (ask_reply_text(reply, "outcome") != NEEDS_INPUT) return;
    if (const std::optional<std::pair<size_t, size_t>> asking = asking_sentence(tokens, true);
        asking && asking->first > 0 && sentence_partly_unread(reply, tokens, asking->first, asking->second)) {
        QuestionTokens alone(tokens.begin() + static_cast<std::ptrdiff_t>(asking->first),
                             tokens.begin() + static_cast<std::ptrdiff_t>(asking->second));
        for (size_t k = 0; k < alone.size(); ++k) alone[k].at = static_cast<uint16_t>(k);
        alone.front().space_before = true;
        const std::vector<NamedCapability> named = ask_named_capabilities(pack, *index, alone);
        // A sentence that names the page open before any other is that page's question.
        const std::string open = ask_reply_text(reply, "capability");
        const bool names_open_first = !named.empty() && named.front().key == open &&
                                      (named.size() == 1 || named[1].weight < named.front().weight);
        const JsonValue alone_reply = names_open_first ? JsonValue::object() : ask_reply_to_tokens(pack, index, alone).reply;
        const std::string key = ask_reply_text(alone_reply, "capability");
        const bool names_it = std::any_of(named.begin(), named.end(), [&](const NamedCapability& n) { return n.key == key; });
        // A story that asks a question of its own ("Find the prime factorization of 360. And is 91
        // prime?", "Is 91 prime? Is 97?") is the first of two questions, whose page it keeps; so is
        // one the sentence joins with a conjunction.
        const auto story_asks = [&] {
            if (alone.front().kind == TokenKind::WordToken && (alone.front().text == "and" || alone.front().text == "or"))
                return true;
            for (size_t k = 0; k < asking->first; ++k)
                if (tokens[k].kind == TokenKind::PunctToken && tokens[k].raw == "?") return true;
            QuestionTokens story(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(asking->first));
            return ask_reply_text(ask_reply_to_tokens(pack, index, story).reply, "outcome") == SOLVED;
        };
        // Its documented wording names the capability as its name does.
        const bool documented = ask_reply_text(alone_reply, "reading") == "form";
        // A documented wording that reads every value it needs and names its capability is that
        // capability's question even where a word of its own stops the answer ("How many eggs are
        // left over, that is, what is 638 mod 13?").
        const JsonValue* needs = alone_reply.find("needs");
        const bool read_whole = documented && names_it && ask_reply_text(alone_reply, "outcome") == NEEDS_INPUT && needs &&
                                needs->is_array() && needs->items().empty();
        if ((read_whole || (ask_reply_text(alone_reply, "outcome") == SOLVED && (names_it || documented))) &&
            key != ask_reply_text(reply, "capability") &&
            !story_asks())
            if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, reply, key)) reply = std::move(*opened);
    }
}

// An instruction that asks nothing of the answer's value ("Simplify your answer.") holds nothing a
// refusal for another cause could turn on: the refusal does not name its sentences.
void leave_harmless_instructions_unsaid(const QuestionTokens& tokens, JsonValue& reply) {
    if (ask_reply_text(reply, "outcome") != NEEDS_INPUT) return;
    const std::optional<AnswerInstructions> told = ask_answer_instructions(tokens);
    if (!told || told->whole_number || !told->methods.empty()) return;
    std::vector<std::string> sentences;
    for (size_t i = 0; i < told->taken.size();) {
        size_t j = i + 1;
        while (j < told->taken.size() && told->taken[j] == told->taken[j - 1] + 1) ++j;
        sentences.push_back(ask_typed_part(tokens, told->taken[i], told->taken[j - 1] + 1));
        i = j;
    }
    ask_leave_harmless_sentences_unsaid(reply, sentences);
}

// Whether the question without its correction, read with the values as first written, holds a token
// no step reads that the reading with the corrected values reads as no value ("phi of 36, times two?
// I meant 40."; "phi of 36\\:'. Make that 40."; "Lucas number 15 [sorry: 16] squared"): a correction
// writes values anew and nothing more, so a word or mark unread with the values first written stays
// unread with the new ones. The values taken back, and the values and words joining them that the
// corrected reading reads as one ("24 and 36"), are the correction's own.
bool unread_beside_taken_values(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, const JsonValue& corrected_reply,
                                const QuestionTokens& typed, const CorrectedValues& corrected) {
    const QuestionTokens& tokens = corrected.question.empty() ? typed : corrected.question;
    size_t correction = tokens.size();
    std::vector<bool> taken(tokens.size(), false);
    for (const CorrectedValues::Claim& claim : corrected.claims)
        if (claim.role == ClaimRole::Replaced) taken[claim.token] = true;
        else correction = std::min(correction, claim.token);
    if (correction == 0 || correction >= tokens.size() || corrected.after > tokens.size()) return false;
    // The question without the correction: the part that asks and what follows the correction.
    QuestionTokens without(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(correction));
    without.insert(without.end(), tokens.begin() + static_cast<std::ptrdiff_t>(corrected.after), tokens.end());
    const Replied first = ask_reply_to_tokens(pack, index, without);
    const std::optional<JsonValue> before = ask_reply_account(first.reply);
    const std::optional<JsonValue> after = ask_reply_account(corrected_reply);
    if (!before || !before->is_array() || !after || !after->is_array()) return false;
    const auto covered = [&](const JsonValue& account, const QuestionToken& t, bool value_only) {
        return std::any_of(account.items().begin(), account.items().end(), [&](const JsonValue& span) {
            const std::string role = ask_reply_text(span, "role");
            return (value_only ? role == "value" : role != "unclaimed") && ask_span_holds(span, t);
        });
    };
    const auto aside = [&](const QuestionToken& t) {
        return std::any_of(first.left_aside.spans.begin(), first.left_aside.spans.end(),
                           [&](const std::pair<uint32_t, uint32_t>& s) { return s.first <= t.begin && t.end <= s.second; });
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        if ((i >= correction && i < corrected.after) || taken[i] || tokens[i].end <= tokens[i].begin || aside(tokens[i])) continue;
        if (!covered(*before, tokens[i], false) && !covered(*after, tokens[i], true)) return true;
    }
    return false;
}

// The letter set right after the noun that asks a result and before a word going on with the clause
// ("Find the inverse x of 3 modulo 13"): one letter, written nowhere else in the question, so no
// unknown a condition speaks of ("the smallest N such that N ...").
std::optional<size_t> letter_naming_asked_noun(const QuestionTokens& tokens) {
    const auto lone_letter = [](const QuestionToken& t) {
        return t.kind == TokenKind::WordToken && t.raw.size() == 1 && std::isalpha(static_cast<unsigned char>(t.raw[0]));
    };
    if (std::none_of(tokens.begin(), tokens.end(), lone_letter)) return std::nullopt;  // the form is read only for one
    const QuestionRole role = ask_question_form(tokens);
    const size_t at = role.noun.last;
    if (role.noun.empty() || at == 0 || at + 1 >= tokens.size()) return std::nullopt;
    const QuestionToken& letter = tokens[at];
    if (!lone_letter(letter) || !letter.space_before || tokens[at - 1].kind != TokenKind::WordToken)
        return std::nullopt;
    // The letter goes on to what the result is taken of, a value or the thing that holds it ("of 3",
    // "of the divisors of 344"): after a word that goes on otherwise ("r there", "s of Alice") it may be
    // a word of the asker's own.
    static const WordClass& links = ask_word_class("result_letter_links");
    if (at + 2 >= tokens.size() || tokens[at + 1].kind != TokenKind::WordToken || !links.has(ask_lower(tokens[at + 1].raw)))
        return std::nullopt;
    const QuestionToken& taken_of = tokens[at + 2];
    if (taken_of.kind != TokenKind::NumberToken && taken_of.kind != TokenKind::ListToken && taken_of.text != "the")
        return std::nullopt;
    const std::string name = ask_lower(letter.raw);
    for (size_t k = 0; k < tokens.size(); ++k)
        if (k != at && tokens[k].kind == TokenKind::WordToken && ask_lower(tokens[k].raw) == name) return std::nullopt;
    return at;
}

Replied answer_only(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, const QuestionTokens& tokens) {
    const AskAnswerOfUse only_an_answer;
    return ask_reply_to_tokens(pack, index, tokens);
}

// The account of a reply read with bound letters written as their numbers, the binding claimed: its number as the
// value of the input its letter's first use fills, its words and "=" as the condition it sets, its marks as
// marks. False where the letter's use fills no input: the binding is then no value the reading holds.
bool claim_bindings(JsonValue& reply, const QuestionTokens& tokens, const BoundLetters& bound) {
    const std::optional<JsonValue> read = ask_reply_account(reply);
    if (!read || !read->is_array()) return false;
    JsonValue spans = *read;
    for (const BoundLetters::Taken& taken : bound.taken) {
        const QuestionToken& t = tokens[taken.token];
        if (t.end <= t.begin) continue;
        JsonValue span = JsonValue::object();
        if (taken.use != SIZE_MAX) {
            const JsonValue* said = ask_account_span_holding(*read, tokens[taken.use]);
            if (!said || !said->find("role") || !said->find("role")->is_string() || said->find("role")->as_string() != "value" || !said->find("input")) return false;
            span.set("role", *said->find("role"));
            span.set("input", *said->find("input"));
        } else {
            const ClaimRole role = t.kind != TokenKind::PunctToken || t.raw == "=" ? ClaimRole::Condition
                                   : t.raw == "."                               ? ClaimRole::End
                                                                                : ClaimRole::Typography;
            span.set("role", JsonValue::string(std::string(ask_claim_role_name(role))));
        }
        span.set("begin", JsonValue::number(static_cast<int64_t>(t.begin)));
        span.set("end", JsonValue::number(static_cast<int64_t>(t.end)));
        spans.push_back(std::move(span));
    }
    reply.set("account", std::move(spans));
    return true;
}

// The reply to the question read whole, with the index of the pack.
JsonValue reply_to_whole_question(const ModelPack& pack, const std::shared_ptr<const AskIndex>& index, std::string_view question) {
    const AskSpellingBudget spelling;  // the dictionary's searches this question may start
    const AskQuestionScope scope;      // what its stages keep while it is read
    if (ask_char_count(question) > ASK_MAX_CHARS)
        return ask_reply_without_reading(INVALID_INPUT,
                                         "The question is longer than " + std::to_string(ASK_MAX_CHARS) + " characters.");
    // Bytes that are no UTF-8 are no characters to read: the question is refused
    // as a request that is not UTF-8 is, saying where, never read around them.
    if (const size_t good = utf8_valid_prefix_length(question); good != question.size()) {
        const std::string_view before = question.substr(0, good);
        const size_t line_start = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
        return ask_reply_without_reading(
            UNRECOGNIZED_FORMAT, "The question is not UTF-8 text: invalid UTF-8 at line " +
                                     std::to_string(std::count(before.begin(), before.end(), '\n') + 1) + " column " +
                                     std::to_string(utf8_length(before.substr(line_start)) + 1) + ".");
    }
    // Marks, labels and bullets are no words of the question: it is read as it shows.
    const PlainQuestion plain = ask_plain_typography(question);
    QuestionTokens tokens = ask_tokenize(plain.text);
    QuestionTokens shown = tokens;
    // An exponent written as a power ("5^(2^3)", "3^2^3") is the one number it is.
    if (std::optional<QuestionTokens> exponents = ask_with_power_exponents(tokens)) tokens = std::move(*exponents);
    if (tokens.size() >= ASK_MAX_TOKENS) return ask_reply_without_reading(INVALID_INPUT, "The question is too long to read.");
    if (tokens.empty())
        return ask_reply_without_reading(UNRECOGNIZED_FORMAT, "Type a question, e.g. one of the documented examples.");

    // "the 2nd kind" names the kind a keyword phrase writes as "second kind", no index.
    // The tokens the reply quotes read it so too: a quote of "second kind" is the "2nd kind" typed.
    if (std::optional<QuestionTokens> ordinals = ask_with_ordinal_words(tokens, *index)) {
        tokens = std::move(*ordinals);
        if (std::optional<QuestionTokens> quoted = ask_with_ordinal_words(shown, *index)) shown = std::move(*quoted);
    }
    // Searches out of steps found nothing: no reply read from them stands.
    const auto out_of_steps = [] { return ask_reply_without_reading(INVALID_INPUT, std::string(ASK_OUT_OF_STEPS)); };
    Replied replied = ask_reply_to_tokens(pack, index, tokens);
    if (ask_out_of_steps()) return out_of_steps();
    // "I love the number 7. What is phi(36)?": the asker's sentence bears on nothing asked.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (std::optional<Replied> beside = ask_reply_beside_asker_sentence(pack, index, tokens)) replied = std::move(*beside);
    // A power is the one number it writes ("How many primes below 2^7 - 1?"
    // is "How many primes below 127?", bound and all; "τ(2^10 · 3^5)" is
    // "τ(248832)"), except to a capability that takes its exponent and
    // answers with it ("3^100 mod 7").
    if (const std::optional<QuestionTokens> whole = ask_with_written_powers(tokens)) {
        const bool exponent = ask_reply_takes_an_exponent(pack, replied.reply);
        if (!exponent || ask_reply_text(replied.reply, "outcome") != SOLVED) {
            // Read for a capability that takes the exponent, it stands only where it answers.
            Replied as_numbers = exponent ? answer_only(pack, index, *whole) : ask_reply_to_tokens(pack, index, *whole);
            if (!exponent || ask_reply_text(as_numbers.reply, "outcome") == SOLVED) replied = std::move(as_numbers);
        }
    }
    // Shapes that ask what a plainer wording asks, each read as that wording, which stands only where
    // it answers: "phi(48) = ?" as "phi(48) is?"; "Is n prime for n = 91?" as "For n = 91, is n
    // prime?"; "phi;36" and "Check primality: 104729" as "phi of 36" and "Check primality of 104729";
    // "Convert 101₂ to decimal" as "Convert 101 base 2 to decimal"; "(-1) mod 26" as "-1 mod 26"; "17 ≡ ? (mod 5)"
    // as "17 is what (mod 5)".
    using Rewording = std::optional<QuestionTokens> (*)(const QuestionTokens&);
    for (const Rewording reworded : {ask_with_equals_asking, ask_with_condition_first, ask_with_label_cells, ask_with_subscript_bases,
                                     ask_with_bracketed_signed_numbers, ask_with_equivalence_sign, ask_with_congruence_asking}) {
        if (ask_reply_text(replied.reply, "outcome") != NEEDS_INPUT) break;
        if (const std::optional<QuestionTokens> plainer = reworded(tokens)) {
            Replied as_plainer = answer_only(pack, index, *plainer);
            if (ask_reply_text(as_plainer.reply, "outcome") == SOLVED) replied = std::move(as_plainer);
        }
    }
    // A call's name written as program code writes it names what its words name ("EulerPhi(x)" as
    // "Euler Phi(x)"), and a letter's index the sequence the letter abbreviates, as its call does
    // ("B_6" as "B(6)", "L_{11}" as "L(11)"): read so, the reply answers, or opens the capability
    // the call names.
    // A letter's index is read so only where the reply holds no value: one that reads the index as a
    // value ("3 in Z_26") stays.
    const auto holds_no_value = [](const JsonValue& reply) {
        const JsonValue* inputs = reply.find("inputs");
        return !inputs || inputs->members().empty();
    };
    // A call's name is read so only where the page open is one the question neither names nor writes a
    // documented notation of ("PrimePi(1000) prime?" stays on the primality test, its call a question
    // of its own).
    const auto named_as_typed = [&](const JsonValue& reply) {
        const std::string key = ask_reply_text(reply, "capability");
        if (ask_reply_text(reply, "reading") == "form") return true;
        const std::vector<NamedCapability> named = ask_named_capabilities(pack, *index, tokens);
        return std::any_of(named.begin(), named.end(), [&](const NamedCapability& n) { return n.key == key; });
    };
    // Nor does a call the reader writes move the reply off a page the question calls by its own name to
    // one it does not name ("C_8 catalan number" names the Catalan numbers, never the combinations
    // "C(8)" calls).
    const auto named_otherwise = [&](const std::string& key) {
        const std::vector<NamedCapability> named = ask_named_capabilities(pack, *index, tokens);
        const std::string open = ask_reply_text(replied.reply, "capability");
        return std::any_of(named.begin(), named.end(), [&](const NamedCapability& n) { return n.key == open && n.own > 0; }) &&
               std::none_of(named.begin(), named.end(), [&](const NamedCapability& n) { return n.key == key; });
    };
    for (const Rewording named : {ask_with_call_names_apart, ask_with_subscript_calls})
        if (ask_reply_text(replied.reply, "outcome") != NEEDS_INPUT ||
            (named == ask_with_subscript_calls ? !holds_no_value(replied.reply) : named_as_typed(replied.reply)))
            continue;
        else if (const std::optional<QuestionTokens> called = named(tokens)) {
            Replied as_called = ask_reply_to_tokens(pack, index, *called);
            const std::string key = ask_reply_text(as_called.reply, "capability");
            if (ask_reply_text(as_called.reply, "outcome") == SOLVED)
                replied = std::move(as_called);
            // The page it tells is read from the question as typed: its account, form and message hold
            // what was typed ("'B_6' is not read as n"), never the call written to tell the page.
            else if (!key.empty() && key != ask_reply_text(replied.reply, "capability") && !named_otherwise(key))
                if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, replied.reply, key))
                    replied.reply = std::move(*opened);
        }
    // A count joined to its noun ("choose 5 cards from a 52-card deck") is read as one standing before
    // it ("a 52 card deck"), where the form already holds every value that reading reads and the reply
    // was left to tell the capability, no result named: the hyphen only hid which capability the words
    // around ask for, and reads no value of its own. A result named and refused ("Which 3-colour
    // necklaces ...?" asks for the necklaces themselves) stays refused.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT && ask_reply_text(replied.reply, "target").empty())
        if (const std::optional<QuestionTokens> apart = ask_with_count_compounds(tokens)) {
            Replied as_apart = answer_only(pack, index, *apart);
            const JsonValue* before = replied.reply.find("inputs");
            const JsonValue* after = as_apart.reply.find("inputs");
            if (ask_reply_text(as_apart.reply, "outcome") == SOLVED && before && after && *before == *after &&
                ask_reply_text(as_apart.reply, "capability") == ask_reply_text(replied.reply, "capability"))
                replied = std::move(as_apart);
        }
    // A letter right after the noun that asks a result, before the words that say what it is of ("the
    // inverse x of 3 modulo 13", "the sum s of the divisors of 344"), names that result, as one
    // closing the clause does: the question is read as written without it, the letter spanned by the
    // noun, so the account claims it with the result. It stands only where the reading answers and
    // takes the letter for no input.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<size_t> letter = letter_naming_asked_noun(tokens)) {
            QuestionTokens without(tokens);
            without[*letter - 1].end = tokens[*letter].end;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(*letter));
            for (size_t k = *letter; k < without.size(); ++k) without[k].at = static_cast<uint16_t>(k);
            Replied as_named = ask_reply_to_tokens(pack, index, without);
            const JsonValue* read = as_named.reply.find("inputs");
            const std::string name = ask_lower(tokens[*letter].raw);
            const bool taken = read && read->is_object() &&
                               std::any_of(read->members().begin(), read->members().end(),
                                           [&](const auto& in) { return ask_lower(in.first) == name; });
            if (ask_reply_text(as_named.reply, "outcome") == SOLVED && !taken) {
                JsonValue whole = as_named.reply;
                if (ask_complete_account(whole, question, plain.typed, shown, as_named.left_aside.spans).empty())
                    replied = std::move(as_named);
            }
        }
    // Values a later part takes back and writes anew ("Is 51 prime? Oops, I meant 53."): the part that
    // asks is read with the corrected values, which stands only where it answers; the values taken
    // back are claimed as replaced, the words taking them back as asking.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<CorrectedValues> corrected = ask_with_values_corrected(tokens)) {
            Replied as_corrected = answer_only(pack, index, corrected->tokens);
            if (ask_reply_text(as_corrected.reply, "outcome") == SOLVED &&
                !unread_beside_taken_values(pack, index, as_corrected.reply, tokens, *corrected)) {
                ask_claim_corrected_values(as_corrected.reply, tokens, *corrected);
                // Only a reading whose claims cover the whole question stands: one that reads the values
                // across the correction ("edges 1-2, 2-3, 3-1 ... I meant 1-2, 2-3, 3-4") does not.
                JsonValue whole = as_corrected.reply;
                const QuestionTokens shown_cut = corrected->question.empty() ? QuestionTokens{} : ask_correction_brackets_cut(shown);
                if (ask_complete_account(whole, question, plain.typed, shown_cut.empty() ? shown : shown_cut, as_corrected.left_aside.spans).empty()) {
                    replied = std::move(as_corrected);
                    // The question shows as the correction reads it: a bracket that sets it off holds no list.
                    if (!shown_cut.empty()) shown = shown_cut;
                }
            }
        }
    // A letter given a number in a clause of its own and used in the part that asks ("If x = 1002, then:
    // what is x mod 7?"): the question is read with the number where the letter stands, which stands only
    // where it answers and the account claims the binding whole, its number as the input the letter fills.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<BoundLetters> bound = ask_bound_letters_read(tokens)) {
            Replied as_bound = answer_only(pack, index, bound->tokens);
            if (ask_reply_text(as_bound.reply, "outcome") == SOLVED && claim_bindings(as_bound.reply, tokens, *bound)) {
                JsonValue whole = as_bound.reply;
                if (ask_complete_account(whole, question, plain.typed, shown, as_bound.left_aside.spans).empty()) replied = std::move(as_bound);
            }
        }
    // A correction the question takes back ("Oops, I meant the lcm. No, it's right as written."): the
    // question is read as first written, which stands only where it answers; the correction and the
    // words taking it back are left aside together, named as typed.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<CorrectionTakenBack> kept = ask_correction_taken_back(tokens)) {
            Replied as_written = answer_only(pack, index, kept->tokens);
            if (ask_reply_text(as_written.reply, "outcome") == SOLVED) {
                as_written.left_aside.texts.push_back(ask_typed_part(tokens, kept->first, tokens.size()));
                as_written.left_aside.add_span(tokens, kept->first, tokens.size());
                JsonValue whole = as_written.reply;
                if (ask_complete_account(whole, question, plain.typed, shown, as_written.left_aside.spans).empty())
                    replied = std::move(as_written);
            }
        }
    // Sentences that only say how the answer is written or worked ("Give your answer as an integer.",
    // "Hint: use inclusion-exclusion."): the question is read without them, which stands only where
    // it answers and the answer bears them out (a whole number; the capability's own method).
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<AnswerInstructions> told = ask_answer_instructions(tokens)) {
            Replied as_told = answer_only(pack, index, told->tokens);
            const Procedure* p = pack_find_procedure(pack.procedures, ask_reply_text(as_told.reply, "capability"));
            if (ask_reply_text(as_told.reply, "outcome") == SOLVED && p && ask_instructions_borne_out(*told, *p, as_told.reply)) {
                ask_claim_instructions(as_told.reply, tokens, *told);
                JsonValue whole = as_told.reply;
                if (ask_complete_account(whole, question, plain.typed, shown, as_told.left_aside.spans).empty())
                    replied = std::move(as_told);
            }
        }
    // Arithmetic written where one number stands ("8 × 9 mod 7") is not worked
    // out, but the question is opened on the capability it means with one
    // number there, not on one that a sign or a stray word scored for.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<QuestionTokens> one = ask_with_arithmetic_as_numbers(tokens))
            if (std::optional<std::string> meant = ask_capability_answering(pack, index, *one))
                if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, replied.reply, *meant))
                    replied.reply = std::move(*opened);
    // So is a sign of equivalence between two formulas ("Show that ~(p | q) ≡ ~p & ~q, or give a
    // counterexample"): it asks whether they are equivalent, whatever words around it score for a
    // test of one formula.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<QuestionTokens> sign = ask_equivalence_sign_alone(tokens))
            if (std::optional<std::string> meant = ask_capability_answering(pack, index, *sign))
                if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, replied.reply, *meant))
                    replied.reply = std::move(*opened);
    // So is a letter the question binds to a number and then uses ("What is x mod 7 where x = 100?"):
    // the question means the capability that the number in its place answers, not one that scored on
    // the letter as a name of its own input.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<QuestionTokens> bound = ask_with_bound_letters_as_values(tokens))
            if (std::optional<std::string> meant = ask_capability_answering(pack, index, *bound))
                if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, replied.reply, *meant))
                    replied.reply = std::move(*opened);
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (std::optional<JsonValue> opened = ask_opened_on_first_question(pack, index, tokens, replied.reply))
            replied.reply = std::move(*opened);
    // A reading that asks back having set aside the sentence that asks ("Sofia turned 31 today. Is her
    // age prime?" read for the story's words) opens the capability that sentence asks of, read alone.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<std::pair<size_t, size_t>> asking = asking_sentence_left_aside(tokens, replied.left_aside)) {
            QuestionTokens alone(tokens.begin() + static_cast<std::ptrdiff_t>(asking->first),
                                 tokens.begin() + static_cast<std::ptrdiff_t>(asking->second));
            for (size_t k = 0; k < alone.size(); ++k) alone[k].at = static_cast<uint16_t>(k);
            alone.front().space_before = true;
            const std::string key = ask_reply_text(ask_reply_to_tokens(pack, index, alone).reply, "capability");
            // Only a capability the sentence names ("prime"): a word of asking alone ("Is she right?") names none.
            const std::vector<NamedCapability> named = ask_named_capabilities(pack, *index, alone);
            const bool names_it = std::any_of(named.begin(), named.end(), [&](const NamedCapability& n) { return n.key == key; });
            if (!key.empty() && names_it && key != ask_reply_text(replied.reply, "capability"))
                if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, replied.reply, key)) {
                    replied.reply = std::move(*opened);
                    replied.left_aside = {};
                }
        }
    open_page_the_asking_sentence_names(pack, index, tokens, replied.reply);
    // A condition the capability opened does not write may be another's
    // ("necklaces ... if flipping is allowed" are bracelets): that one opens.
    // What a question asking of two results leaves over is the other one's.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT && !ask_asks_of_two(pack, index, tokens))
        if (const std::optional<ConditionCapability> condition =
                ask_condition_capability(pack, *index, tokens, ask_reply_text(replied.reply, "capability"))) {
            // Read whole by the variant, with the condition its own words, the question is its question.
            if (std::optional<JsonValue> answered =
                    ask_answered_by(pack, *index, tokens, condition->key, ask_reply_text(replied.reply, "capability")))
                replied.reply = std::move(*answered);
            else if (std::optional<JsonValue> opened =
                    ask_reply_opened_on(pack, *index, tokens, replied.reply, condition->key, std::nullopt, {},
                                    "the question otherwise reads as " + ask_capability_name(pack, ask_reply_text(replied.reply, "capability")).first +
                                        "; " + ask_condition_words(condition->said)))
                replied.reply = std::move(*opened);
        }
    // Values labelled with the names of one capability's inputs ask it, whatever else their labels' words name
    // ("base" of a base conversion, of "base=3 exponent=13 modulus=17").
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::optional<std::string> labelled = ask_capability_of_labels(pack, tokens);
            labelled && *labelled != ask_reply_text(replied.reply, "capability")) {
            if (std::optional<JsonValue> answered = ask_answered_by(pack, *index, tokens, *labelled))
                replied.reply = std::move(*answered);
            else if (std::optional<JsonValue> opened = ask_reply_opened_on(pack, *index, tokens, replied.reply, *labelled))
                replied.reply = std::move(*opened);
        }
    if (std::optional<Replied> later = ask_reply_to_later_result(pack, index, tokens, replied)) replied = std::move(*later);
    if (ask_reply_text(replied.reply, "outcome") == SOLVED)
        if (std::optional<JsonValue> two = ask_opened_on_first_of_two_results(pack, index, tokens, replied.reply))
            replied.reply = std::move(*two);
    if (ask_out_of_steps()) return out_of_steps();
    // A question in nobody's words opens no capability and offers none: what
    // scored on a word it uses in passing is no reading of it.
    // A documented question written in it ("C(10,3) even?") is the model's words.
    if (ask_reply_asks_the_user(replied.reply) && ask_reply_text(replied.reply, "reading") != "form" &&
        ask_outside_the_model(pack, *index, tokens)) {
        JsonValue outside = ask_reply_without_reading(
            OUT_OF_SCOPE, "No capability of this model reads this question. Search the capabilities, or use a documented "
                          "example.");
        outside.set("alternatives", JsonValue::array());
        return outside;
    }
    if (ask_reply_text(replied.reply, "outcome") == SOLVED)
        ask_keep_parts_naming_the_model(pack, replied.reply, tokens, plain.text, replied.left_aside);
    // The labels and bullets the typography set aside come first, as they stand
    // before the question ("Question 7 (5 points):"), then the parts of context.
    std::vector<std::string> left_aside = plain.set_aside;
    left_aside.insert(left_aside.end(), std::make_move_iterator(replied.left_aside.texts.begin()),
                      std::make_move_iterator(replied.left_aside.texts.end()));
    ask_set_left_aside(replied.reply, left_aside);
    // The answer stands only on a whole account: what no step claimed makes it ask.
    // The reading's claims, before they become the account: read only where a SOLVED reply turns to ask.
    JsonValue claimed = JsonValue::object();
    const bool story_aside = ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT && !replied.left_aside.spans.empty();
    if (std::optional<JsonValue> account = ask_reply_account(replied.reply);
        account && (ask_reply_text(replied.reply, "outcome") == SOLVED || story_aside))
        claimed.set("account", std::move(*account));
    const std::vector<std::string> unclaimed =
        ask_complete_account(replied.reply, question, plain.typed, shown, replied.left_aside.spans);
    if (ask_reply_text(replied.reply, "outcome") == SOLVED && !unclaimed.empty()) {
        replied.reply = ask_unaccounted(pack, std::move(replied.reply), unclaimed);
        // Asking now, its form holds only what the claims hold whole ("10" of "n = 10k" is none).
        if (const Procedure* p = pack_find_procedure(pack.procedures, ask_reply_text(replied.reply, "capability"));
            p && replied.reply.find("inputs")) {
            claimed.set("inputs", *replied.reply.find("inputs"));
            if (const JsonValue* needs = replied.reply.find("needs")) claimed.set("needs", *needs);
            const std::vector<std::string> notes = ask_keep_claimed_reply_inputs(*p, shown, claimed);
            take_kept_inputs(replied.reply, claimed);
            ask_reply_message_says(replied.reply, notes);
        }
        // What the answer left unclaimed may name the capability meant ("partitions of 7 items" count
        // a set's items, not the integer 7): that one opens, read as the answer was, without the
        // parts it left aside, which its account still shows aside and its message does not name.
        QuestionTokens read = ask_tokens_without(tokens, [&](size_t i) {
            return std::any_of(replied.left_aside.spans.begin(), replied.left_aside.spans.end(), [&](const std::pair<uint32_t, uint32_t>& s) {
                return tokens[i].begin >= s.first && tokens[i].end <= s.second;
            });
        });
        if (read.empty()) {
            read = tokens;
            read.front().space_before = true;
        }
        if (!ask_asks_of_two(pack, index, read))
            if (const std::optional<ConditionCapability> condition =
                    ask_condition_capability(pack, *index, read, ask_reply_text(replied.reply, "capability")))
                if (std::optional<JsonValue> opened =
                        ask_reply_opened_on(pack, *index, read, replied.reply, condition->key, std::nullopt, {},
                                            "the question otherwise reads as " +
                                                ask_capability_name(pack, ask_reply_text(replied.reply, "capability")).first + "; " +
                                                ask_condition_words(condition->said))) {
                    replied.reply = std::move(*opened);
                    ask_set_left_aside(replied.reply, left_aside);
                    // The page opened anew holds its own reading's claims, still to be written out.
                    ask_complete_account(replied.reply, question, plain.typed, shown, replied.left_aside.spans);
                }
    }
    // A form read from the question with a story set aside holds only what the whole question gives: a
    // count of the whole read from a smaller number, beside a larger one in the story, is not settled.
    if (story_aside && ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const Procedure* p = pack_find_procedure(pack.procedures, ask_reply_text(replied.reply, "capability"));
            p && replied.reply.find("inputs") && claimed.find("account")) {
                JsonValue judged = JsonValue::object();
                judged.set("account", *claimed.find("account"));
                judged.set("inputs", *replied.reply.find("inputs"));
                if (const JsonValue* needs = replied.reply.find("needs")) judged.set("needs", *needs);
                const std::vector<std::string> notes = ask_keep_claimed_reply_inputs(*p, shown, judged);
                if (*judged.find("inputs") != *replied.reply.find("inputs")) {
                    ask_reply_message_says(replied.reply, notes);
                    std::vector<std::string> taken_off;
                    for (const auto& [name, value] : replied.reply.find("inputs")->members())
                        if (!judged.find("inputs")->find(name)) taken_off.push_back(name);
                    ask_reply_message_not_kept(replied.reply, taken_off);
                    take_kept_inputs(replied.reply, judged);
                    unclaim_taken_off(replied.reply, taken_off);
                }
            }
    // A label set aside that writes a number ("561. Prime?", "12. Is it prime?") may be the value asked of:
    // the refusal says the input is not read, never that the question does not give it.
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT &&
        std::any_of(plain.set_aside.begin(), plain.set_aside.end(),
                    [](const std::string& label) { return label.find_first_of("0123456789") != std::string::npos; }) &&
        !ask_reply_message_aside_values(replied.reply)) {
        const std::string message = ask_reply_message(replied.reply);
        if (const std::string said_so = ask_not_given_as_not_read(message); said_so != message)
            replied.reply.set("message", JsonValue::string(said_so));
    }
    replied.reply = ask_asks_for_input_taken_as_given(pack, std::move(replied.reply));
    if (ask_reply_text(replied.reply, "outcome") == NEEDS_INPUT)
        if (const std::vector<std::string> elsewhere = inputs_named_before_unread_values(replied.reply); !elsewhere.empty()) {
            JsonValue kept = JsonValue::object(), inputs = JsonValue::object();
            for (const auto& [name, value] : replied.reply.find("inputs")->members())
                if (std::find(elsewhere.begin(), elsewhere.end(), name) == elsewhere.end()) inputs.set(name, value);
            kept.set("inputs", std::move(inputs));
            if (const JsonValue* needs = replied.reply.find("needs"); needs && needs->is_array()) {
                JsonValue more = *needs;
                for (const std::string& name : elsewhere) more.push_back(JsonValue::string(name));
                kept.set("needs", std::move(more));
            }
            ask_reply_message_not_kept(replied.reply, elsewhere);
            take_kept_inputs(replied.reply, kept);
            unclaim_taken_off(replied.reply, elsewhere);
        }
    if (ask_out_of_steps()) return out_of_steps();
    // Whichever step above took a value off the form, the account says so.
    ask_account_as_the_form(pack, replied.reply);
    // A capability's own refusal of the values it was given ("'9' is not a digit in base 8" of "19")
    // quotes those values, not the question: it is kept as the capability wrote it.
    const std::string name = ask_reply_text(replied.reply, "name");
    const bool capability_refused = ask_reply_text(replied.reply, "outcome") == INVALID_INPUT && !name.empty() &&
                                    ask_reply_message(replied.reply).rfind(name + ": ", 0) == 0;
    if (!capability_refused) {
        std::string message = ask_quotes_as_typed(ask_reply_message(replied.reply), question, plain.typed, shown);
        // A quote of the tokens as read, a power worked out ("2^8 mod 9" of "2^(2^3) mod 9"), is put
        // back as typed from the bytes those tokens stand for.
        message = ask_quotes_as_typed(message, question, plain.typed, tokens);
        replied.reply.set("message", JsonValue::string(std::move(message)));
    }
    ask_quote_whole_unread_spans(replied.reply);
    ask_quote_adjacent_words_whole(replied.reply, question);
    ask_quote_without_typography(replied.reply, question);
    ask_account_holds_unread_quotes(replied.reply, question);
    ask_say_unread_stretch_once(pack, index, replied.reply, question);
    ask_quote_apart_from_input_texts(replied.reply, question);
    ask_quote_commands_whole(replied.reply, question);
    leave_harmless_instructions_unsaid(tokens, replied.reply);
    return std::move(replied.reply);
}

}  // namespace

JsonValue ask_question(const ModelPack& pack, std::string_view question) {
    // One budget for the question, whichever of its parts are read: the parts of a question said
    // twice are readings of this question, not questions of their own with a limit each. The
    // index, built once per process, is no work of this question's: it stands before the budget.
    // It is looked up once: each part read is read with it.
    const std::shared_ptr<const AskIndex> index = ask_index(pack);
    const AskStepBudget steps;
    JsonValue whole = reply_to_whole_question(pack, index, question);
    // A question said twice ("Is 221 a prime? I mean, is 221 prime or is it composite?") asks
    // once: each part is read on its own, one after the other, and where the second says the
    // first again the first's answer is the whole question's.
    if (ask_reply_text(whole, "outcome") != NEEDS_INPUT) return whole;
    // The second part, one sentence, is read first: the first part, which may hold a long story, only
    // where the second may say it again.
    for (const RestatementCut& cut : ask_restatement_cuts(question)) {
        const JsonValue second = reply_to_whole_question(pack, index, cut.second);
        if (!ask_may_say_again(second) || !ask_first_part_may_answer(second)) continue;
        const JsonValue first = reply_to_whole_question(pack, index, ask_restated_first_text(cut));
        if (ask_reply_text(first, "outcome") != SOLVED) continue;
        if (std::optional<JsonValue> restated = ask_restated_reply(first, second, cut)) return std::move(*restated);
        if (std::optional<JsonValue> differing = ask_restated_differently(whole, first, second, cut))
            return std::move(*differing);
    }
    return whole;
}

std::string ask_question_json(const ModelPack& pack, std::string_view question) {
    return json_write(ask_question(pack, question));
}

}  // namespace wy
