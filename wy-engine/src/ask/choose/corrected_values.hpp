#pragma once
// A later part that takes back the values the question asked of and writes as
// many in their place ("Is 51 prime? Oops, I meant 53.", "What is the gcd of
// 24 and 36? Sorry, typo: I meant 24 and 40.", "phi(35) - wait, phi(36)"):
// the question asks what the part that asks asks with the corrected values.
// The reading reads the corrected tokens; the values taken back, the words
// that take them back and the words the correction repeats are claimed here,
// each as what it is.
//
//   "Is 51 prime? Oops, I meant 53."            -> "Is 53 prime?"; "51" replaced, "Oops, I meant" asking
//   "What is the gcd of 24 and 36? Sorry, I meant 40."
//                                                -> none: which value 40 replaces is not said
//   "Is 51 prime? Oops, I meant 53 mod 7."      -> none: "mod" is no word of the part that asks
#include <cstddef>
#include <optional>
#include <vector>

#include "ask/account.hpp"
#include "ask/tokens.hpp"

namespace wy {

struct CorrectedValues {
    QuestionTokens tokens;  // the part that asks, each value taken back replaced by the one written for it
    // The tokens of the question the corrected tokens no longer hold: a value taken back (Replaced), a
    // word that takes back (Asking), a mark between the parts (End). A word the correction repeats of the
    // part that asks ("phi" of "wait, phi(36)") claims what that word claims there: `repeats` is its
    // token there, or SIZE_MAX.
    struct Claim {
        size_t token = 0;
        ClaimRole role = ClaimRole::Unclaimed;
        size_t repeats = SIZE_MAX;
    };
    std::vector<Claim> claims;
    // The question's first token after the correction: what follows it is read with the part that asks.
    size_t after = 0;
    // The question's tokens the claims count in where a bracket holding the correction was cut into
    // its words ("[sorry: 16]"); empty where they are the question's own.
    QuestionTokens question;
};

// The question with every bracket that holds a word that takes back ("[sorry: 16]", which the
// tokens hold as one list) cut into the tokens it holds, each keeping its bytes of the question:
// such a bracket sets a correction off, and holds no list. Empty where there is none.
QuestionTokens ask_correction_brackets_cut(const QuestionTokens& tokens);

// The question with the values a later part takes back replaced, where that part writes exactly as many
// values, each of the kind of the one it replaces, and nothing but words that take back, marks and words
// of the part that asks; none otherwise.
std::optional<CorrectedValues> ask_with_values_corrected(const QuestionTokens& tokens);

// A correction the question takes back in its last words ("Is 91 prime? Oops, I meant 97. No, it's
// right as written."): the question before it, and the token the correction opens at. The question
// stands as first written; the correction and the words taking it back are set aside together.
struct CorrectionTakenBack {
    QuestionTokens tokens;
    size_t first = 0;
};
std::optional<CorrectionTakenBack> ask_correction_taken_back(const QuestionTokens& tokens);

// The reply's account with the claims of `corrected` added, each a span of the question as it shows
// (the spans the reading claimed for `corrected.tokens` kept). The repeated words claim the role and
// input the reading gave the word they repeat; one the reading claimed nothing of is left unclaimed.
void ask_claim_corrected_values(JsonValue& reply, const QuestionTokens& tokens, const CorrectedValues& corrected);

}  // namespace wy
