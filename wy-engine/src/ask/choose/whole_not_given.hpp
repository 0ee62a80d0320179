#pragma once
// One number read as the part taken and the whole it is taken from ("In how
// many ways can 5 people be arranged in a row?": all five) holds only where
// nothing says the things are taken from more: a word of choosing ("5 people
// chosen to be arranged"), a pool named without its number ("5 of the
// people"), or things counted in groups whose members may be arranged one by
// one ("8 couples") leave the whole unknown, and the reading asks.
//
//   "How many ways can 5 people be chosen to be arranged in a row?" -> "'chosen' takes the 5 from a whole the question does not give"
//   "How many ways can 8 couples be arranged in a row?"              -> "'8 couples' may count the couples or the people in them"
#include <optional>
#include <string>
#include <vector>

#include "ask/tokens.hpp"
#include "input/records.hpp"
#include "pack/model_pack.hpp"

namespace wy {

struct WholeNotGiven {
    std::string doubt;
    std::vector<std::string> unsure;  // the inputs the number is not known to be
};

std::optional<WholeNotGiven> ask_whole_not_given(const Procedure& procedure, const QuestionTokens& tokens,
                                                 const std::vector<NamedInput>& inputs);

}  // namespace wy
