// Bases written as subscripts on a number's digits.
#include "ask/values/subscript_bases.hpp"

#include <algorithm>
#include <cmath>

#include "ask/values/written_values.hpp"

namespace wy {

namespace {

bool subscript_punct_is(const QuestionToken& t, std::string_view raw) { return t.kind == TokenKind::PunctToken && t.raw == raw; }

// A piece of a number's digits: plain digits, or capitals and digits ("A", "F4").
bool subscript_digits_piece(const QuestionToken& t) {
    if (t.raw.empty()) return false;
    if (t.kind == TokenKind::NumberToken)
        return std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return c >= '0' && c <= '9'; });
    return t.kind == TokenKind::WordToken &&
           std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// The digits typed together that end right before `mark` begin with a digit: a number, not a name ("F₇").
// Digits that begin with a capital are a number too where there are two or more and each is a digit of
// the base written after them ("F6B3₁₆", "FF₁₆"); a capital alone stays a name ("F₁₆").
bool subscript_digits_before(const QuestionTokens& t, size_t mark, double base) {
    size_t k = mark;
    while (k > 0 && subscript_digits_piece(t[k - 1]) && (k == mark || !t[k].space_before)) --k;
    // A base's own number carries no base of its own ("in base 7₂" is no "base 7 base 2").
    const bool a_base = k > 0 && t[k - 1].kind == TokenKind::WordToken && (t[k - 1].text == "base" || t[k - 1].text == "radix");
    if (k >= mark || a_base) return false;
    if (t[k].kind == TokenKind::NumberToken) return true;
    size_t count = 0;
    for (size_t j = k; j < mark; ++j)
        for (const char c : t[j].raw) {
            const int digit = c >= '0' && c <= '9' ? c - '0' : c - 'A' + 10;
            if (digit >= base) return false;
            ++count;
        }
    return count >= 2;
}

bool subscript_base_number(const QuestionToken& t) {
    return t.kind == TokenKind::NumberToken && !t.space_before && t.value >= 2 && t.value <= 36 &&
           std::floor(t.value) == t.value && std::all_of(t.raw.begin(), t.raw.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The tokens of the base written after the subscript mark at `mark`: 1 for a
// digit ("_2"), 3 for digits in the brackets the typography writes around
// several ("1A₁₆" shows "1A_(16)"), 0 where no base stands there.
size_t subscript_base_tokens(const QuestionTokens& t, size_t mark) {
    if (mark + 3 < t.size() && subscript_punct_is(t[mark + 1], "(") && !t[mark + 1].space_before &&
        subscript_base_number(t[mark + 2]) && subscript_punct_is(t[mark + 3], ")") && !t[mark + 3].space_before)
        return 3;
    return mark + 1 < t.size() && subscript_base_number(t[mark + 1]) ? 1 : 0;
}

// Digits in brackets with the subscript after them ("(777)_8"): the index of
// the ")" where the bracket at `open` holds digits only and a subscript base
// follows it, else 0.
size_t subscript_bracketed_digits(const QuestionTokens& t, size_t open) {
    if (!subscript_punct_is(t[open], "(") || open + 3 >= t.size() || t[open + 1].kind != TokenKind::NumberToken) return 0;
    // "f(777)_8": brackets glued to a name are a call's.
    if (open > 0 && !t[open].space_before && t[open - 1].kind != TokenKind::PunctToken) return 0;
    size_t k = open + 1;
    while (k < t.size() && subscript_digits_piece(t[k]) && (k == open + 1 || !t[k].space_before)) ++k;
    const bool closed = k + 1 < t.size() && subscript_punct_is(t[k], ")") && !t[k].space_before &&
                        subscript_punct_is(t[k + 1], "_") && !t[k + 1].space_before;
    return closed && subscript_base_tokens(t, k + 1) ? k : 0;
}

// The mark at `mark` and its base of `base` tokens, read as "base N": the
// word spans the mark (with a bracket's "("), the number its digits (with the ")").
void subscript_push_base(const QuestionTokens& t, size_t mark, size_t base, QuestionTokens& out) {
    QuestionToken word = t[mark];
    word.kind = TokenKind::WordToken;
    word.raw = word.text = "base";
    word.value = std::nan("");
    word.space_before = true;
    if (base == 3) word.end = t[mark + 1].end;
    out.push_back(std::move(word));
    QuestionToken number = t[mark + (base == 3 ? 2 : 1)];
    number.space_before = true;
    if (base == 3) number.end = t[mark + 3].end;
    out.push_back(std::move(number));
}

}  // namespace

std::optional<QuestionTokens> ask_with_subscript_bases(const QuestionTokens& tokens) {
    QuestionTokens out;
    bool changed = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        // "(777)_8", "(1A)_16": the brackets are the digits' own, so the digits are one
        // number spanning them, of no value where a letter is among them, as a run of digits is.
        if (const size_t close = subscript_bracketed_digits(tokens, i)) {
            QuestionToken digits = tokens[i + 1];
            for (size_t k = i + 2; k < close; ++k) {
                digits.raw += tokens[k].raw;
                digits.text += ask_lower(tokens[k].raw);
            }
            if (close > i + 2) digits.value = std::nan("");
            digits.begin = t.begin;
            digits.space_before = t.space_before;
            digits.end = tokens[close].end;
            out.push_back(std::move(digits));
            const size_t base = subscript_base_tokens(tokens, close + 1);
            subscript_push_base(tokens, close + 1, base, out);
            i = close + 1 + base;
            changed = true;
            continue;
        }
        const bool glued = subscript_punct_is(t, "_") && !t.space_before && i > 0;
        size_t base = glued ? subscript_base_tokens(tokens, i) : 0;
        if (base && !subscript_digits_before(tokens, i, tokens[i + (base == 3 ? 2 : 1)].value)) base = 0;
        if (!base) {
            out.push_back(t);
            continue;
        }
        subscript_push_base(tokens, i, base, out);
        i += base;
        changed = true;
    }
    if (!changed) return std::nullopt;
    return out;
}

std::optional<QuestionTokens> ask_with_subscript_calls(const QuestionTokens& tokens) {
    QuestionTokens out;
    bool changed = false;
    const auto punct = [&](size_t k, std::string_view raw) {
        return k < tokens.size() && subscript_punct_is(tokens[k], raw) && !tokens[k].space_before;
    };
    for (size_t i = 0; i < tokens.size(); ++i) {
        out.push_back(tokens[i]);
        const QuestionToken& letter = tokens[i];
        if (letter.kind != TokenKind::WordToken || ask_char_count(letter.raw) != 1 || !punct(i + 1, "_")) continue;
        // The index: a number glued to the mark, or one in the brackets or braces a longer index is written in.
        size_t index = i + 2, close = 0;
        if (punct(i + 2, "(") || punct(i + 2, "{")) {
            index = i + 3;
            close = i + 4;
            if (!punct(close, tokens[i + 2].raw == "(" ? ")" : "}")) continue;
        }
        if (index >= tokens.size() || tokens[index].kind != TokenKind::NumberToken || tokens[index].space_before) continue;
        if (!close && (!ask_subscript_index_at(tokens, index) || ask_family_index_at(tokens, index))) continue;
        QuestionToken open = tokens[i + 1];
        open.raw = open.text = "(";
        if (close) open.end = tokens[i + 2].end;
        out.push_back(std::move(open));
        out.push_back(tokens[index]);
        QuestionToken shut = tokens[close ? close : index];
        shut.kind = TokenKind::PunctToken;
        shut.raw = shut.text = ")";
        shut.value = std::nan("");
        shut.space_before = false;
        if (!close) shut.begin = shut.end;  // made up: it spans nothing typed
        out.push_back(std::move(shut));
        i = close ? close : index;
        changed = true;
    }
    if (!changed) return std::nullopt;
    return out;
}

std::optional<QuestionTokens> ask_with_bracketed_signed_numbers(const QuestionTokens& tokens) {
    QuestionTokens out;
    bool changed = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        // A bracket glued to a word, a number or a closing bracket before it opens a call's values.
        const bool call = i > 0 && !t.space_before &&
                          (tokens[i - 1].kind == TokenKind::WordToken || tokens[i - 1].kind == TokenKind::NumberToken ||
                           tokens[i - 1].raw == ")");
        const bool signed_number = i + 2 < tokens.size() && tokens[i + 1].kind == TokenKind::NumberToken &&
                                   !tokens[i + 1].raw.empty() && (tokens[i + 1].raw[0] == '-' || tokens[i + 1].raw[0] == '+');
        // A mark glued after the closing bracket ("(-3)^2", "(-3)!") applies to the bracket: it stays.
        const bool marked = i + 3 < tokens.size() && !tokens[i + 3].space_before &&
                            (tokens[i + 3].kind != TokenKind::PunctToken || tokens[i + 3].raw.starts_with("^") ||
                             tokens[i + 3].raw.starts_with("!") || tokens[i + 3].raw.starts_with("*"));
        if (!subscript_punct_is(t, "(") || call || !signed_number || marked || !subscript_punct_is(tokens[i + 2], ")")) {
            out.push_back(t);
            continue;
        }
        QuestionToken number = tokens[i + 1];
        number.begin = t.begin;
        number.end = tokens[i + 2].end;
        number.space_before = t.space_before;
        out.push_back(std::move(number));
        i += 2;
        changed = true;
    }
    if (!changed) return std::nullopt;
    return out;
}

}  // namespace wy
