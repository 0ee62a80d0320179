#pragma once
// A part of the question after the one that asks, naming another result of
// the capability than the one answered. Said as a correction ("Sorry, lcm",
// "I meant the lcm", "actually the lcm", "or rather the lcm") it replaces the
// asked result, and the corrected one is answered; said otherwise ("I need
// the maximum degree") it is a second asked result, and the reply asks which.
// A part that holds a value is no such naming: it gives something, which the
// reading must place.
//
//   gcd_lcm, "What is gcd(12, 18) Sorry, lcm", answered gcd           -> lcm, a correction
//   graph_degrees, "Find the degree sequence of ... I need the maximum degree.",
//                  answered degree_sequence                           -> max_degree, no correction
//   gcd_lcm, "What is gcd(12, 18)? Thanks, that helps.", answered gcd -> none
#include <cstddef>
#include <optional>
#include <string>

#include "ask/ask_index.hpp"
#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct LaterResult {
    std::string result;          // the result the later part names; empty where it names two alike
    bool corrects = false;       // said as a correction of the asked result, with nothing more
    size_t first = 0, last = 0;  // the later part's tokens [first, last)
    bool names_none = false;     // it takes back what was asked and names no result ("Actually, from B.")
};

// Where the parts after the one that asks begin: after the sentence of the
// first question word, or at a word that corrects what was asked ("What is
// gcd(12, 18) Sorry, lcm"); none where the question is one part.
std::optional<size_t> ask_later_parts_start(const QuestionTokens& tokens);

// Whether the token at `i` writes a connective of a formula: a logic sign ("→", "∧"), a word only a
// formula writes ("implies", "iff", "xor"), or "not", "and", "or" on a variable of one letter
// ("p and not p"); "and" and "or" between numbers join values, not formulas.
bool ask_writes_connective(const QuestionTokens& tokens, size_t i);

// Where a later part takes back values the question gave and writes others
// ("What is the gcd of 24 and 36? Sorry, typo: I meant 24 and 40."): the
// first token of the part that corrects, where a value follows in it or after
// it. The values before it are not the ones meant.
std::optional<size_t> ask_values_corrected_at(const QuestionTokens& tokens);

// Where a part after the token `k`, before or after the one that asks, takes
// back values and writes a value of its own ("Edges: 1-2, 2-3, 3-1. Sorry, I
// meant 1-2, 2-3. Is the graph a tree?"): the first token of that part. The
// value at `k` is not the one meant.
std::optional<size_t> ask_value_corrected_after(const QuestionTokens& tokens, size_t k);

// Whether a later part may name a result of some capability of the pack:
// false where ask_result_named_later finds none, whichever the capability and
// its answered result, so a question need not be read to learn which.
bool ask_may_name_later_result(const ModelPack& pack, const AskIndex& index, const QuestionTokens& tokens);

// The other result of `procedure` than `answered` that a later part names,
// where one does.
std::optional<LaterResult> ask_result_named_later(const Procedure& procedure, const QuestionTokens& tokens,
                                                  const std::string& answered);

// The other result than `answered` that a later part declines under a
// negation ("Is 91 prime? No need to factor it."): no request for it, and no
// change to what the part that asks asks.
std::optional<LaterResult> ask_result_declined_later(const Procedure& procedure, const QuestionTokens& tokens,
                                                     const std::string& answered);

}  // namespace wy
