#pragma once
// Words that qualify what is counted in the same way: "different arrangements"
// are the "distinct arrangements" a capability counts. A capability that says
// one of them says the other.
//
//   ask_same_qualifier("different") -> "distinct"
//   ask_same_qualifier("distinct")  -> "different"
//   ask_same_qualifier("unique")    -> ""  (a unique solution is no count of distinct ones)
#include <string_view>

namespace wy {

// The other word of the pair, or empty for a word in none (folded, lower-case).
std::string_view ask_same_qualifier(std::string_view word);

}  // namespace wy
