#pragma once
// Words that cannot change what a question asks: a closed list. Articles,
// politeness, greetings and thanks may stand anywhere; the words that frame a
// question ("what is", "how many", "can you", "find") carry no meaning of
// their own either. Everything else a question says must be read by the
// reading that answers it (see question_account.hpp).
//
//   "Hi! How many primes up to 100? Thanks!"  ->  the core "How many primes up to 100"
#include <cstddef>
#include <string_view>

#include "ask/tokens.hpp"

namespace wy {

// Articles, politeness, greetings and thanks ("a", "please", "hello", "thanks").
bool ask_is_harmless_word(std::string_view word);

// The grammar of a question: pronouns, auxiliaries, question words and the
// verbs that ask for a result ("what", "is", "there", "can", "find", "tell").
bool ask_is_question_frame_word(std::string_view word);

// The tokens a greeting, "quick question" or "please" takes at the start of a
// question, with the punctuation after them ("Hi! ", "Quick question: "), or 0.
size_t ask_harmless_opening(const QuestionTokens& tokens, size_t start, size_t end);

// The tokens that thanks or "please" take at the end of [start, end), with the
// punctuation around them (". Thanks a lot!", " please"), or 0.
size_t ask_harmless_closing(const QuestionTokens& tokens, size_t start, size_t end);

// The tokens a choice of the two answers takes at the end of [start, end)
// ("..., yes or no?", "... or not?", "? True or false?"), with the marks
// around it, or 0. It offers both answers of a yes or no and negates no word;
// whether the question asks a yes or no is its caller's to know.
size_t ask_closing_answer_choice(const QuestionTokens& tokens, size_t start, size_t end);

// An emoji or another symbol that is no operator, digit or unit sign: it is
// read as a blank.
bool ask_is_harmless_symbol(char32_t c);

}  // namespace wy
