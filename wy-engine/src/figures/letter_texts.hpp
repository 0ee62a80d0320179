#pragma once
// Texts of letters and their prefixes, for the figures over growing prefixes
// of a text input: which inputs hold such texts, which prefix lengths to try,
// and how a prefix is labelled.
//
//   "attack at dawn" -> a letter text of 14 characters; "r2d2", "hello, world" -> not
//   fig_spread_integers(10, 4) -> 1, 4, 7, 10
//   prefixes of "attack at dawn" of 3 and 9 characters -> "att", "..k at"
#include <string>
#include <vector>

#include "figures/figure_plan.hpp"
#include "input/records.hpp"

namespace wy {

struct LetterText {
    std::string name, text;
    size_t characters = 0;
};

// The given inputs declared as text whose text has 3 to 400 characters, each an
// ASCII letter, a space, or an alphabetic character from U+00AA on; at most
// `limit` of them, in request order.
std::vector<LetterText> fig_letter_text_inputs(const std::vector<NamedInput>& given,
                                               const std::vector<FigureInputInfo>& infos, size_t limit);
// n whole numbers from 1 to a spread evenly, the first 1 and the last a; all
// of 1..a when n >= a, only a when n <= 1.
std::vector<size_t> fig_spread_integers(size_t a, size_t n);
// Per length, the prefix of that many characters of the text, cut to its last
// characters past 6 (".." and the last 4). Lengths must not exceed the text.
std::vector<std::string> fig_prefix_labels(const std::vector<size_t>& lengths, std::string_view text);
// The first `characters` characters of the text.
std::string fig_prefix(std::string_view text, size_t characters);

}  // namespace wy
