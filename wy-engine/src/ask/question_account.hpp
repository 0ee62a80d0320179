#pragma once
// A reading answers a question only when it accounts for the whole question.
// Every number written is placed on an input, or is part of the documented
// wording that was matched; every word is part of what was matched (the
// documented wording, the capability's own words, an input's or a result's
// words) or a word that cannot change the meaning (harmless_words.hpp). What is
// left over and could change the meaning (a relation such as "through",
// "after" or "index of", a qualifier such as "with repetition", "distinct" or
// "exactly", a token that looks like a number but does not read, a second
// question) becomes a doubt that names it, so the reply asks instead of
// answering another question.
//
// Bounds are read as the input takes them: "How many primes below 13?" is
// prime_counting with x = 12, since x counts the primes <= x.
//
//   "What is the Fibonacci number after 55?"  fibonacci, n = 55 -> doubt: the question says 'after', ...
//   "Fibonacci F_n for n = 0x10"              fibonacci, n = 0  -> doubt: the number '0x10' is not read
#include "ask/ask_index.hpp"
#include "ask/reading.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// Once per reading (it marks the reading accounted): bound inputs read as
// written, and a doubt for each thing the question says that the reading
// does not account for. `tokens` are all the question's tokens; the reading's
// `read` flags say which of them its path took words or values from.
void ask_account_for_question(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens,
                              Reading& reading);

}  // namespace wy
