#pragma once
// Values the question labels with the names of a capability's inputs, as a
// form, a call's keywords or a record writes them: "base=3 exponent=13
// modulus=17", "base: 4" on a line of its own, '{"base": 5, "exponent": 117,
// "modulus": 19}'. The labels name the inputs of the capability they are
// given to, so they choose it as its name would.
//
//   "base=3 exponent=13 modulus=17"   -> mod_pow (base, exponent, modulus)
//   "a = 3, b = 1"                    -> none: a letter is a symbol of many capabilities, not a name
//   "modulus = 55, exponent = 3"      -> none: a capability holding both needs more
//   "n: 10"                           -> none: one label names too little
#include <optional>
#include <string>

#include "ask/tokens.hpp"
#include "pack/model_pack.hpp"

namespace wy {

// The one capability whose inputs the labels of the question name, each of
// them and every input it needs, where the question labels two values or
// more; none otherwise.
std::optional<std::string> ask_capability_of_labels(const ModelPack& pack, const QuestionTokens& tokens);

}  // namespace wy
