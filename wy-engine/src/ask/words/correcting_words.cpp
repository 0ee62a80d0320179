// Words that take back what was asked (correcting_words.hpp).
#include "ask/words/correcting_words.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ask/words/bound_words.hpp"
#include "ask/words/contradiction_words.hpp"

namespace wy {

namespace {

constexpr std::array<std::string_view, 11> kTakingBack = {"sorry", "oops", "actually", "meant", "correction",
                                                          "rather", "instead", "wait", "scratch", "typo", "edit"};
// The shortest and the longest of them, in bytes: a word of another length is none of them.
constexpr std::pair<size_t, size_t> kTakingBackSizes = [] {
    std::pair<size_t, size_t> sizes{kTakingBack[0].size(), kTakingBack[0].size()};
    for (std::string_view w : kTakingBack) sizes = {std::min(sizes.first, w.size()), std::max(sizes.second, w.size())};
    return sizes;
}();

bool correcting_word_is(const QuestionToken& t, std::string_view w) { return t.kind == TokenKind::WordToken && t.text == w; }

// "Sorry for ...", "sorry if ...": an apology, which takes nothing back. "Sorry, to octal" and
// "sorry to 256" name a value after "to": a correction.
bool apologises_for(const QuestionTokens& t, size_t i) {
    static constexpr std::array<std::string_view, 5> kAfterApology = {"for", "if", "about", "to", "in"};
    if (!correcting_word_is(t[i], "sorry") || i + 1 >= t.size() || t[i + 1].kind != TokenKind::WordToken ||
        std::find(kAfterApology.begin(), kAfterApology.end(), t[i + 1].text) == kAfterApology.end())
        return false;
    const bool names_value = i + 2 < t.size() && (t[i + 2].kind == TokenKind::NumberToken ||
                                                  (t[i + 2].kind == TokenKind::WordToken && ask_base_word(t[i + 2].text) != 0));
    return !(t[i + 1].text == "to" && names_value);
}

// A value put in the place of one taken back, opening at `k`: "40", "the 40", or with the bound it
// is written as, whose words open right there ("make it below 200", "no, at most 50").
bool value_put_in_place_at(const QuestionTokens& t, size_t k) {
    if (correcting_word_is(t[k], "the") && k + 1 < t.size()) ++k;
    const auto value_at = [&](size_t p) { return t[p].kind == TokenKind::NumberToken || t[p].kind == TokenKind::ListToken; };
    if (value_at(k)) return true;
    for (size_t p = k + 1; p < t.size() && p <= k + 3; ++p)
        if (value_at(p)) {
            const std::optional<WrittenBound> bound = ask_written_bound(t, p);
            return bound && !bound->negation && bound->first == k && bound->last == p;
        }
    return false;
}

// "No, 97." and "a shift of 3, no, 4": "no" set off by a comma before the value
// meant takes the value before it back. "No need to factor it" and "No, I'm
// not sure" name no value in its place and take nothing back.
bool says_no_to_value(const QuestionTokens& t, size_t i) {
    if (!correcting_word_is(t[i], "no") || i + 2 >= t.size() || t[i + 1].kind != TokenKind::PunctToken || t[i + 1].raw != ",")
        return false;
    return value_put_in_place_at(t, i + 2);
}

}  // namespace

bool ask_declines_at(const QuestionTokens& t, size_t i) {
    if (i >= t.size() || t[i].kind != TokenKind::WordToken) return false;
    static constexpr std::array<std::string_view, 9> kDeclining = {"dont", "not", "never", "didnt", "doesnt", "wont", "cant", "cannot", "shouldnt"};
    const std::string& text = t[i].text;
    const std::string word = text.find('\'') == std::string::npos ? text : ask_without_apostrophes(text);
    return std::find(kDeclining.begin(), kDeclining.end(), word) != kDeclining.end();
}

bool ask_keeps_as_written_at(const QuestionTokens& t, size_t i) {
    const auto word_in = [&](size_t k, std::initializer_list<std::string_view> ws) {
        if (k >= t.size() || t[k].kind != TokenKind::WordToken) return false;
        const std::string w = t[k].text.find('\'') == std::string::npos ? t[k].text : ask_without_apostrophes(t[k].text);
        return std::find(ws.begin(), ws.end(), w) != ws.end();
    };
    // "ignore that", "disregard this": the words before are not meant.
    if (word_in(i, {"ignore", "disregard"}) && word_in(i + 1, {"that", "this", "it", "me", "the"})) return true;
    // "as written", "as typed": the question stands as it was first put.
    if (word_in(i, {"as"}) && word_in(i + 1, {"written", "typed", "stated", "asked", "given"})) return true;
    // "No, it's right", "no wait, 36 is right": said right after a "no" that opens its clause.
    if (!word_in(i, {"right", "correct", "fine"}) || i == 0 || !word_in(i - 1, {"is", "was", "its", "thats", "were", "are"})) return false;
    for (size_t k = i; k-- > 0 && i - k <= 6;) {
        if (t[k].kind == TokenKind::PunctToken && (t[k].raw == "." || t[k].raw == "?" || t[k].raw == "!")) return false;
        if (word_in(k, {"no", "nope", "nah"}) || (word_in(k, {"never"}) && word_in(k + 1, {"mind"}))) return true;
    }
    return false;
}

bool ask_makes_it_at(const QuestionTokens& t, size_t i) {
    if (i + 2 >= t.size() || !correcting_word_is(t[i], "make") || !(correcting_word_is(t[i + 1], "that") || correcting_word_is(t[i + 1], "it")))
        return false;
    // "Don't make that 40", "never make it 40": a value declined is put in no value's place.
    if (i > 0 && ask_declines_at(t, i - 1)) return false;
    return value_put_in_place_at(t, i + 2);
}

bool ask_sets_apart_at(const QuestionTokens& t, size_t i) {
    return i + 1 < t.size() && ((correcting_word_is(t[i], "rather") && correcting_word_is(t[i + 1], "than")) ||
                                (correcting_word_is(t[i], "instead") && correcting_word_is(t[i + 1], "of")));
}

bool ask_never_mind_at(const QuestionTokens& t, size_t i) {
    return i + 1 < t.size() && correcting_word_is(t[i], "never") && correcting_word_is(t[i + 1], "mind");
}

bool ask_corrects_at(const QuestionTokens& t, size_t i) {
    if (i >= t.size() || t[i].kind != TokenKind::WordToken) return false;
    // Only these words are looked for below ("never", "mean", "no", "make", and the words that take
    // back): a word with no apostrophe that is none of them is passed over at once.
    static constexpr std::array<std::string_view, 4> kOpening = {"never", "mean", "no", "make"};
    // By byte: the lengths of those that open with it, which rules most words out before any is compared.
    static constexpr std::array<uint64_t, 256> kFirst = [] {
        std::array<uint64_t, 256> out{};
        for (std::string_view w : kOpening) out[static_cast<unsigned char>(w[0])] |= uint64_t{1} << w.size();
        for (std::string_view w : kTakingBack) out[static_cast<unsigned char>(w[0])] |= uint64_t{1} << w.size();
        return out;
    }();
    const std::string& typed = t[i].text;
    if (typed.find('\'') == std::string::npos &&
        (typed.empty() || typed.size() >= 64 || !((kFirst[static_cast<unsigned char>(typed[0])] >> typed.size()) & 1) ||
         (std::find(kOpening.begin(), kOpening.end(), typed) == kOpening.end() &&
          std::find(kTakingBack.begin(), kTakingBack.end(), typed) == kTakingBack.end())))
        return false;
    if (ask_never_mind_at(t, i)) return true;
    // "I mean 59" corrects as "I meant 59" does; "mean" alone is also a noun ("the mean of").
    if (correcting_word_is(t[i], "mean") && i > 0 && t[i - 1].kind == TokenKind::WordToken && t[i - 1].raw == "I") return true;
    if (t[i].kind != TokenKind::WordToken) return false;
    if (says_no_to_value(t, i) || ask_makes_it_at(t, i)) return true;
    // Most words have no apostrophe and none of the length of a word that takes back: no copy, no search.
    const std::string& text = t[i].text;
    const bool plain = text.find('\'') == std::string::npos;
    if (plain && (text.size() < kTakingBackSizes.first || text.size() > kTakingBackSizes.second)) return false;
    const std::string w = plain ? std::string() : ask_without_apostrophes(text);
    const std::string_view word = plain ? std::string_view(text) : std::string_view(w);
    return std::find(kTakingBack.begin(), kTakingBack.end(), word) != kTakingBack.end() &&
           !ask_sets_apart_at(t, i) && !apologises_for(t, i);
}

}  // namespace wy
