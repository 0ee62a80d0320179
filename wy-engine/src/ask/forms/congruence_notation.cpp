// One notation for congruences where questions meet documented forms.
//
// People write the same congruence as "x ≡ 2 (mod 3)", "x = 2 mod 3" or
// "x ≡ 2 modulo 3". The form matcher compares word for word, so each spelling
// would need a documented question of its own, for every opening and every
// way of joining a system of them. Both sides are folded into one notation
// before they are compared: "modulo" reads as "mod", the brackets of
// "(mod m)" are dropped, "≡" reads as "=", and the remainder sign between two
// values ("71 % 76") reads as "mod". The fold applies only to a
// question that names a modulus, so an "≡" elsewhere (a logical equivalence)
// keeps its meaning.
//
//   "Solve x ≡ 2 (mod 3), x ≡ 4 (mod 5)"  ->  "Solve x = 2 mod 3, x = 4 mod 5"
//   "p ≡ q"                               ->  unchanged (no modulus named)
#include <algorithm>
#include <limits>

#include "ask/forms.hpp"

namespace wy {

namespace {

bool modulus_word(const QuestionToken& t) {
    const std::string_view w = t.text;
    return t.kind == TokenKind::WordToken && (w == "mod" || w == "modulo");
}

bool punct(const QuestionToken& t, std::string_view raw) { return t.kind == TokenKind::PunctToken && t.raw == raw; }

// The word "mod" standing where a sign of the remainder was typed ("%"), a word of its own.
QuestionToken mod_in_place_of(QuestionToken t) {
    t.raw = t.text = "mod";
    t.kind = TokenKind::WordToken;
    t.space_before = true;
    return t;
}

QuestionToken as_mod(QuestionToken t) {
    t.space_before = true;  // a word of its own, whether "(mod 7)" or "mod 7" was written
    if (t.text == "modulo") {
        t.text = "mod";
        t.raw = t.raw.substr(0, 3);  // "modulo" in any case: its first three letters keep the case
    }
    return t;
}

// Whether a congruence of its own begins at `k`: a letter and its sign ("x ≡"), with nothing
// joining it to the one before. A system written one congruence per line reaches the reader
// with its line breaks as blanks ("x ≡ 1 (mod 3) x ≡ 2 (mod 5)"): the break parts them as a
// comma would.
bool next_congruence_follows(TokenSpan tokens, size_t k) {
    if (k + 1 >= tokens.size() || tokens[k].kind != TokenKind::WordToken || ask_char_count(tokens[k].text) != 1) return false;
    return punct(tokens[k + 1], "≡") || punct(tokens[k + 1], "=");
}

// The comma a line break stands for, after the token `after`: made up, it spans no typed text.
QuestionToken made_up_comma(const QuestionToken& after) {
    QuestionToken comma;
    comma.text = comma.raw = ",";
    comma.kind = TokenKind::PunctToken;
    comma.value = std::numeric_limits<double>::quiet_NaN();
    comma.at = after.at;
    comma.begin = comma.end = after.end;
    return comma;
}

// The end of a congruence written as code at `i`, the remainder sign of "3*x % 7 == 4" (or "= 4"):
// the sign and its modulus, the equals sign (once or twice) and the residue; 0 where none
// is written there. A percent glued to a number ("30%") is no remainder sign.
size_t code_congruence_end(TokenSpan tokens, size_t i) {
    if (i == 0 || i + 3 >= tokens.size() || !punct(tokens[i], "%") || tokens[i + 1].kind != TokenKind::NumberToken) return 0;
    if (tokens[i - 1].kind == TokenKind::NumberToken && !tokens[i].space_before) return 0;
    size_t k = i + 2;
    if (!punct(tokens[k], "=")) return 0;
    if (punct(tokens[k + 1], "=") && !tokens[k + 1].space_before) ++k;
    ++k;
    // The remainder a program computes is below its modulus: "% 7 == 9" holds for no value, and
    // is no congruence to 9 mod 7.
    return k < tokens.size() && tokens[k].kind == TokenKind::NumberToken && tokens[k].value >= 0 &&
                   tokens[k].value < tokens[i + 1].value
               ? k + 1
               : 0;
}

// Whether the "%" at `i` is the remainder sign between two values ("71 % 76", "71%76"): it reads as
// "mod" does there. A percent glued to the value before it and apart from the one after ("30% 5")
// is a percent of its own.
bool remainder_sign(TokenSpan tokens, size_t i) {
    if (i == 0 || i + 1 >= tokens.size() || !punct(tokens[i], "%")) return false;
    return tokens[i - 1].kind == TokenKind::NumberToken && tokens[i + 1].kind == TokenKind::NumberToken &&
           tokens[i].space_before == tokens[i + 1].space_before;
}

bool names_modulus(TokenSpan tokens) {
    for (size_t i = 0; i < tokens.size(); ++i)
        if (modulus_word(tokens[i]) || remainder_sign(tokens, i) || code_congruence_end(tokens, i) != 0) return true;
    return false;
}

// Whether a congruence of a letter begins at `i`: the letter, its sign, a residue and the
// modulus ("n ≡ 5 (mod 6)", "N = 2 mod 3"), or the letter's remainder set equal to the residue
// ("N mod 3 = 2").
bool congruence_of_letter(TokenSpan tokens, size_t i) {
    if (i + 3 >= tokens.size() || tokens[i].kind != TokenKind::WordToken || ask_char_count(tokens[i].text) != 1) return false;
    if (modulus_word(tokens[i + 1]) && tokens[i + 2].kind == TokenKind::NumberToken && i + 4 < tokens.size() &&
        (punct(tokens[i + 3], "=") || punct(tokens[i + 3], "≡")) && tokens[i + 4].kind == TokenKind::NumberToken)
        return true;
    if (!punct(tokens[i + 1], "≡") && !punct(tokens[i + 1], "=")) return false;
    if (tokens[i + 2].kind != TokenKind::NumberToken) return false;
    return modulus_word(tokens[i + 3]) || (punct(tokens[i + 3], "(") && i + 4 < tokens.size() && modulus_word(tokens[i + 4]));
}

// The positions of the unknown of a system of congruences, where two or more of them are
// written of one letter: the system asks for that one number whatever letter it is named by,
// so it reads as the documented systems write it. None where the letters differ (a system of
// several unknowns is another question) or a single congruence is written.
std::vector<size_t> system_unknowns(TokenSpan tokens) {
    std::vector<size_t> at;
    for (size_t i = 0; i < tokens.size(); ++i)
        if (congruence_of_letter(tokens, i)) {
            // As typed: "N" and "n" are two letters, so two unknowns.
            if (!at.empty() && tokens[at.front()].raw != tokens[i].raw) return {};
            at.push_back(i);
        }
    if (at.size() < 2) return {};
    // The letter names the same number where the question asks for it ("the smallest N such
    // that N ≡ 2 mod 3, N ≡ 3 mod 5"), unless it is also a word ("a").
    if (ask_is_stop_word(tokens[at.front()].text)) return at;
    std::vector<size_t> all;
    for (size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].kind == TokenKind::WordToken && tokens[i].text == tokens[at.front()].text) all.push_back(i);
    return all;
}

}  // namespace

