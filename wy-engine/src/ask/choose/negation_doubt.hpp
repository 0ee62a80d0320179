#pragma once
// A word that negates ("not", "without", "don't"; ASK_NEGATION_WORDS) changes
// a question in a way the readers do not read, so every reading of it asks
// instead of answering. "don't care" negates nothing, and a negation that is a
// word of a bound written on a number ("not exceeding 19", "no more than 5")
// is read with the bound.
//
//   "Is 97 not prime?"  -> "the word 'not' changes the meaning in a way this reader does not read"
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// Whether "instead" or "rather" at p sets apart ("instead of", "rather than") in a sentence that
// takes back before it ("Sorry, typo: I meant 7 instead of 6."): it names what the correction
// replaces, and reaches no further than the correction, which is read, or left unread, as one.
bool ask_sets_apart_in_correction(const QuestionTokens& tokens, size_t p);

// The doubt of the question's first negating word, if it has one.
std::optional<std::string> ask_negation_doubt(const QuestionTokens& tokens);

// The token of the word that doubt names.
std::optional<size_t> ask_negation_token(const QuestionTokens& tokens);
// The tokens of every negating word, in order.
std::vector<size_t> ask_negation_tokens(const QuestionTokens& tokens);

// Whether the word at p is the negation of a tag question closing a claim
// ("7 is prime, isn't it?"): it asks the claim checked and negates nothing.
bool ask_closing_tag(const QuestionTokens& tokens, size_t p);

// Whether the negation at p is of telling or knowing whose object is the question asked ("can't
// tell me if 83 is prime", "don't know whether 97 is prime"): it bears on the exchange, not on the
// asked result or an input.
bool ask_negates_the_telling(const QuestionTokens& tokens, size_t p);

// Whether the word at `at` stands in a negated phrase the capability's own
// keywords write word for word ("without repetition" of permutations, "order
// does not matter" of combinations): the negation is then what the
// capability holds, and changes nothing.
bool ask_negation_in_own_phrase(const Procedure& p, const QuestionTokens& tokens, size_t at);

// "My study group of 4 people can't agree. Prufer sequence of ...": a negation in a sentence
// before the one the reading reads, where it reads no value and the capability says no word, is
// about the asker, not what is asked: it bears on nothing read. `reads(j)` tells whether token j
// is a value the reading read or a word the capability's texts say.
bool ask_negation_in_asker_sentence(const QuestionTokens& tokens, size_t at, const std::function<bool(size_t)>& reads);
// The doubt of the first negating word that stands in no such phrase of `p`, if any.
std::optional<std::string> ask_negation_doubt_of(const Procedure& p, const QuestionTokens& tokens);

}  // namespace wy
