#pragma once
// Who wrote a message, as a chat or a mail names them: before a colon at its
// start (the one who speaks) and after the question (the one who signs). A
// name is a capitalised word that means nothing else (the spelling dictionary
// knows it only as a name, or not at all, and it is no word of the model's
// texts nor one typed wrong), an initial ("J."), a title before a name
// ("Dr. Lee") or a word for a person ("Mum", "my teacher").
//
//   "Sam: Is 221 a prime?"                -> the speaker "Sam:"
//   "J. Smith wrote: ...", "Ana (TA): ..." -> speakers
//   "... prime? Kind regards, J."         -> the signature "Kind regards, J."
//   "... prime? — Ana, 2024", "... Thanks, Tom (2023)", "... xo Jen", "... Best, Maria"
//   "Primality: is 221 a prime?"          -> none: "primality" is a word of the language
//   "Lucas: 10"                           -> none: a word of the model's texts names no one
//
// A year signed with a name is the signature's, never a value of the question.
#include <cstddef>
#include <optional>

#include "ask/ask_index.hpp"
#include "ask/words/meaning_words.hpp"
#include "ask/tokens.hpp"

namespace wy {

// The tokens a speaker takes from token `first` on, its colon included, or 0.
size_t ask_speaker_at(const AskIndex& index, const MeaningWords& words, const QuestionTokens& tokens, size_t first);

// Whether token `i` is a person's name by the word alone: capitalised, and the
// spelling dictionary knows it only as a name or not at all ("Priya", "Marco";
// not "Tell", nor a word of the model's texts, "Euler"). A story's people are
// named so wherever they stand ("Marco and I paid for it."). Only a word the
// dictionary knows, and knows as a name alone: "(Page 42.)" is a page, and a
// word it does not know may be another language's ("Ist 97 eine Primzahl?").
bool ask_is_person_name(const AskIndex& index, const MeaningWords& words, const QuestionTokens& tokens, size_t i);

// Where the signature that ends the question begins, or none.
std::optional<size_t> ask_signature_at(const AskIndex& index, const MeaningWords& words, const QuestionTokens& tokens);

}  // namespace wy
