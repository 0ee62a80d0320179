#pragma once
// What a question asks for: the clause from its last question verb to the end
// of that sentence, and the short noun phrase read from it (head words, then the
// words after a following "of"). The same phrase reader picks the describing
// words out of an output's meaning text.
//
//   "What is the total number of spanning trees of K5?" -> head number; of spanning, trees, k5
//   "Is 97 prime?"                                      -> no head words (a not-asking start)
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/tokens.hpp"

namespace wy {

extern const std::array<std::string_view, 14> QUESTION_VERBS;
extern const std::array<std::string_view, 29> ASKED_LEAD_WORDS;
extern const std::array<std::string_view, 55> PHRASE_END_WORDS;
extern const std::array<std::string_view, 5> OF_WORDS;
extern const std::array<std::string_view, 10> OF_LEAD_WORDS;
extern const std::array<std::string_view, 50> NOT_ASKING_STARTS;

// Exact membership of a word in one of the fixed lists.
template <size_t N>
bool ask_in_list(const std::array<std::string_view, N>& list, std::string_view word) {
    // Asked of most words of every question, and most are in no list: a word of the list is told
    // apart by its length and first letter before its letters are compared.
    if (word.empty()) return std::find(list.begin(), list.end(), word) != list.end();
    for (std::string_view w : list)
        if (w.size() == word.size() && w[0] == word[0] && w == word) return true;
    return false;
}

struct AskedPhrase {
    std::vector<std::string> head;      // at most 8
    std::vector<std::string> of_words;  // at most 6
};

// The end of the words a request opens with at i that ask nothing themselves
// ("can you", "please", "I want to know", "tell me", "work out"), before end:
// what is asked starts after them, as it does in the question without them.
// With `words_alone`, any run of such words is taken ("I ..." too, where only
// the form of the question is read from what follows); else a run only where
// it says what is wanted ("I need", "we want to know") or is politeness alone.
size_t ask_request_opening_end(const QuestionTokens& tokens, size_t i, size_t end, bool words_alone);

// Whether the sentence [start, end), closed by "?" at `end`, is a statement
// asked with its mark: no question verb, and a copula or a having verb after
// a subject that holds a value, with a word after it ("The graph [[1, 2]] is
// connected?", "6x + 9y = 4 has integer solutions?"). It asks the yes or no of "is ...?"; its
// subject is what is given, never what is asked.
bool ask_statement_asked(const QuestionTokens& tokens, size_t start, size_t end);

// Whether the "which" at i opens a relative clause ("my working, which fills
// two pages."), no question.
bool ask_relative_which(const QuestionTokens& tokens, size_t i);

// (start, end): from the last question verb (or, without one, the first word
// after a greeting and a request's opening words) to the first ".", "?", "!"
// or ";" after it (or the end).
std::pair<size_t, size_t> ask_asked_span(const QuestionTokens& tokens);

// The tokens [first, last) of a verb asking for a thing made or shown, with its particle ("Make",
// "Write out" of "Write out the truth table of ..."), where one opens the asked span and an
// article the thing; (0, 0) where none does. There it only asks for the thing.
std::pair<size_t, size_t> ask_making_verb_at_asking(const QuestionTokens& tokens);

// Whether such a verb is written at `i`, wherever the question asks: the cheap test a walk over the
// tokens makes before asking where the question asks.
bool ask_making_verb_at(const QuestionTokens& tokens, size_t i);

// The phrase read from tokens [start, min(end, size)).
AskedPhrase ask_asked_phrase(const QuestionTokens& tokens, size_t start, size_t end);

// The head words of the asked phrase of a whole question (possibly none).
std::vector<std::string> ask_asked_head_words(const QuestionTokens& tokens);

}  // namespace wy
