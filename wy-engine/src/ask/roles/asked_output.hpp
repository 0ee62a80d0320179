#pragma once
// Which output of a procedure a question asks for, or that it cannot tell:
// the words of the asked phrase against each output's meaning and symbol.
//
//   bracelets, "How many bracelets with 6 beads can be made using 2 colours?" -> bracelets
//   cf_rational, "Find the continued fraction of 415/93." -> the primary output, by the name
#include <optional>
#include <string>

#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

std::optional<std::string> ask_asked_output(const Procedure& procedure, const QuestionTokens& tokens);

}  // namespace wy
