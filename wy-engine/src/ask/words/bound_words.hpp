#pragma once
// Bounds written before a number ("below 100", "at most 13", "greater than
// 13") or after it ("11 or less"), and the inputs that are such bounds.
// "below", "less than", "under", "smaller than", "fewer than" exclude the
// bound; "up to", "at most", "not exceeding", "no more than", "or less"
// include it. An input that is a bound is read as its capability takes it:
// prime_counting's x counts the primes <= x, so "primes below 13" is x = 12;
// previous_prime's n is strict, so "the largest prime not exceeding 19" is
// n = 20.
#include <cstddef>
#include <optional>
#include <utility>

#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

enum class BoundKind : uint8_t {
    Below,    // strictly less than the number
    AtMost,   // less than or equal to it
    Above,    // strictly greater than it
    AtLeast,  // greater than or equal to it
};

// Bound words around the number token at p: the kind and the token range
// [first, last) they take (the number itself excluded). A bound written before
// the number and negated by a word shortly before it ("no kid gets more than
// 4", "never more than 3") is read on its other side.
struct WrittenBound {
    BoundKind kind = BoundKind::Below;
    size_t first = 0, last = 0;
    // A word that negates the bound a few words before it ("no kid gets more
    // than 4" is at most 4): the kind is already turned to its other side.
    std::optional<size_t> negation;
};

std::optional<WrittenBound> ask_written_bound(const QuestionTokens& tokens, size_t p);

// The kind of bound an input is, as its own meaning or its capability's
// results say it ("the upper end of the range 1..n", "π(x): the number of
// primes p <= x", "the least prime greater than n"), or none.
std::optional<BoundKind> ask_input_bound(const Procedure& procedure, const InputDecl& input);

// The number an input that is a bound of kind `input` takes when the question
// writes the bound `written` on the number n: n itself, n - 1 or n + 1; none
// when the two bound opposite sides.
std::optional<long long> ask_bound_value(BoundKind input, BoundKind written, long long n);

// The tokens with every bound written on a number in one notation per side:
// "below 100", "up to 100", "100 or less" as "≤ 100"; "after 100", "at least
// 100" as "≥ 100". A range ("from 1 to 100", "between 3 and 2") stays as
// written: its ends may be two things, such as the ends of a walk. Questions meet documented ones in it,
// so that one documented wording stands for every way of writing the bound;
// the answer then reads the bound as the question writes it.
QuestionTokens ask_bound_notation(QuestionTokens&& tokens);

// The stretch [first, last) widened to take in whole every bound phrase of
// two or more words it cuts ("least one repeated digit" of "at least one
// repeated digit"): a stretch is quoted whole, as typed.
std::pair<size_t, size_t> ask_bound_phrase_around(const QuestionTokens& t, size_t first, size_t last);

}  // namespace wy