QuestionTokens ask_congruence_notation(TokenSpan tokens) {
    QuestionTokens out(tokens.begin(), tokens.end());
    if (!names_modulus(tokens)) return out;
    const std::vector<size_t> unknowns = system_unknowns(tokens);
    out.clear();
    for (size_t i = 0; i < tokens.size(); ++i) {
        const QuestionToken& t = tokens[i];
        // "3*x % 7 == 4" reads as "3*x = 4 mod 7": the residue after the sign, the modulus after "mod".
        if (const size_t end = code_congruence_end(tokens, i); end != 0) {
            QuestionToken eq = tokens[i + 2];
            eq.raw = eq.text = "=";
            out.push_back(std::move(eq));
            out.push_back(tokens[end - 1]);
            out.push_back(mod_in_place_of(t));
            out.push_back(tokens[i + 1]);
            i = end - 1;
            continue;
        }
        const bool bracketed_modulus = punct(t, "(") && i + 3 < tokens.size() && modulus_word(tokens[i + 1]) &&
                                       tokens[i + 2].kind != TokenKind::PunctToken && punct(tokens[i + 3], ")");
        if (bracketed_modulus) {
            out.push_back(as_mod(tokens[i + 1]));
            out.push_back(tokens[i + 2]);
            i += 3;
            if (next_congruence_follows(tokens, i + 1)) out.push_back(made_up_comma(tokens[i]));
        } else if (modulus_word(t)) {
            out.push_back(as_mod(t));
        } else if (remainder_sign(tokens, i)) {
            out.push_back(mod_in_place_of(t));
            out.push_back(tokens[i + 1]);
            out.back().space_before = true;  // "71%76" is "71 mod 76"
            ++i;
        } else if (punct(t, "≡")) {
            QuestionToken eq = t;
            eq.raw = eq.text = "=";
            out.push_back(std::move(eq));
        } else if (std::binary_search(unknowns.begin(), unknowns.end(), i)) {
            QuestionToken x = t;
            x.text = x.raw = "x";
            out.push_back(std::move(x));
        } else {
            out.push_back(t);
        }
    }
    return out;
}

QuestionTokens ask_congruence_notation(QuestionTokens&& all, size_t start, size_t end) {
    const auto first = all.begin() + static_cast<std::ptrdiff_t>(start), last = all.begin() + static_cast<std::ptrdiff_t>(end);
    if (std::any_of(first, last, modulus_word) || names_modulus(TokenSpan(all.data() + start, end - start)))
        return ask_congruence_notation(TokenSpan(all.data() + start, end - start));
    all.erase(last, all.end());
    all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(start));
    return std::move(all);
}

}  // namespace wy
