// The pool and the part of things taken from it, from the words around a number.
#include <array>

#include "ask/asked_phrase.hpp"
#include "ask/words/pool_words.hpp"
#include "ask/reader_routines.hpp"
#include "ask/word_classes.hpp"

namespace wy {

namespace {

// The word classes taken_words, taking_verbs and pool_words, each read once.
bool taken_word(std::string_view w) {
    static const WordClass& words = ask_word_class("taken_words");
    return words.has(w);
}
bool taking_verb(std::string_view w) {
    static const WordClass& words = ask_word_class("taking_verbs");
    return words.has(w);
}
bool pool_word_before(std::string_view w) {
    static const WordClass& words = ask_word_class("pool_words");
    return words.has(w);
}
constexpr std::array<std::string_view, 3> kArticles = {"a", "an", "the"};

bool says_taken(std::string_view meaning) {
    for (const std::string& w : ask_words(meaning))
        if (taken_word(w)) return true;
    return false;
}

bool pool_word_at(const QuestionTokens& t, size_t k) { return k < t.size() && t[k].kind == TokenKind::WordToken; }
bool pool_word_is(const QuestionTokens& t, size_t k, std::string_view w) { return pool_word_at(t, k) && t[k].text == w; }

// "from 15", "among 20", "out of 10", each with an article and a collection
// between ("from a shelf of 12", "out of a group of 10").
bool pool(const QuestionTokens& t, size_t p) {
    size_t k = p - 1;  // p > 0 here
    auto back_over_article = [&] {
        if (k > 0 && pool_word_at(t, k) && ask_in_list(kArticles, t[k].text)) --k;
    };
    auto pool_word = [&] {
        return (pool_word_at(t, k) && pool_word_before(t[k].text)) || (pool_word_is(t, k, "of") && k > 0 && pool_word_is(t, k - 1, "out"));
    };
    back_over_article();
    if (pool_word()) return true;
    if (!pool_word_is(t, k, "of") || k < 1) return false;
    // "4% of 13", "4\u0336 of 13", "k of 13": a value or a symbol right before "of" is the part, however
    // it is written and whether or not some step reads it, so the number after "of" is the whole.
    if (t[k - 1].kind == TokenKind::NumberToken) return true;
    if (k >= 2 && t[k - 1].kind == TokenKind::PunctToken && !t[k - 1].space_before && t[k - 2].kind == TokenKind::NumberToken)
        return true;
    if (pool_word_at(t, k - 1) && ask_char_count(t[k - 1].raw) == 1 && !ask_in_list(kArticles, t[k - 1].text) &&
        (k < 2 || t[k - 2].kind == TokenKind::WordToken))
        return true;
    if (k < 2) return false;
    // The collection the number counts: one or two words ("a group", "a shelf", "a class list").
    --k;
    for (size_t words = 0; words < 2 && k > 0 && pool_word_at(t, k) && !pool_word() && !ask_in_list(kArticles, t[k].text); ++words)
        --k;
    back_over_article();
    return pool_word();
}

// "choose 5", "of size 4", "size 4", "choose a committee of 4", and "a committee of 4" and
// "4-person committees" of committees counted.
bool part(const QuestionTokens& t, size_t p, std::string_view counted) {
    if (pool_word_at(t, p - 1) && taking_verb(t[p - 1].text)) return true;
    if (pool_word_is(t, p - 1, "size") || (pool_word_is(t, p - 1, "of") && p >= 2 && pool_word_is(t, p - 2, "size"))) return true;
    // "choose a committee of 3", "pick a team of 5": what the verb takes is a collection of that many,
    // whatever the question counts (ways, not committees).
    if (pool_word_is(t, p - 1, "of") && p >= 4 && pool_word_at(t, p - 2) && !ask_in_list(kArticles, t[p - 2].text) &&
        pool_word_at(t, p - 3) && ask_in_list(kArticles, t[p - 3].text) && pool_word_at(t, p - 4) && taking_verb(t[p - 4].text))
        return true;
    if (counted.empty()) return false;
    if (pool_word_is(t, p - 1, "of") && p >= 2 && pool_word_at(t, p - 2) && ask_fold_word(t[p - 2].text) == counted) return true;
    // "4-person committees": the number joined to a word that qualifies the counted noun after it.
    return p + 3 < t.size() && t[p + 1].raw == "-" && !t[p + 1].space_before && pool_word_at(t, p + 2) &&
           !t[p + 2].space_before && pool_word_at(t, p + 3) && ask_fold_word(t[p + 3].text) == counted;
}

}  // namespace

bool ask_part_of(const InputDecl& part, const InputDecl& whole) {
    if (ask_lower(part.meaning).find("(0.." + ask_lower(whole.symbol) + ")") != std::string::npos) return true;
    return says_taken(part.meaning) && !says_taken(whole.meaning);
}

PoolSide ask_pool_side(const QuestionTokens& tokens, size_t p, std::string_view counted) {
    if (p == 0 || p >= tokens.size()) return PoolSide::None;
    if (pool(tokens, p)) return PoolSide::Pool;
    if (part(tokens, p, counted)) return PoolSide::Part;
    return PoolSide::None;
}

}  // namespace wy
