#pragma once
// The result of a capability that a name set beside the asked one speaks of,
// where it does not speak of the asked one: the words of the name that not
// every result says (nor grammar) tie it to the results that say them, an
// extreme in any of its words ("highest" of "greatest"). A name that speaks of
// another result only ("tau(12), the sigma function"; "lcm(12, 18), the highest
// common factor") names that result beside the asked one; one that speaks of
// the asked one, or of none, names the capability.
//
//   divisor_functions, asked count, {"sigma", "function"}      -> sum
//   gcd_lcm, asked lcm, {"highest", "common", "factor"}         -> gcd
//   gcd_lcm, asked gcd, {"highest", "common", "factor"}         -> none
//   gcd_lcm, asked lcm, {"hcf"} (initials of a name)             -> gcd
#include <optional>
#include <string>

#include "ask/reader_routines.hpp"
#include "pack/model_pack.hpp"

namespace wy {

std::optional<std::string> ask_result_a_name_speaks_of(const Procedure& procedure, const WordSet& said, const std::string& asked);

}  // namespace wy
