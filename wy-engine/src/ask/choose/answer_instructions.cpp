// Sentences that only tell how the answer is to be written or worked out.
#include "ask/choose/answer_instructions.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "ask/account.hpp"
#include "ask/word_classes.hpp"

namespace wy {

namespace {

const WordClass& form_verbs() {
    static const WordClass& words = ask_word_class("answer_form_verbs");
    return words;
}
const WordClass& form_words() {
    static const WordClass& words = ask_word_class("answer_form_words");
    return words;
}
const WordClass& integer_forms() {
    static const WordClass& words = ask_word_class("integer_forms");
    return words;
}
const WordClass& answer_nouns() {
    static const WordClass& words = ask_word_class("answer_nouns");
    return words;
}
const WordClass& answer_places() {
    static const WordClass& words = ask_word_class("answer_places");
    return words;
}
const WordClass& hint_labels() {
    static const WordClass& words = ask_word_class("hint_labels");
    return words;
}
const WordClass& method_verbs() {
    static const WordClass& words = ask_word_class("method_verbs");
    return words;
}
const WordClass& method_nouns() {
    static const WordClass& words = ask_word_class("method_nouns");
    return words;
}

bool word(const QuestionToken& t) { return t.kind == TokenKind::WordToken; }

bool sentence_end(const QuestionToken& t) {
    return t.kind == TokenKind::PunctToken && (t.raw == "." || t.raw == "?" || t.raw == "!" || t.raw == ";");
}

// "Give your answer as an integer", "Round to the nearest whole number": a verb of
// writing the answer, then only words of the answer and its form; whether the form is a
// whole number's. One that names the answer and no form at all, only where it is written
// ("Write your final answer in the box.", "Simplify your answer."), asks nothing of its
// value: not a whole number's. None where any other word, a value or a mark stands in it.
std::optional<bool> form_instruction(const QuestionTokens& t, size_t b, size_t e) {
    const size_t verb = form_verbs().at(t, b, e);
    if (verb == 0) return std::nullopt;
    bool whole = false, answer = false;
    for (size_t i = b + verb; i < e;) {
        if (const size_t n = integer_forms().at(t, i, e)) {
            whole = true;
            i += n;
        } else if (word(t[i]) && form_words().has(t[i].text)) {
            answer = answer || answer_nouns().has(t[i].text);
            ++i;
        } else if (word(t[i]) && answer_places().has(t[i].text)) {
            ++i;
        } else if (t[i].kind == TokenKind::PunctToken && t[i].raw == ",") {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (!whole && !answer) return std::nullopt;
    return whole;
}

// "Hint: use inclusion-exclusion", "Use the inclusion-exclusion principle": a hint's label or a
// verb naming a method, then the method's words alone (a hyphen or an apostrophe may join them).
std::optional<std::vector<std::string>> method_hint(const QuestionTokens& t, size_t b, size_t e) {
    size_t i = b;
    const size_t label = hint_labels().at(t, i, e);
    i += label;
    while (label && i < e && t[i].kind == TokenKind::PunctToken && (t[i].raw == ":" || t[i].raw == "-" || t[i].raw == ","))
        ++i;
    const size_t verb = method_verbs().at(t, i, e);
    if (verb == 0 && label == 0) return std::nullopt;
    i += verb;
    while (i < e && word(t[i]) && (t[i].text == "the" || t[i].text == "a" || t[i].text == "an")) ++i;
    std::vector<std::string> phrase;
    for (; i < e; ++i) {
        if (word(t[i])) phrase.push_back(t[i].text);
        else if (t[i].kind != TokenKind::PunctToken || !(t[i].raw == "-" || t[i].raw == "'" || t[i].raw == "\u2019") || t[i].space_before)
            return std::nullopt;
    }
    // Only a method's noun ("use the definition", "apply the formula"): no method of its own is named.
    if (!phrase.empty() && std::all_of(phrase.begin(), phrase.end(), [](const std::string& w) { return method_nouns().has(w); }))
        return std::vector<std::string>{};
    while (phrase.size() > 1 && method_nouns().has(phrase.back())) phrase.pop_back();
    // A letter or a short word alone ("use n", "by k") names no method.
    if (std::none_of(phrase.begin(), phrase.end(), [](const std::string& w) { return w.size() > 3; })) return std::nullopt;
    return phrase;
}

// A text's words as a hint's are compared: its word tokens, marks left out.
std::vector<std::string> text_words(std::string_view text) {
    std::vector<std::string> out;
    for (const QuestionToken& t : ask_tokenize(text))
        if (t.kind == TokenKind::WordToken) out.push_back(t.text);
    return out;
}

// Whether the words stand in a row in the text's words.
bool written_in(const std::vector<std::string>& words, const std::vector<std::string>& text) {
    return !words.empty() && std::search(text.begin(), text.end(), words.begin(), words.end()) != text.end();
}

// Whether the answer's value is a whole number: its digits as written, with nothing but
// zeros after a point ("120.0"), as a number or as a text. A value written with an
// exponent is not taken for one.
bool whole_number_answer(const JsonValue& reply) {
    const JsonValue* answer = reply.find("answer");
    const JsonValue* value = answer ? answer->find("value") : nullptr;
    if (!value || !(value->is_number() || value->is_string())) return false;
    std::string_view s = value->is_number() ? value->number_text() : value->as_string();
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    const size_t point = s.find('.');
    const std::string_view digits = s.substr(0, point);
    const std::string_view after = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    const auto all = [](std::string_view v, auto ok) { return std::all_of(v.begin(), v.end(), ok); };
    return !digits.empty() && all(digits, [](char c) { return c >= '0' && c <= '9'; }) &&
           (point == std::string_view::npos || (!after.empty() && all(after, [](char c) { return c == '0'; })));
}

}  // namespace

std::optional<AnswerInstructions> ask_answer_instructions(const QuestionTokens& tokens) {
    AnswerInstructions found;
    std::vector<bool> drop(tokens.size(), false);
    bool any = false;
    for (size_t b = 0; b < tokens.size();) {
        size_t e = b;
        // One that opens the question may end at a colon, the question after it ("Use inclusion-exclusion: how many ...").
        while (e < tokens.size() && !sentence_end(tokens[e]) && !(b == 0 && tokens[e].kind == TokenKind::PunctToken && tokens[e].raw == ":"))
            ++e;
        const size_t next = e < tokens.size() ? e + 1 : e;
        // A sentence of its own: opened after the mark that ends the one before it, or by a
        // capital where that mark was left out ("phi(49) Give your answer as an integer").
        const bool opens = b == 0 || sentence_end(tokens[b - 1]) ||
                           (word(tokens[b]) && !tokens[b].raw.empty() && tokens[b].raw[0] >= 'A' && tokens[b].raw[0] <= 'Z');
        bool instruction = false;
        // One in brackets ("(Hint: use the definition.)", "(Give your answer as an integer)."):
        // the brackets hold it, closed inside its end or right after it.
        size_t inner = b, inner_end = e, after = next;
        if (e > b + 1 && tokens[b].kind == TokenKind::PunctToken && tokens[b].raw == "(") {
            const std::string_view close = ")";
            if (tokens[e - 1].kind == TokenKind::PunctToken && tokens[e - 1].raw == close) {
                ++inner;
                --inner_end;
            } else if (next < tokens.size() && tokens[next].kind == TokenKind::PunctToken && tokens[next].raw == close) {
                ++inner;
                ++after;
            }
        }
        if (inner_end > inner && opens) {
            if (const std::optional<bool> whole = form_instruction(tokens, inner, inner_end)) {
                found.whole_number = found.whole_number || *whole;
                instruction = true;
            } else if (std::optional<std::vector<std::string>> method = method_hint(tokens, inner, inner_end)) {
                found.methods.push_back(std::move(*method));
                instruction = true;
            }
        }
        if (instruction) {
            any = true;
            for (size_t k = b; k < after; ++k) drop[k] = true;
            b = after;
        } else {
            ++b;
        }
    }
    if (!any) return std::nullopt;
    for (size_t k = 0; k < tokens.size(); ++k)
        if (drop[k]) found.taken.push_back(k);
    found.tokens = ask_tokens_without(tokens, [&](size_t k) { return drop[k]; });
    if (std::none_of(found.tokens.begin(), found.tokens.end(), [](const QuestionToken& t) { return t.kind != TokenKind::PunctToken; }))
        return std::nullopt;
    return found;
}

bool ask_instructions_borne_out(const AnswerInstructions& found, const Procedure& procedure, const JsonValue& reply) {
    if (found.whole_number && !whole_number_answer(reply)) return false;
    if (found.methods.empty()) return true;
    // Only the capability's own name and method: a keyword may be a condition ("order matters"). The
    // method is its first clause: what follows a bracket, a comma or a semicolon may speak of a variant
    // ("Burnside's lemma over the cyclic group (and the dihedral group)").
    const std::string_view own_method = std::string_view(procedure.method).substr(0, procedure.method.find_first_of("(;,"));
    const std::vector<std::string> name = text_words(procedure.name), method = text_words(own_method);
    return std::all_of(found.methods.begin(), found.methods.end(), [&](const std::vector<std::string>& m) {
        return m.empty() || written_in(m, name) || written_in(m, method);
    });
}

void ask_claim_instructions(JsonValue& reply, const QuestionTokens& tokens, const AnswerInstructions& found) {
    const std::optional<JsonValue> read = ask_reply_account(reply);
    if (!read || !read->is_array()) return;
    JsonValue spans = *read;
    for (const size_t k : found.taken) {
        const QuestionToken& t = tokens[k];
        if (t.end <= t.begin) continue;
        const ClaimRole role = t.kind != TokenKind::PunctToken ? ClaimRole::Asking
                               : sentence_end(t)               ? ClaimRole::End
                                                               : ClaimRole::Typography;
        JsonValue span = JsonValue::object();
        span.set("role", JsonValue::string(std::string(ask_claim_role_name(role))));
        span.set("begin", JsonValue::number(static_cast<int64_t>(t.begin)));
        span.set("end", JsonValue::number(static_cast<int64_t>(t.end)));
        spans.push_back(std::move(span));
    }
    reply.set("account", std::move(spans));
}

}  // namespace wy
