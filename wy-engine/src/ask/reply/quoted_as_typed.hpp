#pragma once
// A reply quotes the question as the user typed it. The steps that read a
// question quote its tokens, which hold the characters as the reader folds
// them: a superscript as a power ("²" as "^2"), a word without its apostrophe
// ("dont"), LaTeX without its marks. Every quote of a reply's message that the
// typed question does not hold is put back as typed, from the bytes its tokens
// were cut from.
//
//   typed "gcd(12, 18)²", message "... '^2' of 'gcd(12, 18)^2' is not read ..."
//     -> "... '²' of 'gcd(12, 18)²' is not read ..."
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/tokens.hpp"

namespace wy {

// Where the bytes of `shown` stand in `typed`: `shown` is `typed` with marks
// taken out (emphasis, LaTeX, labels set aside) and a few characters written
// otherwise ("\\varphi" as "φ"), so its bytes are found in order, marks skipped
// where they differ. A byte written otherwise stands for what lies between the
// bytes found around it.
struct TypedOffsets {
    std::vector<size_t> begin, end;  // per byte of `shown`: [begin, end) in `typed`

    // The bytes of `typed` that the bytes [from, to) of `shown` stand for.
    std::pair<size_t, size_t> span(size_t from, size_t to) const;
};
TypedOffsets ask_typed_offsets(std::string_view typed, std::string_view shown);

// `shown`: the question once its typography is read, which `tokens` were cut
// from; `typed`: the question as typed. A quote that matches no run of tokens
// is kept as it is.
std::string ask_quotes_as_typed(std::string_view message, std::string_view typed, std::string_view shown,
                                const QuestionTokens& tokens);

}  // namespace wy
